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

/// How each frame was taken: "d" drawn, "r" kept, "-" rehearsed and found unchanged, "R" rehearsed and then kept.
/// Each kept frame is drawn over one of the same size, and a change redraws the share `redrawn` of it.
std::string passesFor(std::string_view pictures, float redrawn = 1) {
    StillFrames frames;
    std::string passes;
    for (const char picture : pictures) {
        std::string taken;
        const auto paint = [&](gpu::Pass pass) {
            taken += pass == gpu::Pass::Draw ? 'd' : pass == gpu::Pass::Keep ? 'r' : 'R';
            const bool first = passes.empty() && taken.size() == 1;
            const bool changed = passes.empty() || picture != pictures[passes.size() - 1];
            return StillFrames::Painted{static_cast<std::uint64_t>(picture),
                                        first ? std::nullopt : std::optional(changed ? redrawn : 0.0f)};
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
    const auto paint = [&](gpu::Pass pass) {
        drawn += pass != gpu::Pass::Rehearse;
        return StillFrames::Painted{7, 0.0f};
    };
    for (int i = 0; i < 10; ++i) frames.paint(paint);
    frames.forget();
    EXPECT_TRUE(frames.paint(paint));
    EXPECT_EQ(drawn, 4);
}

TEST(StillFrames, KeepsEveryFrameOfAPictureThatChangesInPart) {
    EXPECT_EQ(passesFor("abcdefghijklmnop", 0.1f), "rrrrrrrrrrrrrrrr");
    EXPECT_EQ(passesFor("abcdefgggg", 0.1f), "rrrrrrrrr-");
}

// The picture left on screen after each frame is the one that a fresh drawing of the game gives, whether the frame
// was drawn whole or only where it changed. Each change is made twice, so that the second is drawn over a frame that
// was itself drawn over another.
TEST(StillFrames, WhatTheGameLeavesOnScreenIsAlwaysWhatItShows) {
    PictureGame picture;
    picture.show(R"(<object name="Box" position="-2 0 0"><Sprite image="a/red" size="2"/></object>
        <object name="Other" position="3 1 0"><Sprite image="a/quarters" size="2"/><Tint/></object>
        <object name="Over" position="-5 -2 -1"><Sprite image="a/frame" size="2"/></object>
        <object name="Cube" position="5 -2 5" rotation="30 40 0"><ProceduralMesh shape="box" size="1.5"/>
          <MeshRenderer/></object>)");
    stage().keepsStillFrames = true;
    Object& box = find("Box");
    Object& other = find("Other");
    Object& cube = find("Cube");
    enum Drawn { InPart, Whole };
    const struct {
        const char* name;
        std::function<void(float)> change;
        Drawn drawn;
    } changes[] = {
        {"nothing", [](float) {}, InPart},
        {"a move",
         [&](float step) {
             box.setPosition({-2 + step / 2, step / 4, 0});
         },
         InPart},
        {"a move beneath another",
         [&](float step) {
             box.setPosition({-5 + step / 3, -2, 0});
         },
         InPart},
        {"a colour",
         [&](float step) {
             box.get<Sprite>().color = Color{0, step / 2, 0, 1};
         },
         InPart},
        {"a tint", [&](float step) { other.get<Tint>().alpha = 1 - step / 3; }, InPart},
        {"two moves far apart",
         [&](float step) {
             box.setPosition({-6, 2 - step, 0});
             other.setPosition({6 - step, 2, 0});
         },
         InPart},
        {"a mesh turned",
         [&](float step) {
             cube.setRotation(fromEuler({30, 40 + step * 10, 0}));
         },
         InPart},
        {"a mesh moved",
         [&](float step) {
             cube.setPosition({5 - step, -2 + step / 2, 5});
         },
         InPart},
        {"an object switched off and on", [&](float step) { other.setActive(step > 1); }, InPart},
        {"an image first drawn now",
         [&](float step) { box.get<Sprite>().image = Image::named(step < 2 ? "d/yellow" : "b/green"); }, Whole},
        {"the camera's background",
         [](float step) {
             Camera::main().background = Color{0, 0, step / 2, 1};
         },
         Whole},
        {"a size of screen",
         [](float step) {
             game().setScreenSize({640 - 40 * static_cast<int>(step), 320});
         },
         Whole},
    };
    step(10);
    for (const auto& [name, change, drawn] : changes) {
        const std::int64_t presented = stage().presentedFrames();
        change(1);
        step();
        change(2);
        step();
        const Pixels kept = gpu::readFrame();
        EXPECT_EQ(stage().presentedFrames() - presented, std::string_view(name) == "nothing" ? 0 : 2) << name;
        if (std::string_view(name) != "nothing") {
            const std::optional<float> redrawn = gpu::redrawnShare();
            EXPECT_EQ(redrawn && *redrawn < 1, drawn == InPart) << name << " redrew " << redrawn.value_or(-1);
        }
        EXPECT_TRUE(kept.texels == captureFrame().texels) << "after " << name;
        step(10);
    }
    const std::int64_t presented = stage().presentedFrames();
    step(30);
    EXPECT_EQ(stage().presentedFrames(), presented);
}

}  // namespace
