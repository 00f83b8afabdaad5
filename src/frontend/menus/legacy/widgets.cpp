/*
 * Animates pressed buttons, fading labels and list rows, with state kept between frames. A press
 * casts a ray, remembers the name it hit and shrinks that object; the release finds the object
 * again by that name and restores it. Fading runs as a routine of its own, while a row's indent is
 * worked out afresh in each frame in which its list can scroll.
 */
#include "frontend/menus/legacy/widgets.h"

#include "level/interface/picking.h"

namespace menus {
namespace {

constexpr float kRayLength = 500;
constexpr float kDarkening = 0.2f;
constexpr float kFadeStep = 0.005f;

constexpr float kIndentBand = 2.5f;  ///< Above and below the middle of the screen.
constexpr float kDeepestIndent = 0.5f;
constexpr float kIndentStep = 1;  ///< A frame.

Color darkened(Color color) {
    // The clamp keeps dark channels valid: 0.5 becomes 0.3, but 0.1 becomes 0. Alpha is left
    // alone.
    for (float* channel : {&color.r, &color.g, &color.b}) *channel = clamp01(*channel - kDarkening);
    return color;
}

}  // namespace

void ButtonsScript::onUpdate() {
    if (input().pressed()) {
        clickedOn = RaycastFunct(input().pointer());
        if (!clickedOn.empty()) AnimateButton(find(clickedOn), kPressed);
    }
    if (input().released() && !clickedOn.empty()) {
        AnimateButton(find(clickedOn), kReleased);
        if (RaycastFunct(input().pointer()) == clickedOn) logDebug("The button was tapped");
    }
}

void ButtonsScript::AnimateButton(Object& btn, int Onoff) {
    // Skipped for press and release alike, so the saved scale and colour are not touched by it.
    if (btn.name() == "PlayerName") return;
    Color& color = btn.get<Renderer>().color;
    if (Onoff == kPressed) {
        // One slot serves every button, so a press has to be undone before the next one is saved.
        scaleSave = btn.localScale();
        save = color;
        btn.setLocalScale(scaleSave * PressFeedback::kPressedScale);
        color = darkened(save);
    } else {
        btn.setLocalScale(scaleSave);
        color = save;
    }
}

std::string ButtonsScript::RaycastFunct(Vec2 pixel) {
    const std::optional<Hit3D> hit = raycast(find("Main Camera").get<Camera>().screenRay(pixel), kRayLength);
    return hit ? hit->object().name() : std::string();
}

void FadeText::onUpdate() {
    if (input().released(Key::Q)) startRoutine(FadeOut(kFadeStep));
}

// With a step of 0.005 the fade takes about 200 frames, so its length in seconds depends on the
// frame rate.
Routine FadeText::FadeOut(float step) {
    for (float t = 0; t < 1; t += step) {
        tm->color.a = 1 - t;
        co_await nextFrame();
    }
}

void ItemIndent::onStart() {
    parentScript = child("../..").get<VerticalScroll>();
    centerOfScreen = Camera::main().viewportToWorld(Vec3(0.5f)).y;
    startPosX = object().position().x;
    logDebug("Centre of the screen: {}", formatNumber(centerOfScreen));
}

void ItemIndent::onUpdate() {
    if (!parentScript->canScroll) return;
    const Vec3 at = object().position();
    const float deepest = startPosX + kDeepestIndent;
    const float target = std::abs(at.y - centerOfScreen) <= kIndentBand ? deepest - at.y : startPosX;
    // A row that started at x 2 stays between 2 and 2.5, whatever the target.
    object().setX(clamp(moveTowards(at.x, target, kIndentStep), startPosX, deepest));
}

}  // namespace menus
