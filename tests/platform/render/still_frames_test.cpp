#include "picture.h"
#include "platform/render/camera.h"
#include "platform/render/gpu.h"
#include "platform/render/sprite.h"
#include "platform/render/stage.h"

using namespace platform;

namespace {

/// Steps the game as its window does, drawing every frame that is due.
void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) game().step(true);
}

/// How each frame was taken: "d" drawn, "r" recorded, "-" rehearsed and found unchanged, "R" rehearsed and then
/// recorded.
std::string passesFor(std::string_view pictures) {
    StillFrames frames;
    std::string passes;
    for (const char picture : pictures) {
        std::string taken;
        const auto paint = [&](gpu::Pass pass) -> std::uint64_t {
            taken += pass == gpu::Pass::Draw ? 'd' : pass == gpu::Pass::Record ? 'r' : 'R';
            return static_cast<std::uint64_t>(picture);
        };
        const bool shown = frames.paint(paint);
        passes += taken == "R" ? "-" : taken == "Rr" ? "R" : taken;
        if (shown != (taken != "R")) ADD_FAILURE() << "frame " << passes.size() << " shown is " << shown;
    }
    return passes;
}

TEST(StillFrames, RestsOnceThreeFramesLookTheSameAndDrawsTheFirstChangeAtOnce) {
    EXPECT_EQ(passesFor("aaaaaaa"), "rrr----");
    EXPECT_EQ(passesFor("aaaaabbbbbbb"), "rrr--Rdrrr--");
    // A change of one frame is over before the picture is recorded again.
    EXPECT_EQ(passesFor("aaaabaaaaaa"), "rrr-Rdrrr--");
}

TEST(StillFrames, RecordsAPictureThatKeepsChangingEverLessOften) {
    const std::string passes =
        passesFor(std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234"));
    EXPECT_EQ(passes.substr(0, 24), "rrdrrddrrddddrrddddddddr");
    EXPECT_EQ(std::ranges::count(passes.substr(passes.size() - 68), 'r'), 4) << passes;
    EXPECT_EQ(passes.find('-'), std::string::npos);
}

TEST(StillFrames, AForgottenPictureIsDrawnAgain) {
    StillFrames frames;
    int drawn = 0;
    const auto paint = [&](gpu::Pass pass) -> std::uint64_t {
        drawn += pass != gpu::Pass::Rehearse;
        return 7;
    };
    for (int i = 0; i < 10; ++i) frames.paint(paint);
    frames.forget();
    EXPECT_TRUE(frames.paint(paint));
    EXPECT_EQ(drawn, 4);
}

// The picture left on screen after each frame is the one that a fresh drawing of the game gives.
TEST(StillFrames, WhatTheGameLeavesOnScreenIsAlwaysWhatItShows) {
    PictureGame picture;
    picture.show(R"(<object name="Box" position="-2 0 0"><Sprite image="a/red" size="2"/></object>
        <object name="Other" position="3 1 0"><Sprite image="a/quarters" size="2"/><Tint/></object>)");
    stage().keepsStillFrames = true;
    Object& box = find("Box");
    Object& other = find("Other");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a move",
         [&] {
             box.setPosition({-1.5f, 0.25f, 0});
         }},
        {"a colour",
         [&] {
             box.get<Sprite>().color = Color{0, 1, 0, 1};
         }},
        {"a tint", [&] { other.get<Tint>().alpha = 0.5f; }},
        {"an image first drawn now", [&] { box.get<Sprite>().image = Image::named("d/yellow"); }},
        {"the camera's background",
         [] {
             Camera::main().background = Color{0, 0, 1, 1};
         }},
        {"an object switched off", [&] { other.setActive(false); }},
        {"a size of screen",
         [] {
             game().setScreenSize({600, 320});
         }},
    };
    step(10);
    for (const auto& [name, change] : changes) {
        const std::int64_t presented = stage().presentedFrames();
        change();
        step();
        const Pixels kept = gpu::readFrame();
        EXPECT_EQ(stage().presentedFrames() - presented, std::string_view(name) == "nothing" ? 0 : 1) << name;
        EXPECT_TRUE(kept.texels == captureFrame().texels) << "after " << name;
        step(10);
    }
    const std::int64_t presented = stage().presentedFrames();
    step(30);
    EXPECT_EQ(stage().presentedFrames(), presented);
}

}  // namespace
