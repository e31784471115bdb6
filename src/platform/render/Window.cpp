/*
 * Runs an application in a window until it or a signal asks to quit. Each pass of the loop posts
 * the waiting events as input, fits the screen to the window, steps the application by the time
 * since the last pass, draws, and sleeps until the next frame is due. Losing the focus pauses the
 * application; the loop then naps between steps and draws only when a window event asks for it.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/gl/Graphics.h"
#include "platform/scene/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultFrameRate = 60;
/// How long a paused game sleeps before it looks for a quit signal again, and gives its services a moment.
constexpr int PausedNapMs = 100;

/// While it exists, SIGINT and SIGTERM ask to quit instead of killing.
class QuitSignals {
public:
    // `std::signal` returns the handler that it replaces, which the destructor puts back. Clearing
    // the flag keeps a signal from an earlier run from ending this one.
    QuitSignals() : formerInt(std::signal(SIGINT, Receive)), formerTerm(std::signal(SIGTERM, Receive)) { received = 0; }
    ~QuitSignals() {
        std::signal(SIGINT, formerInt);
        std::signal(SIGTERM, formerTerm);
    }

    bool Received() const { return received; }

private:
    static void Receive(int) { received = 1; }

    // Static because a handler gets nothing but the signal's number, and of this type because a
    // handler may write it at any moment.
    static inline volatile std::sig_atomic_t received = 0;
    void (*formerInt)(int);
    void (*formerTerm)(int);
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Key codes for letters are lower case, while `Key` counts from 'A': the code for d gives 'D'.
    if (code >= SDLK_a && code <= SDLK_z) return Key('A' + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(code);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_F1: return Key::F1;
        default: return {};
    }
}

/// Feeds an application from its window, and shows its frames there.
class MainLoop {
public:
    MainLoop(Application& application, const WindowOptions& options)
        : application(application),
          device(Graphics::Get().OpenWindow(options)),
          window(device.Window().Handle()),
          antiAliasing(options.antiAliasing) {
        SDL_GL_SetSwapInterval(1);
        // Gives the screen its size before the first step.
        FitScreen();
    }

    void Run() {
        QuitSignals signals;
        Clock::time_point lastFrame = Clock::now(), due = lastFrame;
        while (!application.IsQuitRequested() && !signals.Received()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            FitScreen();
            if (application.IsPaused()) {
                if (needsRedraw) Show();
                // Without a place to put it, the event stays in the queue. It ends the nap early,
                // and the next pass handles it.
                SDL_WaitEventTimeout(nullptr, PausedNapMs);
                // No frame runs, but the device services may finish what they owe the disk.
                const Clock::time_point now = Clock::now();
                application.Step(std::chrono::duration<double>(now - lastFrame).count());
                // Moving both times along keeps the pause out of the first frame after it, which
                // would otherwise get its whole length as one step.
                lastFrame = due = now;
                continue;
            }
            Clock::time_point now = Clock::now();
            application.Step(std::chrono::duration<double>(now - lastFrame).count());
            lastFrame = now;
            Show();
            ApplySleepSetting();
            // A late frame is not made up for.
            due = std::max(due + FramePeriod(), Clock::now());
            std::this_thread::sleep_until(due);
        }
    }

private:
    static Clock::duration FramePeriod() {
        int rate = Screen::TargetFrameRate();
        // A rate of 0 or less means the default, which also avoids a division by zero.
        return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : DefaultFrameRate);
    }

    static void ApplySleepSetting() { Screen::NeverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    void Show() {
        device.DrawFrame(antiAliasing);
        device.Present();
        needsRedraw = false;
    }

    void FitScreen() {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        // A window without a drawable area leaves the last size standing, so the screen never
        // becomes empty here.
        if (width > 0 && height > 0 && Vec2(width, height) != Screen::Size()) Screen::SetSize(width, height);
    }

    /// From shares of the window, counted from its top left.
    static Vec2 ToPixels(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

    /// Window coordinates are not pixels on a high-dpi display.
    Vec2 MousePixels(int x, int y) const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        // Takes the middle of the window's point. In a window of 800 by 600 with 1600 by 1200
        // pixels, (0, 0) becomes (1, 1199), as pixels count from the bottom.
        return ToPixels((Vec2(x, y) + 0.5f) / Vec2(width, height));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return application.RequestQuit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return SetFocused(false);
            case SDL_APP_DIDENTERFOREGROUND: return SetFocused(true);
            case SDL_MOUSEMOTION: return Input::PostMove(MousePixels(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) Input::PostPress(MousePixels(event.button.x, event.button.y));
                return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::PostRelease(MousePixels(event.button.x, event.button.y));
                return;
            case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return Handle(event.tfinger);
            case SDL_TEXTINPUT: return Input::PostText(event.text.text);
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool isDown = event.type == SDL_KEYDOWN;
                std::optional<Key> key = KeyOf(event.key.keysym.sym);
                // A key that is held down sends repeats, of which only the first press is posted.
                if (key && !event.key.repeat) Input::PostKey(*key, isDown);
            }
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        // Set for every window event, but it matters only during a pause, since a running loop
        // draws on each pass anyway.
        needsRedraw = true;
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
    }

    static void Handle(const SDL_TouchFingerEvent& event) {
        // A touch pad reports fingers too, but they move the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Picks the function first, as all three take the same position and finger number.
        auto post = event.type == SDL_FINGERDOWN ? Input::PostPress
                    : event.type == SDL_FINGERUP ? Input::PostRelease
                                                 : Input::PostMove;
        // Keeps the low 31 bits, so that a 64-bit finger id becomes an `int` that is not negative.
        post(ToPixels({event.x, event.y}), int(event.fingerId & INT32_MAX));
    }

    void SetFocused(bool isFocused) {
        // The release of a held button or key may go to another window, so what is pressed is
        // cancelled before the pause begins.
        if (!isFocused) Input::PostCancel();
        application.SetPaused(!isFocused);
    }

    Application& application;
    // Declared before `window`, which is initialised from it; members are initialised in the order
    // of their declaration.
    GraphicsDevice& device;
    SDL_Window* window;
    AntiAliasing antiAliasing;
    // Starts true so that an application which is paused from the beginning is still drawn once.
    bool needsRedraw = true;
};

}  // namespace

void RunInWindow(Application& application, const WindowOptions& options) { MainLoop(application, options).Run(); }
