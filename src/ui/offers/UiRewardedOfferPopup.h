#pragma once

#include "ui/popups/UiStandardPopup.h"

class ParticleSystem;
class UiUpgradeSkipItPart;

/// A popup whose offer is paid for with a skip-it or, without one, a rewarded ad. Each showing grants once at most.
class UiRewardedOfferPopup : public UiStandardPopup {
public:
    Ref<UiUpgradeSkipItPart> skipItPart;
    Ref<GameObject> shineRoot;
    Ref<GameObject> skipItParent;
    Ref<GameObject> skipItTarget;
    Ref<ParticleSystem> ufoParticle;

    virtual void OnUpgradeButtonClicked();
    void OnLoseItButtonClicked();

protected:
    void OnShow(ShowStyle& style) override;
    void OnHidden() override;
    /// Grants and hides, unless this showing has done so already.
    void Accept();

private:
    virtual const char* AdPlacement() const = 0;
    virtual void Grant() = 0;
    virtual void OnDeclined() {}
    virtual void OnAdFailed() {}
    /// Otherwise it waits for the ticket's burst to fade.
    virtual bool GrantsAsTicketLands() const { return false; }

    bool isGranted = false;
};
