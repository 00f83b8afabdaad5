/*
 * Turns numbers into digit pictures and star counts into a row of images, and reads the counts
 * from the game manager. Missing slots are passed over, so a display may leave some unset.
 */
#include "kelvane/core/display/hud_common.h"

#include <fmt/format.h>

#include "kelvane/core/game_manager.h"

namespace kelvane {
namespace {

constexpr int kMostSlots = 8;
constexpr int kStars = 5;

}  // namespace

void HudCommon::Counter(std::string_view number, const std::vector<Image>& digits, const Slots& slots) {
    const int count = static_cast<int>(slots.size());
    if (count < 1 || count > kMostSlots) return;
    for (int slot = 0; slot < count; ++slot) {
        // With three slots and 042, slot 0 reads character 2, the digit 2, and slot 2 reads the
        // leading 0.
        const int at = count - 1 - slot;
        // A number shorter than the row leaves the slots beyond its end with their old pictures,
        // so callers pad it first.
        if (at >= std::ssize(number)) continue;
        const char character = number[at];
        if (character < '0' || character > '9') return;
        const int digit = character - '0';
        if (slots[slot] && digit < std::ssize(digits)) slots[slot]->image = digits[digit];
    }
}

void HudCommon::RedStars(int amount, const Slots& slots, const Image& gray, const Image& red) {
    if (amount < 0 || amount > kStars) return;
    for (int star = 0; star < std::ssize(slots); ++star) {
        if (slots[star]) slots[star]->image = star < amount ? red : gray;
    }
}

std::string HudCommon::padded(int value, int width) {
    // Without the lower bound, -5 at width 3 would become -05, and Counter stops at the minus
    // sign.
    return fmt::format("{:0{}}", std::max(value, 0), width);
}

int HudCommon::rings() {
    return GameManager::instance ? GameManager::instance->rings : 0;
}

int HudCommon::lives() {
    return GameManager::instance ? GameManager::instance->lives : 0;
}

int HudCommon::redStars() {
    return GameManager::instance ? GameManager::instance->redStars : 0;
}

}  // namespace kelvane
