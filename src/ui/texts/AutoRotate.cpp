/*
 * Update measures the displacement since the last accepted position, and once it reaches the
 * threshold turns the object that way, by easing or at once.
 */
#include "ui/texts/AutoRotate.h"

#include "platform/core/Time.h"

void AutoRotate::Start() {
    prevPos = Owner().Position();
    targetRotation = Owner().Rotation();
}

void AutoRotate::Update() {
    const Vec3 moved = (Owner().Position() - prevPos) * includedDirectionAxes;
    if (Length(moved) >= moveThreshold) {
        targetRotation = LookRotation(Normalized(moved), upVector);
        // Moved on only here, so that slow steps add up: three of 0.04 make 0.12 and pass a
        // threshold of 0.1.
        prevPos = Owner().Position();
    }
    Owner().SetRotation(willEase ? Lerp(Owner().Rotation(), targetRotation, Time::Delta() * easeSpeed) : targetRotation);
}
