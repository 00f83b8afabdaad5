#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/math/math.h"

namespace platform {

/// Escape is also the back key. The letters and arrows beyond Q feed the named controls (`controls.h`).
enum class Key {
    Escape,
    Space,
    Q,
    Enter,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    J,
    K,
    L,
    I,
    E,
    R,
    LeftShift,
    Count
};

/// Positions are pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    long id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 movement{0};     ///< Since the previous frame.
    float deltaTime = 0;  ///< Real seconds that the movement took.
};

/// The pointer, touches and keys as they are in this frame. The primary pointer is the mouse or the first touch.
/// "Pressed" and "released" last one frame and can be read many times.
class Input : public Service {
public:
    Vec2 pointer() const { return pointer_; }
    bool pressed() const { return button_.pressed; }
    bool held() const { return button_.held; }
    bool released() const { return button_.released; }

    bool pressed(Key key) const { return keys_[static_cast<int>(key)].pressed; }
    bool held(Key key) const { return keys_[static_cast<int>(key)].held; }
    bool released(Key key) const { return keys_[static_cast<int>(key)].released; }

    /// The fingers on the screen, oldest first. The mouse is not among them.
    const std::vector<Touch>& touches() const { return touches_; }

    /// Text entry stands in for the on-screen keyboard: it collects typed text until Enter is pressed.
    void beginTextEntry(size_t maxCharacters);
    void endTextEntry() { enteringText_ = false; }
    bool enteringText() const { return enteringText_; }
    const std::string& enteredText() const { return enteredText_; }

    // The window and the driver feed events here. They take effect in the next frame; a release that follows its
    // press at once waits a frame more, so that no tap is lost.
    void feedPointerMove(Vec2 position);
    void feedPointerButton(Vec2 position, bool down);
    void feedTouch(long id, Touch::Phase phase, Vec2 position);
    void feedKey(Key key, bool down);
    void feedText(std::string_view text);

private:
    struct Button {
        bool held = false, pressed = false, released = false;

        /// False when the button has already changed in this frame.
        bool set(bool down);
    };

    struct Event {
        enum class Kind { Move, Button, Touch, Key, Text };

        Kind kind;
        Vec2 position{0};
        bool down = false;
        long id = 0;  ///< The finger or the key.
        Touch::Phase phase = Touch::Phase::Moved;
        std::string text{};
    };

    void beginFrame() override;
    void focusChanged(bool focused) override;
    bool apply(const Event& event);
    bool applyPointer(const Event& event, bool down);
    bool applyTouch(const Event& event);
    bool applyKey(Key key, bool down);

    std::deque<Event> events_;
    Vec2 pointer_{0};
    Button button_;
    std::array<Button, static_cast<int>(Key::Count)> keys_;
    std::vector<Touch> touches_;
    std::optional<long> primaryTouch_;
    bool enteringText_ = false;
    size_t textLimit_ = 0;
    std::string enteredText_;
};

inline Input& input() {
    return service<Input>();
}

}  // namespace platform
