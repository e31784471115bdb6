#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// A card that tells the player, once in a session, that progress cannot be saved. It catches no touches, and waits until
/// nothing covers it.
class UiSaveNotice : public Component {
public:
    Ref<CanvasGroup> cg;
    /// Seconds in full view, of real time.
    float showSeconds = 5;

private:
    void Awake() override;
    void Update() override;
    Routine ShowRoutine();

    bool shown = false;
};
