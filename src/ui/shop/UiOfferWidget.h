#pragma once

#include "ui/widgets/UiElement.h"

/// A badge or a button that decides for itself, each time its panel appears, whether it has anything to show.
class UiOfferWidget : public UiElement {
public:
    void Open() { SetShown(true); }
    void Close() { SetShown(false); }
    void SetShown(bool shown) { Owner().SetActive(shown); }
};
