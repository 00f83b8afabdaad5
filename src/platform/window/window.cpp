/*
 * Owns the SDL window and its OpenGL ES 3 context, and turns SDL's events into calls on the game.
 * `pumpWindowEvents` drives it: it opens the window if need be, passes the queued events through
 * `handle` and then reports the drawable size. Pointer positions first become fractions of the
 * window, then screen coordinates with y upwards. A headless game takes the same path, but its
 * hidden surface is replaced when the requested size changes, while the context is kept.
 */
#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include "platform/core/time.h"
#include "platform/game.h"
#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/render/gpu.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};

// These are SDL keycodes, which follow the keyboard layout and not the position of the key.
// `feedKey` drops a code that is not listed.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_q, Key::Q},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_j, Key::J},
    {SDLK_k, Key::K},
    {SDLK_l, Key::L},
    {SDLK_i, Key::I},
    {SDLK_e, Key::E},
    {SDLK_r, Key::R},
    {SDLK_LSHIFT, Key::LeftShift},
};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

void startVideo(bool headless) {
    if (headless) {
        // Override priority beats an SDL_VIDEODRIVER environment variable. Without the second hint
        // SDL would turn an interrupt or terminate signal into a quit event instead of letting it
        // end the process.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report one tap both as a finger and as a mouse click, and the game would
    // get it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on ({})", SDL_GetError());

    // Finding no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint is present when the driver was chosen on purpose, through the environment or in the
    // headless branch above, and then an invisible one is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        fail("there is no display to open a window on");
    }

    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8},  // Marks the meshes' pixels for the smoothing of their edges.
        {SDL_GL_DEPTH_SIZE, 16},
    };
    for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
}

void createWindow(const GameOptions& options) {
    Uint32 flags =
        SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto open = [&] {
        return SDL_CreateWindow("Corvella", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.screenSize.x,
                                options.screenSize.y, flags);
    };
    SDL_Window* created = open();
    if (!created) {
        // A display that offers no alpha goes without the smoothing of mesh edges.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        created = open();
    }
    if (created && !context) context = SDL_GL_CreateContext(created);
    if (!created || !context || SDL_GL_MakeCurrent(created, context) != 0) {
        fail("OpenGL ES 3 is not available ({})", SDL_GetError());
    }
    // The old window goes only once the context is current on its replacement, so the context and
    // what was uploaded to it outlive the change of surface.
    if (window) SDL_DestroyWindow(window);
    window = created;
}

/// The game runs at its own rate, so waiting for the display helps only when the two keep step.
void followDisplayRate() {
    // Zeroed, so that a failed query or an unknown rate reads as 0 and turns the waiting off.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // The margin of one admits displays that report 59 for 59.94 Hz. At 60 frames a second, a 50
    // Hz display gets 0 and does not hold the game back.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= kFramesPerSecond - 1 ? 1 : 0);
}

// In pixels, which outnumber window units on a high-density display. At least 1 each way, so no
// caller gets an empty size.
glm::ivec2 drawableSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

/// From fractions of the window, counted from its top left.
Vec2 toScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(screenSize());
}

Vec2 mouseToScreen(int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return toScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void feedTouch(const SDL_TouchFingerEvent& finger, Touch::Phase phase) {
    input().feedTouch(static_cast<long>(finger.fingerId), phase, toScreen({finger.x, finger.y}));
}

void feedKey(const SDL_KeyboardEvent& event) {
    const auto* known = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    if (known == std::end(kKeys)) return;
    // Of the keys held down only Backspace repeats, each time as a release and a new press; other
    // repeats are dropped.
    if (event.repeat) {
        if (known->second != Key::Backspace) return;
        input().feedKey(Key::Backspace, false);
    }
    input().feedKey(known->second, event.type == SDL_KEYDOWN);
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return game().requestQuit();
        case SDL_WINDOWEVENT:
            // Uncovered, resized or shown again, the window may have lost the picture that it held.
            stage().forgetPicture();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game().setFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game().setFocused(false);
            return;
        case SDL_MOUSEMOTION:
            return input().feedPointerMove(mouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input().feedPointerButton(mouseToScreen(event.button.x, event.button.y),
                                             event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_FINGERDOWN:
            return feedTouch(event.tfinger, Touch::Phase::Began);
        case SDL_FINGERMOTION:
            return feedTouch(event.tfinger, Touch::Phase::Moved);
        case SDL_FINGERUP:
            return feedTouch(event.tfinger, Touch::Phase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return feedKey(event.key);
        case SDL_TEXTINPUT:
            return input().feedText(event.text.text);
        default:
            if (event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERDEVICEREMAPPED) {
                controls().feedPadEvent(event);
            }
            return;
    }
}

}  // namespace

void openWindow() {
    const GameOptions& options = game().options();
    // An offscreen surface cannot be resized, only replaced.
    if (window && (!options.headless || drawableSize() == options.screenSize)) return;
    if (!window) startVideo(options.headless);
    createWindow(options);
    // What is presented in a real window may be swapped for another buffer.
    gpu::setWindowKeepsPixels(options.headless);
    if (options.headless) return;
    const glm::ivec2 smallest = glm::min(kSmallestWindow, options.screenSize);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    followDisplayRate();
    game().setScreenSize(drawableSize());
}

void presentFrame() {
    if (game().options().headless) {
        gpu::finish();
    } else {
        SDL_GL_SwapWindow(window);
    }
}

void pumpWindowEvents() {
    openWindow();
    // On a phone this shows and hides the keyboard.
    if (input().enteringText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (input().enteringText() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Read after the events, so a resize among them already counts.
    game().setScreenSize(drawableSize());
}

bool windowHidden() {
    // A headless game's surface is never shown.
    return window && !game().options().headless &&
           (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Given a null event, SDL leaves what it finds in the queue, so the next `pumpWindowEvents` still
// gets it.
void waitForWindowEvent() {
    SDL_WaitEvent(nullptr);
}

}  // namespace platform
