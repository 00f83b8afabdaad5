/*
 * Takes an address from the on-screen keyboard, checks it and posts it. `keyboard` carries the
 * state from frame to frame: openKeyboard() sets it, updateSignUp() polls the entry while it is
 * set, and the frame in which the entry ends checks the text and starts postToServer().
 */
#include "frontend/menus/ending/mail_sign_up.h"

#include "level/interface/picking.h"
#include "level/texts/text_effects.h"

namespace menus {
namespace {

constexpr std::string_view kMailFile = "mailList.txt";
constexpr std::string_view kMailListPath = "/content/Skellit/";
constexpr size_t kReplyBytes = 64 << 10;

std::string shortened(std::string_view text) {
    // Cuts between code points, not bytes, so no encoded character is split.
    return encodeUtf8(decodeUtf8(text).substr(0, MailSignUp::kLongestReply));
}

}  // namespace

std::string MailSignUp::GetBytes(std::string_view text) {
    std::string bytes;
    const auto appendUnit = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    for (const char32_t point : decodeUtf8(text)) {
        if (point < 0x10000) {
            appendUnit(point);
        } else {
            // U+1F600 becomes D83D and DE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200,
            // which taking off 0x10000 would not change.
            appendUnit(0xD800 + ((point - 0x10000) >> 10));
            appendUnit(0xDC00 + (point & 0x3FF));
        }
    }
    return bytes;
}

void MailSignUp::openKeyboard() {
    if (!std::exchange(keyboard, true)) input().beginTextEntry(kLongestAddress);
}

// The keyboard would otherwise stay up over the next scene.
void MailSignUp::onDisable() {
    if (std::exchange(keyboard, false)) input().endTextEntry();
}

void MailSignUp::updateSignUp() {
    if (input().released() && pickName() == "MailField") openKeyboard();
    if (!keyboard) return;

    mail = input().enteredText();
    // Turns false in the frame the entry ends, so what follows the next check runs once for each
    // entry.
    keyboard = input().enteringText();
    setText(find("MailField/Address"), keyboard ? mail + "|" : mail, Fit::Fill);
    if (keyboard) return;

    // An "@" is all that is asked for: "a@" passes, an empty entry is refused.
    const bool valid = contains(mail, "@");
    invalidMail->setActive(!valid);
    setText(find("MAIL"), "");
    if (!valid) return;
    if (const Ref<Object> button = tryFind("Button_Subscribe")) button->setActive(false);
    startRoutine(postToServer());
}

Routine MailSignUp::postToServer() {
    co_await endOfFrame();
    const FormFile form{"NekiNaziv", "index.php", GetBytes(mail)};
    // Written before the upload, so the address is on file even when the post fails.
    writeDataFile(kMailFile, form.bytes);
    const WebRequest request =
        WebRequest::post(webAddress(settings().mailHost, kMailListPath), form, {.replyBytes = kReplyBytes});
    co_await request.completion();

    const std::string report = request.succeeded() ? "SUCCESSFULLY UPLOAD:\n" + shortened(request.text())
                                                   : "ERROR UPLOADING:\n" + shortened(request.error());
    setText(find("MAIL"), report, Fit::Shrink);
}

}  // namespace menus
