/*
 * Raises and lowers a panel by a fixed offset from wherever it stands, so each rise has to be
 * paired with one fall.
 */
#include "level/interface/popup.h"

namespace level {
namespace {

constexpr Vec3 kRise{0, 35, 0};
constexpr float kClosingTime = 0.5f;  ///< Seconds.

}  // namespace

void Popup::open() {
    if (isOpen()) return;
    // A popup reopened while it is closing has not been lowered yet; raising it again would leave
    // it 35 units too high.
    if (isLowered()) panel_->setLocalPosition(panel_->localPosition() + kRise);
    state_ = State::Open;
    ++openings_;
    panel_->get<Animator>().play("OpenPopup");
}

void Popup::close(Behaviour& owner, std::function<void()> lowered) {
    if (!isOpen()) return;
    state_ = State::Closing;
    panel_->get<Animator>().play("ClosePopup");
    owner.callLater(kClosingTime, [this, opening = openings_, lowered = std::move(lowered)] {
        // Without this, closing, reopening and closing again within half a second would lower the
        // panel twice.
        if (opening != openings_) return;
        spustiPopup();
        if (lowered) lowered();
    });
}

void Popup::spustiPopup() {
    panel_->setLocalPosition(panel_->localPosition() - kRise);
    state_ = State::Lowered;
}

}  // namespace level
