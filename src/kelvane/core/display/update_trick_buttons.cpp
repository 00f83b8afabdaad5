/*
 * Reacts to three trick notices from EventManager, for which it listens only while enabled. The
 * start notice brings a string of digits that is kept, because a later press names just a slot and
 * the digit in that slot tells which picture to light. Start and press share one drawing method
 * and differ in the picture set they pass.
 */
#include "kelvane/core/display/update_trick_buttons.h"

#include "kelvane/core/event_manager.h"

namespace kelvane {

void UpdateTrickButtons::describe(Type<UpdateTrickButtons>& type) {
    type.field("navigation", &UpdateTrickButtons::navigation);
    type.field("buttonPress", &UpdateTrickButtons::buttonPress);
    type.field("buttonsHolder", &UpdateTrickButtons::buttonsHolder);
    type.field("buttonsReleased", &UpdateTrickButtons::buttonsReleased);
    type.field("buttonsPressed", &UpdateTrickButtons::buttonsPressed);
    type.field("buttons", &UpdateTrickButtons::buttons);
}

void UpdateTrickButtons::onCreate() {
    audioSource_ = object().tryGet<AudioSource>();
}

void UpdateTrickButtons::onEnable() {
    // The callbacks hold a bare pointer to this object, so each must be removed under the same
    // name in onDisable.
    EventManager::OnTrickStart.add(*this, "OnTrickStart", [this](const std::string& seed) { OnTrickStart(seed); });
    EventManager::OnButtonPress.add(*this, "OnButtonPress", [this](int index) { OnButtonPress(index); });
    EventManager::OnTrickEnd.add(*this, "OnTrickEnd", [this] { OnTrickEnd(); });
}

void UpdateTrickButtons::onDisable() {
    EventManager::OnTrickStart.remove(*this, "OnTrickStart");
    EventManager::OnButtonPress.remove(*this, "OnButtonPress");
    EventManager::OnTrickEnd.remove(*this, "OnTrickEnd");
}

void UpdateTrickButtons::play(const SoundName& clip) const {
    if (audioSource_ && !clip.name.empty()) audioSource_->playOneShot(clip.name);
}

void UpdateTrickButtons::show(int index, const std::vector<Image>& pictures) const {
    // The slot must exist both in the stored digits and among the sprites; otherwise nothing is
    // drawn.
    if (index < 0 || index >= std::ssize(seed_) || index >= std::ssize(buttons) || !buttons[index]) return;
    // The character '2' becomes 2. A character that gives no valid picture index leaves the slot
    // as it was.
    const int button = seed_[index] - '0';
    if (button >= 0 && button < std::ssize(pictures)) buttons[index]->image = pictures[button];
}

void UpdateTrickButtons::OnTrickStart(const std::string& seed) {
    if (buttonsHolder) buttonsHolder->setActive(true);
    play(navigation);
    // Must be stored before the loop, since show reads the digits from it. With "2013", slot 0
    // gets released picture 2 and slot 3 gets picture 3.
    seed_ = seed;
    for (int i = 0; i < std::ssize(seed_); ++i) show(i, buttonsReleased);
}

void UpdateTrickButtons::OnButtonPress(int index) {
    // The sound does not depend on the index: it plays even when no slot matches.
    play(buttonPress);
    show(index, buttonsPressed);
}

void UpdateTrickButtons::OnTrickEnd() {
    if (buttonsHolder) buttonsHolder->setActive(false);
}

}  // namespace kelvane
