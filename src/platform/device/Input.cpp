/*
 * Queues posted input and turns it, once a frame in `Phase::Input`, into the touches, keys, wheel
 * and text that the `Input` functions read. Events are applied in the order in which they were
 * posted until one would hide another of the same frame; that one and those behind it stay queued
 * for the next. The mouse buttons are not stored but derived from the lead finger's touch, and a
 * captured touch is left out of what the game sees.
 */
#include "platform/device/Input.h"

#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/System.h"

namespace {

struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Wheel };

    Kind kind;
    Vec2 position = {};
    /// The finger or the key.
    int id = 0;
};

using Kind = InputEvent::Kind;

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

/// Turns posted events into the state of a frame.
class InputState : public System<InputState> {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // What lasts a single frame has to be cleared before events are applied, as `Apply` judges
        // a conflict by what it finds from this frame.
        BeginFrame();
        while (!queue.empty() && Apply(queue.front())) queue.pop_front();
        gameTouches = touches;
        // With nothing captured the optional is empty and equals no id, so no touch is removed.
        std::erase_if(gameTouches, [&](const Touch& touch) { return touch.fingerId == capturedFinger; });
    }

    Touch* Find(std::optional<int> fingerId) {
        // An empty id matches no touch and gives null. The pointer goes into `touches`, so it must
        // not be kept across a press or the start of a frame.
        auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    /// The same without the captured one.
    std::vector<Touch> gameTouches;
    Ref<Object> captor;
    std::function<bool(Vec2)> captorClaims;
    std::optional<int> capturedFinger;
    std::string postedText, typedText;
    bool multiTouch = true;
    /// The touch that works the mouse.
    std::optional<int> leadFinger;
    Vec2 mousePosition;
    float wheel = 0;
    std::set<Key> keysHeld, keysDown;

private:
    void BeginFrame() {
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
        // The ended touches are gone by now, so the lead and the capture outlive the release by
        // the one frame in which the touch is still listed.
        if (!Find(leadFinger)) leadFinger.reset();
        if (!Find(capturedFinger)) capturedFinger.reset();
        // Text does not pass through the queue, so it shows in the next frame even when key events
        // are held back.
        typedText = std::exchange(postedText, {});
        wheel = 0;
        keysDown.clear();
    }

    /// False when the event would hide another of this frame, and has to wait for the next.
    bool Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::Press: return Press(event);
            case Kind::Move:
            case Kind::Release: return MoveOrRelease(event);
            case Kind::Cancel:
                // A touch that has just begun would turn from Began to Canceled unseen, so the
                // cancel waits a frame.
                if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
                for (Touch& touch : touches)
                    if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
                keysHeld.clear();
                return true;
            case Kind::KeyDown:
                // Repeated downs of a key that is still held do not count as new presses, since
                // `insert` reports them as already there.
                if (keysHeld.insert(Key(event.id)).second) keysDown.insert(Key(event.id));
                return true;
            case Kind::KeyUp:
                // A key that goes down and up between two frames is held for one frame; its
                // release is applied in the next.
                if (keysDown.contains(Key(event.id))) return false;
                keysHeld.erase(Key(event.id));
                return true;
            case Kind::Wheel: wheel += event.position.y; return true;
        }
        return true;
    }

    bool Press(const InputEvent& event) {
        // A finger that lifts and lands again between two frames shows as Ended in one frame and
        // as Began in the next.
        if (std::ranges::any_of(touches, IsOver)) return false;
        // True takes the event off the queue without effect. The later moves and the release of an
        // ignored finger find no touch and are dropped as well.
        if (Find(event.id) || (!multiTouch && !touches.empty())) return true;
        touches.push_back({event.id, TouchPhase::Began, event.position, {}});
        // Only a touch that goes down alone can lead or be captured. When the lead lifts while a
        // second finger stays down, that finger does not take over; the next lead comes once no
        // touch is left.
        if (touches.size() == 1) {
            leadFinger = event.id;
            if (captor && captorClaims(event.position)) capturedFinger = event.id;
            mousePosition = event.position;
        }
        return true;
    }

    bool MoveOrRelease(const InputEvent& event) {
        Touch* touch = Find(event.id);
        if (!touch) {
            // With no touch at work, the mouse pointer still follows moves made without the
            // button.
            if (event.id == Input::MouseFinger && !leadFinger) mousePosition = event.position;
            return true;
        }
        // A touch is seen where it began and where it ended.
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;

        // Several moves in one frame add up: from x 10 to 13 and then 15 gives a delta of 5. A
        // release adds its last stretch too, and a move that changes nothing leaves the touch
        // Stationary.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.kind == Kind::Release)
            touch->phase = TouchPhase::Ended;
        else if (touch->delta != Vec2())
            touch->phase = TouchPhase::Moved;
        if (event.id == leadFinger) mousePosition = event.position;
        return true;
    }
};

InputState& State() { return InputState::Get(); }

// Null while a finger is captured, so the three mouse button queries all say no, though
// `MousePosition` still follows that finger.
const Touch* LeadTouch() { return State().capturedFinger ? nullptr : State().Find(State().leadFinger); }

float KeyAxis(Key negative, char negativeLetter, Key positive, char positiveLetter) {
    // An arrow and its letter held together count once, and opposite directions cancel out: Left
    // with D gives 0.
    auto held = [](Key key, char letter) { return Input::KeyHeld(key) || Input::KeyHeld(Key(letter)) ? 1.f : 0.f; };
    return held(positive, positiveLetter) - held(negative, negativeLetter);
}

}  // namespace

namespace Input {

const std::vector<Touch>& Touches() { return State().gameTouches; }
void SetMultiTouchEnabled(bool value) { State().multiTouch = value; }

Vec2 MousePosition() { return State().mousePosition; }
bool MouseHeld() { return LeadTouch() && !IsOver(*LeadTouch()); }
bool MouseDown() { return LeadTouch() && LeadTouch()->phase == TouchPhase::Began; }
bool MouseUp() { return LeadTouch() && IsOver(*LeadTouch()); }
float MouseWheel() { return State().wheel; }

bool KeyHeld(Key key) { return State().keysHeld.contains(key); }
bool KeyDown(Key key) { return State().keysDown.contains(key); }

float Axis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(Key::Left, 'A', Key::Right, 'D');
    if (name == "Vertical") return KeyAxis(Key::Down, 'S', Key::Up, 'W');
    throw std::invalid_argument("There is no input axis " + std::string(name));
}

const std::string& TypedText() { return State().typedText; }

// There is one captor at a time; a later call replaces it, but a touch already captured stays so
// until it ends.
void SetCapture(Ref<Object> owner, std::function<bool(Vec2)> claims) {
    State().captor = owner;
    State().captorClaims = std::move(claims);
}

bool CapturedHeld() {
    // False already in the frame in which the captured touch ends, though it is still listed then.
    const Touch* touch = State().Find(State().capturedFinger);
    return touch && !IsOver(*touch);
}

void PostText(std::string_view text) { State().postedText += text; }
void PostPress(Vec2 position, int fingerId) { State().queue.push_back({Kind::Press, position, fingerId}); }
void PostMove(Vec2 position, int fingerId) { State().queue.push_back({Kind::Move, position, fingerId}); }
void PostRelease(Vec2 position, int fingerId) { State().queue.push_back({Kind::Release, position, fingerId}); }
void PostCancel() { State().queue.push_back({Kind::Cancel}); }
void PostKey(Key key, bool down) { State().queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, int(key)}); }
// The notches travel in the y of the position, where `Apply` picks them up.
void PostWheel(float notches) { State().queue.push_back({Kind::Wheel, {0, notches}}); }

}  // namespace Input
