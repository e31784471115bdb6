#pragma once

#include <vector>

#include "ui/popups/UiStandardPopup.h"

class Text;

/// The invitation to the special event: its quests, its reward and the button that starts it.
class UiPopupSpecialEvent : public UiStandardPopup {
public:
    std::vector<Ref<Text>> infoTexts, slotTexts;

    void OnPlayButtonClicked();
    void OnLoseItButtonClicked();

private:
    void OnShow(ShowStyle& style) override;
};
