/*
 * Puts the scene of a stage together as text and loads it, and gives the tests key presses and a
 * bounded wait for a condition.
 */
#include "hero_stage.h"

#include <fmt/format.h>

using namespace platform;

HeroStage::HeroStage(std::string_view objects, Vec3 start, std::string_view prefab) {
    load(fmt::format(R"(
        <object name="Floor" position="0 -0.5 0"><BoxCollider size="400 1 400"/></object>
        {}
        <object name="Rig">
          <object name="Main Camera" tag="MainCamera" position="-8 3 0" rotation="10 90 0">
            <Camera orthographic="false" fieldOfView="60" layers="all, -Interface"/>
          </object>
          <object name="Controls" layer="Interface"><object name="Stick" prefab="ui/stick"/></object>
          <object name="Hero" prefab="{}" position="{} {} {}"/>
        </object>)",
                     objects, prefab, start.x, start.y, start.z));
}

void HeroStage::key(Key key, bool down) {
    input().feedKey(key, down);
}

bool HeroStage::framesUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        frames();
    }
    // The loop looks before each frame, so what the last frame brought about is seen only here.
    // With a limit of 0 no frame runs and this is the only look.
    return done();
}
