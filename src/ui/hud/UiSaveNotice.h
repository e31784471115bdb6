#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// A card that tells the player, once in a session, that progress cannot be saved. It catches no touches. It shows only in
/// the main menu, in the place of the title, which gives way to it meanwhile: it waits until the main menu is shown and
/// nothing covers its place, and gives way itself to a popup or to whatever else opens over it, or leaves with the main
/// menu, to come back in full once nothing covers it again.
class UiSaveNotice : public Component {
public:
    Ref<CanvasGroup> cg;
    /// What the card takes the place of.
    Ref<CanvasGroup> title;
    /// Seconds in full view, of real time.
    float showSeconds = 5;

private:
    void Awake() override;
    void Update() override;
    Routine ShowRoutine();
    bool Covered() const;

    bool shown = false;
};
