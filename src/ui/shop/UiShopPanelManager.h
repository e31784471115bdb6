#pragma once

#include <optional>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "services/offers/PurchaseType.h"
#include "ui/shop/SectionType.h"

class CanvasGroup;
class UiElement;
class UiShopElement;
class UiShopNoAdsButton;
class UiShopScrollPanel;
class UiShopSection;
class UiShopSpecialOfferButton;

/// Where an offer is sold.
struct PurchaseData {
    Ref<UiShopSection> Section;
    Ref<UiShopElement> Element;
};

/// The shop screen: it stacks its sections in a scroll view, and routes each offer's events to the element that sells it.
class UiShopPanelManager : public MonoSingleton<UiShopPanelManager> {
public:
    /// True on opening, false on closing.
    Event<bool> OnPanelOpened;
    Ref<CanvasGroup> cg;
    /// These two lie outside the shop, and come and go with their sections.
    Ref<UiShopNoAdsButton> noAdsButton;
    Ref<UiShopSpecialOfferButton> specialOfferButton;
    Ref<UiShopScrollPanel> scrollPanel;
    /// Active while the screen is open.
    Ref<GameObject> head;
    /// Top to bottom.
    std::vector<Ref<UiShopSection>> shopSections;
    std::vector<Ref<UiElement>> uiElements;

    void Open();
    void Close();
    bool IsActive() const { return isActive; }

    void OpenSection(SectionType type) { ShowSection(type, true); }
    void CloseSection(SectionType type) { ShowSection(type, false); }
    /// Scrolls to the first active section of that type, if there is one.
    void MoveToSection(SectionType type);
    void AdjustPanelsPosition(bool canReset);
    void TestPanelPos() { AdjustPanelsPosition(true); }
    std::optional<PurchaseData> GetPurchaseData(PurchaseType type) const;
    /// Hangs the sections one below the other, and gives their total height.
    static float CalculateTotalYSizeAndAdjustPositions(const std::vector<Ref<UiShopSection>>& activeSections);

    void Inspect(Inspector& inspector) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ShowSection(SectionType type, bool show);
    /// Logs an error when nothing sells the offer.
    std::optional<PurchaseData> Route(PurchaseType type) const;
    void OnPurchaseInitiated(PurchaseType type);
    void OnPurchaseSucceeded(PurchaseType type);
    void OnPurchaseFinished(PurchaseType type);

    bool isActive = false;
};
