/*
 * Drives the interface that the maps and the overview share, and judges whether a press and its
 * release make a tap. `attach` must come before the other `MapFrame` calls, because they reach
 * their objects through the references it stores. A `TapGesture` remembers the name, time and
 * pointer position at the press, and compares them with the state at the release.
 */
#include "frontend/menus/map/map_frame.h"

namespace menus {
namespace {

constexpr float kLeavingTime = 1.1f;  ///< Seconds from the door's start to the load.
constexpr float kLongestTap = 0.35f;  ///< Seconds.
constexpr float kStarsViewportX = 0.89f;

}  // namespace

void MapFrame::attach(std::string_view bananas) {
    // Comes first because `part` searches below `root_`.
    root_ = find("_GUI");
    camera_ = find("GUICamera").get<Camera>();
    bananas_ = part("_TopLeft").child(bananas);
}

void MapFrame::pin(std::string_view path, float viewportX) const {
    // Only x changes; 0 is the screen's left edge and 1 its right.
    part(path).setX(camera_->viewportToWorld({viewportX, 0, 0}).x);
}

void MapFrame::pinCounters() const {
    pin("_TopLeft", 0);
    pin("TotalStars", kStarsViewportX);
}

void MapFrame::showCounters() const {
    setText(part("_TopLeft/Coins/Coins Number"), StagesParser::currentMoney, Fit::Shrink);
    setText(part("_TopLeft/PTS/PTS Number"), StagesParser::currentPoints, Fit::Shrink);
    setText(bananas_->child("Banana Number"), StagesParser::currentBananas, Fit::Shrink);
}

void MapFrame::showStars(int held, int possible) const {
    setText(part("TotalStars/Stars Number"), outOf(held, possible), Fit::Shrink);
}

void MapFrame::showLoginReward() const {
    setText(part("Social Login/Text/Number"), fmt::format("+{}", StagesParser::LoginReward));
}

Routine MapFrame::leaveFor(std::string scene) const {
    closeDoor(door());
    co_await seconds(kLeavingTime);
    scenes().load(scene);
}

void TapGesture::press(std::string name) {
    name_ = std::move(name);
    time_ = realTime();
    position_ = input().pointer();
}

bool TapGesture::isTap(const Ref<Object>& released, const Ref<Camera>& camera) const {
    const Vec2 travel = glm::abs(input().pointer() - position_);
    // The axes are tested apart, so the reach is a square: with a reach of 10, a travel of 9 by 9
    // still passes.
    return realTime() - time_ < kLongestTap && travel.x < reach_ && travel.y < reach_ &&
           endsOnPressed(released, name_, position_, camera);
}

void keepMenuMusicPlaying() {
    if (!isPlaying(PlaySounds::BackgroundMusic_Menu)) playMusic(PlaySounds::Play_BackgroundMusic_Menu);
}

}  // namespace menus
