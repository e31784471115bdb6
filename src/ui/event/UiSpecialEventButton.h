/*
 * Declares a button with two looks, off during the countdown and on when the event can be opened.
 */
#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class Text;

/// Counts down to the next special event, then opens its invitation.
class UiSpecialEventButton : public UiElement {
public:
    Color activeTextColor, inactiveTextColor;
    Ref<Text> timerText, marsText;
    Ref<CanvasGroup> cg;
    // Switch shows one list and hides the other, so an object belongs in one of them only.
    std::vector<Ref<GameObject>> onParts, offParts;

    bool IsOn() const { return isOn; }
    void OnButtonClicked();

private:
    void Awake() override;
    void Appear(bool isInstant, float duration) override;
    void Update() override;
    void Switch(bool on);

    // Changed through Switch, which keeps the group, the text colour and the parts in line with
    // it.
    bool isOn = false;
};
