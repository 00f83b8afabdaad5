#pragma once

#include "level/common.h"

namespace level {

/// A popup that waits below the view: "AnimationHolderGlavni" of the prefab ui/popup. Keep it as a member of the
/// behaviour that is passed to `close`.
class Popup {
public:
    Popup() = default;
    explicit Popup(Object& panel) : panel_(panel) {}

    /// Raises it and plays "OpenPopup". Nothing when it is open.
    void open();

    /// Plays "ClosePopup"; half a second later lowers it and calls `lowered`. Nothing unless it is open.
    void close(Behaviour& owner, std::function<void()> lowered = {});

    bool isOpen() const { return state_ == State::Open; }
    bool isClosing() const { return state_ == State::Closing; }
    bool isLowered() const { return state_ == State::Lowered; }
    Object& panel() const { return *panel_; }

private:
    enum class State { Lowered, Open, Closing };

    void spustiPopup();  ///< "Lower the popup".

    Ref<Object> panel_;
    State state_ = State::Lowered;
    int openings_ = 0;  ///< Tells a pending lowering that the popup has been opened again.
};

}  // namespace level
