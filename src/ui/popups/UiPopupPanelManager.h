#pragma once

#include "framework/MonoSingleton.h"
#include "ui/popups/PopupPanelType.h"

class UiPopupPanelBase;
struct CollectableData;

/// Shows popups, at once or one after another from a queue, and opens the offers that fall due at a level load, at the
/// start of a run and after an interstitial. Asking for a type that has no popup is logged as an error.
class UiPopupPanelManager : public MonoSingleton<UiPopupPanelManager> {
public:
    using Type = PopupPanelType;

    std::vector<Ref<UiPopupPanelBase>> popupPanels;

    static inline Event<> SpecialOfferShown;
    static inline Event<PopupPanelType> OnOfferTaken;

    /// Shows nothing: the head is shown at the end of a level load, and whenever a popup hides.
    void AdPopupToQueue(PopupPanelType type);
    void ShowPopupDirectly(PopupPanelType type);
    void OnHidePopUp(UiPopupPanelBase& popup);
    void RemovePopUpQueue(Ref<UiPopupPanelBase> popup);
    const std::vector<Ref<UiPopupPanelBase>>& Queue() const { return popupPanelsQueue; }
    Ref<UiPopupPanelBase> GetPopup(PopupPanelType type) const;

    static bool IsMoneyMultiplierOfferReady();
    static bool IsMoneyMultiplierOfferPopupShowTime();

    void ShowCollectable(const CollectableData& collectableData);
    void ShowPopupArmGateBaseLevelUpgrade() { AdPopupToQueue(Type::ArmGateBaseLevelUpgrade); }
    void ShowPopupLegBaseLevelUpgradeWithFade() { ShowPopupDirectly(Type::NewLegBaseLevelUpgrade); }
    void ShowPopupLegBaseLevelUpgradeWithoutFade();
    void ShowFirst10thArmGift() { ShowPopupDirectly(Type::First10thArmGift); }
    void ShowFreeLimbOffer() { ShowPopupDirectly(Type::FreeLimbOffer); }
    void ShowPopupMiniAlienNoAdsPurchase() { AdPopupToQueue(Type::MiniAlienNoAdsPurchase); }
    void ShowTimeshift() { AdPopupToQueue(Type::Timeshift); }
    void ShowSpecialEvent() { AdPopupToQueue(Type::SpecialEvent); }
    void ShowMoneyMultiplierUpgrade() { AdPopupToQueue(Type::MoneyMultiplierUpgrade); }
    // These four queue nothing while the shop is open.
    void ShowSpecialOfferPurchase();
    void ShowPopupNoAdsPurchase();
    void ShowPopupNoAdsLimitedPurchase();
    void ShowPopupMiniAlienPurchase();

    // For trying popups from the inspector.
    void TestPopupArmGateBaseLevelUpgrade() { ShowPopupDirectly(Type::ArmGateBaseLevelUpgrade); }
    void TestPopupNoAdsPurchase() { ShowPopupDirectly(Type::NoAdsPurchase); }
    void TestPopupNoAdsLimitedPurchase() { ShowPopupDirectly(Type::NoAdsLimitedPurchase); }
    void TestSpecialOfferPurchase();
    void TestTimeShift() { ShowPopupDirectly(Type::Timeshift); }
    void TestSpecialEvent() { ShowPopupDirectly(Type::SpecialEvent); }
    void TestMoneyMultiplierUpgrade() { ShowPopupDirectly(Type::MoneyMultiplierUpgrade); }
    void TestPopupMiniAlienPurchase() { ShowPopupDirectly(Type::MiniAlienPurchase); }
    void TestPopupMiniAlienNoAdsPurchase() { ShowPopupDirectly(Type::MiniAlienPurchase); }
    void TestMiniAlienAdOffer() { ShowPopupDirectly(Type::MiniAlienAdOffer); }
    void TestExtraLegOffer() { ShowPopupDirectly(Type::ExtraLegOffer); }
    void SpecialOfferTest() { StartSpecialOffer(); }

    void Inspect(Inspector& inspector) override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoad();
    void OnInterstatialAdShowed();
    Routine OnSceneLoadRoutine();
    Routine OnMainRunRoutine();
    void QueueDueOffers();
    void StartSpecialOffer();
    void ShowHead();

    std::vector<Ref<UiPopupPanelBase>> popupPanelsQueue;
};
