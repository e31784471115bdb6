/*
 * Puts up to two markers where the fingers or the mouse are. Awake picks the marker set for the
 * gesture type, Start shows a resting hand if that is the type, and Update moves the markers. The
 * set in use needs two markers on a touch device, as the lookups are checked.
 */
#include "devtools/record/TouchGestureController.h"

#include "framework/input/InputManager.h"
#include "platform/animation/Animator.h"
#include "platform/device/Screen.h"
#include "platform/overlay/Inspector.h"

void TouchGestureController::ChooseGesture() {
    // Hides the set being left; the second call hides the new one, whose markers may be active
    // already.
    HideAll();
    choosedGestures = gestureType == GestureType::Hand ? hands : gestureType == GestureType::Both ? bothGesture : dots;
    HideAll();
}

void TouchGestureController::HideAll() {
    for (Ref<GameObject> marker : choosedGestures) marker->SetActive(false);
}

void TouchGestureController::Start() {
    HideAll();
    if (gestureType == GestureType::Hand) choosedGestures.at(0)->SetActive(true);
}

void TouchGestureController::Update() {
    if (gestureType == GestureType::Both) return;
    const bool held = InputManager::ScreenTouchingRegardless();
    // Dots vanish on release, while a hand stays where it last was.
    if (gestureType == GestureType::Dot && (!held || InputManager::ScreenTouchUpRegardless())) HideAll();

    const bool pressBegan = InputManager::ScreenTouchDownRegardless();
    if (!InputManager::isMobile()) {
        if (held) Show(0, Input::MousePosition(), pressBegan);
        return;
    }
    const std::span<const Touch> touches = InputManager::touches();
    // Without this the second marker would stay behind when one of two fingers lifts.
    if (touches.size() == 1) choosedGestures.at(1)->SetActive(false);
    for (size_t i = 0; i < std::min<size_t>(touches.size(), 2); ++i) Show(i, touches[i].position, pressBegan);
}

void TouchGestureController::Show(size_t marker, Vec2 screenPosition, bool pressBegan) {
    // Touches are measured from a corner, markers from the middle: on a 1080 by 1920 screen, (540,
    // 960) becomes (0, 0).
    GameObject& object =
        choosedGestures.at(marker)->SetActive(true).SetLocalPosition(Vec3(screenPosition - Screen::Size() / 2, 0));
    if (gestureType == GestureType::Hand && pressBegan) object.GetComponent<Animator>()->SetBool("isPressed", true);
}

void TouchGestureController::Inspect(Inspector& inspector) {
    if (inspector.Enum("gestureType", gestureType, {"Dot", "Hand", "Both"})) ChooseGesture();
}

void TouchGestureHandController::HandStop() { GetComponent<Animator>()->SetBool("isPressed", false); }
