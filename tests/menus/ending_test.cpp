/*
 * Plays through the closing scene and the interstitial: the ways out, and the sign-up that checks
 * a typed address, stores it in a file and posts it to a server. The tests drive the scenes by
 * taps and keys, as a player would. With a loopback server as the mail host they can compare what
 * was uploaded with what was typed. The outcome is read from the MAIL text, which awaitReport
 * polls until it is no longer empty.
 */
#include "frontend/menus/ending/mail_sign_up.h"
#include "level/build_index.h"
#include "menus/main_menu/menu_game.h"
#include "support/loopback_server.h"

namespace menus {
namespace {

using namespace std::string_literals;
using Upload = LoopbackServer::Upload;

constexpr char kMailListPath[] = "/content/Skellit/";

void enter(MenuGame& menu, std::string_view address) {
    // The frames let the field take the typed text before the Enter key confirms it, and let the
    // scene react afterwards.
    menu.run(fmt::format("type \"{}\"\nframes 1\nkey Enter\nframes 2", address));
}

/// The server answers in real time, so the wait has no limit in frames.
std::string awaitReport(MenuGame& menu) {
    while (menu.text("MAIL").empty()) menu.frames();
    return menu.text("MAIL");
}

TEST(FinalScene, EitherWayOutStopsItsMusic) {
    for (const char* way : {"key Escape", "tap Button_Back"}) {
        isolated([&] {
            MenuGame menu;
            menu.open("Final Scene");
            EXPECT_TRUE(menu.sounds("BackgroundMusic_Gameplay"));
            menu.run(way);
            menu.frames(2);
            EXPECT_EQ(scenes().currentIndex(), kMainMenuScene);
            EXPECT_FALSE(menu.sounds("BackgroundMusic_Gameplay")) << way;
        });
    }
}

TEST(FinalScene, SubscribesOnThePressButLeavesOnTheRelease) {
    MenuGame menu;
    menu.open("Final Scene");
    // Pressed on the button and released on the board: the button must spring back to its full
    // size without leaving the scene.
    menu.slide("Button_Back", "Board");
    EXPECT_EQ(scenes().currentIndex(), kFinalScene);
    EXPECT_EQ(find("Button_Back").localScale().x, 1);

    menu.slide("Button_Subscribe", "Board");
    // The release was on the board here too, so the press alone must have done this.
    EXPECT_EQ(prefs().getInt("MailSent"), 1);
    EXPECT_FALSE(tryFind("Button_Subscribe"));
    EXPECT_FALSE(input().enteringText()) << "there is no mailing list to ask an address for";
}

TEST(MailSignUp, RefusesAnAddressWithoutAnAtSignAndPostsTheNext) {
    const LoopbackServer server({{kMailListPath, "Welcome"s}});
    MenuGame menu;
    settings().mailHost = server.host();
    menu.open("Final Scene");
    menu.tap("Button_Subscribe");
    // Neither is accepted, and nothing may be written to the file. The tap on the field opens the
    // entry again for the next address.
    for (const char* address : {"", "ab"}) {
        enter(menu, address);
        EXPECT_TRUE(tryFind("IncorrectMail"));
        EXPECT_FALSE(readDataFile("mailList.txt"));
        menu.tap("MailField");
    }

    enter(menu, "a@b");
    EXPECT_EQ(awaitReport(menu), "SUCCESSFULLY UPLOAD: Welcome");
    EXPECT_FALSE(tryFind("IncorrectMail"));
    // Two bytes a character, the low one first, so three characters make six bytes. The suffix s
    // is needed because a plain literal would be cut at its first zero.
    EXPECT_EQ(readDataFile("mailList.txt"), "a\0@\0b\0"s);
    // Exactly one upload, so the two refused addresses were not sent.
    EXPECT_THAT(server.uploads(), testing::ElementsAre(Upload{"NekiNaziv", "index.php", "a\0@\0b\0"s}));
}

TEST(MailSignUp, BoundsTheAddressAndTheReply) {
    // A reply of 5000 characters is reported but cut to the longest allowed, while one of a
    // million counts as an error.
    const struct {
        size_t replyLength;
        std::string report;
    } replies[] = {{5'000, "SUCCESSFULLY UPLOAD: " + std::string(MailSignUp::kLongestReply, 'x')},
                   {1'000'000, "ERROR UPLOADING:"}};
    for (const auto& reply : replies) {
        isolated([&] {
            const LoopbackServer server({{kMailListPath, std::string(reply.replyLength, 'x')}});
            MenuGame menu;
            settings().mailHost = server.host();
            menu.open("interstitial");
            menu.tap("Button_Subscribe");
            enter(menu, "a@" + std::string(1000, 'b'));
            const std::string report = awaitReport(menu);
            EXPECT_THAT(report, testing::StartsWith(reply.report));
            EXPECT_LT(report.size(), 2 * MailSignUp::kLongestReply);
            // The typed address has 1002 characters. It is cut to the limit before it is encoded,
            // which doubles its length in bytes.
            EXPECT_EQ(server.uploads().at(0).bytes.size(), 2 * MailSignUp::kLongestAddress);
        });
    }
}

TEST(MailSignUp, ReportsAnErrorWithoutAHostOrWithoutThePage) {
    const LoopbackServer server;
    MenuGame menu;
    menu.open("interstitial");
    // The list copies the starting host before the loop overwrites the setting. The second host
    // answers but has no such page.
    for (const std::string& host : {settings().mailHost, server.host()}) {
        settings().mailHost = host;
        // The scene is loaded again so that MAIL starts out empty; awaitReport would otherwise
        // return the first round's report.
        menu.run("load interstitial\ntap Button_Subscribe");
        enter(menu, "a@b");
        EXPECT_THAT(awaitReport(menu), testing::StartsWith("ERROR UPLOADING:"));
    }
}

TEST(MailSignUp, EncodesBeyondTheBasicPlaneInPairs) {
    // U+044F becomes 4F 04. U+1F600 does not fit into 16 bits and becomes the pair D83D DE00, each
    // half with its low byte first.
    EXPECT_EQ(MailSignUp::GetBytes("я😀"), "\x4F\x04\x3D\xD8\x00\xDE"s);
}

TEST(Interstitial, TheBackKeyGoesOnOnlyToASceneThatExists) {
    MenuGame menu;
    menu.open("interstitial");
    StagesParser::currSetIndex = 5;
    StagesParser::currStageIndex = 3;
    menu.pressBack();
    EXPECT_EQ(scenes().currentName(), "interstitial");
    // Set 5 with stage 3 leads to index 58, where there is no scene, so the game stays and logs
    // it. Set 1 with the same stage leads to 18, which exists.
    EXPECT_THAT(menu.log(), testing::Contains(testing::HasSubstr("build index 58")));

    StagesParser::currSetIndex = 1;
    menu.tap("Button_Subscribe");
    menu.pressBack();
    // The same key press must also end the text entry that the tap on the button opened.
    EXPECT_FALSE(input().enteringText());
    EXPECT_EQ(scenes().currentIndex(), 18);
}

}  // namespace
}  // namespace menus
