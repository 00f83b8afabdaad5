/*
 * Queues pointer, touch, key and text events as they are fed, and plays them into the readable
 * state at the start of each frame. An event that would hide an edge or a touch phase not yet
 * shown for a frame is refused, and stays at the front of the queue with all later ones behind it.
 * The first finger also drives the pointer, so code that reads only the pointer works with touch.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/core/time.h"

namespace platform {

// False means that the button already has an edge in this frame, and the caller has to try again
// in the next. A quick tap thus shows as pressed in one frame and released in the following one.
bool Input::Button::set(bool down) {
    if (down == held) return true;
    if (pressed || released) return false;
    held = down;
    (down ? pressed : released) = true;
    return true;
}

void Input::beginTextEntry(size_t maxCharacters) {
    enteringText_ = true;
    textLimit_ = maxCharacters;
    enteredText_.clear();
}

void Input::feedPointerMove(Vec2 position) {
    events_.push_back({.kind = Event::Kind::Move, .position = position});
}

void Input::feedPointerButton(Vec2 position, bool down) {
    events_.push_back({.kind = Event::Kind::Button, .position = position, .down = down});
}

void Input::feedTouch(long id, Touch::Phase phase, Vec2 position) {
    events_.push_back({.kind = Event::Kind::Touch, .position = position, .id = id, .phase = phase});
}

void Input::feedKey(Key key, bool down) {
    events_.push_back({.kind = Event::Kind::Key, .down = down, .id = static_cast<long>(key)});
}

void Input::feedText(std::string_view text) {
    events_.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}

void Input::beginFrame() {
    // The edges last one frame; only the held state carries over.
    button_ = {.held = button_.held};
    for (Button& key : keys_) key = {.held = key.held};
    // An ended touch stays readable for the frame in which it ended, and goes here.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = Touch::Phase::Stationary;
        touch.movement = Vec2(0);
    }
    while (!events_.empty() && apply(events_.front())) events_.pop_front();
}

void Input::focusChanged(bool focused) {
    if (focused) return;
    // The releases will go to another window.
    for (const Touch& touch : touches_) feedTouch(touch.id, Touch::Phase::Ended, touch.position);
    // If the first finger held the button, its end comes earlier in the queue, and this release
    // finds the button already up.
    if (button_.held) feedPointerButton(pointer_, false);
}

/// False when the event has to wait for the next frame.
bool Input::apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Move:
            // Passing the present state moves the pointer without making an edge.
            return applyPointer(event, button_.held);
        case Event::Kind::Button:
            return applyPointer(event, event.down);
        case Event::Kind::Touch:
            return applyTouch(event);
        case Event::Kind::Key:
            return applyKey(static_cast<Key>(event.id), event.down);
        case Event::Kind::Text:
            // The limit counts characters, not bytes, so the cut never splits one. What goes
            // beyond it is dropped.
            if (enteringText_) enteredText_ = encodeUtf8(decodeUtf8(enteredText_ + event.text).substr(0, textLimit_));
            break;
    }
    return true;
}

bool Input::applyPointer(const Event& event, bool down) {
    // A press or a release is seen where it happened.
    if (button_.pressed || button_.released) return false;
    pointer_ = event.position;
    // With no edge in this frame `set` cannot refuse, so the position never changes for an event
    // that has to wait.
    return button_.set(down);
}

bool Input::applyTouch(const Event& event) {
    using Phase = Touch::Phase;
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        // A move or an end of an unknown finger is used up without effect.
        if (event.phase != Phase::Began) return true;
        if (!primaryTouch_ && !button_.held) {
            // Tried before anything is recorded, so that a refused touch can start afresh in the
            // next frame.
            if (!applyPointer(event, true)) return false;
            primaryTouch_ = event.id;
        }
        touches_.push_back({.id = event.id, .position = event.position, .deltaTime = kFrameTime});
        return true;
    }

    // A beginning or an end is shown for a whole frame. A new touch that reuses the number of an
    // ended one waits until that one is gone.
    if (touch->phase == Phase::Began || touch->phase == Phase::Ended) return false;
    const bool ends = event.phase == Phase::Ended;
    if (primaryTouch_ == event.id) {
        if (!applyPointer(event, !ends)) return false;
        // Fingers already down do not take over the pointer; the next one to begin can.
        if (ends) primaryTouch_.reset();
    }
    touch->phase = ends ? Phase::Ended : Phase::Moved;
    // Adds up over the frame: moves from 10 to 14 and on to 20 give 10. It has to come before the
    // old position is overwritten.
    touch->movement += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool Input::applyKey(Key key, bool down) {
    // Comes before the text is edited, so that a Backspace that has to wait does not erase twice.
    // A repeated press of a held key passes, and erases again.
    if (!keys_[static_cast<int>(key)].set(down)) return false;
    if (!enteringText_ || !down) return true;
    if (key == Key::Enter) enteringText_ = false;
    if (key == Key::Backspace && !enteredText_.empty()) {
        std::u32string characters = decodeUtf8(enteredText_);
        characters.pop_back();
        enteredText_ = encodeUtf8(characters);
    }
    return true;
}

}  // namespace platform
