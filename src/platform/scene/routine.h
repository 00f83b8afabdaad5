#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep };

    Kind kind = Kind::Frame;
    long firstFrame = 0;   ///< The earliest frame in which the wait can end.
    double untilTime = 0;  ///< Game time.
    std::function<bool()> condition;
};

Wait nextFrame();
Wait endOfFrame();                 ///< After drawing.
Wait nextFixedStep();              ///< After the next physics step and its contacts.
Wait seconds(float duration);      ///< Game time, and at least one frame.
Wait realSeconds(float duration);  ///< The same whatever the time scale.

/// Tests `condition` once a frame, from the next frame on. Capture by reference: g++ 12 miscompiles a by-value
/// capture that holds a string inside `co_await`.
Wait until(std::function<bool()> condition);

/// A timed sequence, written as a coroutine that can `co_await` a `Wait` or another `Routine`. It does nothing until
/// `Behaviour::startRoutine` is given it. Take parameters by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait&& next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine&& next) {
            inner = std::make_unique<Routine>(std::move(next));
            return {};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait or to the end, and throws what the routine throws.
    void resume();
    bool done() const { return handle_.done(); }
    const Wait& wait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace platform
