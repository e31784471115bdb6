#pragma once

#include "platform/canvas/Button.h"

/// A button that gives the click feedback.
class TarvoButton : public Button {
public:
    bool willHaptic = true;
    bool willClickSound = false;

private:
    void Start() override;
};

/// Marks the button of the limb-level offer.
class LegLevelOfferButton : public Component {};
