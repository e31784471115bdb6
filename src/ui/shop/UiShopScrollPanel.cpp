/*
 * Sets the height and position of the scrolled content, with inertia switched off while a glide
 * runs so that the two don't pull against each other.
 */
#include "ui/shop/UiShopScrollPanel.h"

#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/ScrollRect.h"

void UiShopScrollPanel::UpdateScrollPanelSize(float totalYSize) { rectTransform->SetHeight(panelYOffset + totalYSize); }

void UiShopScrollPanel::ResetYPosition() {
    // A glide that is cut short here may have left it off.
    EnableInertia();
    moveYTween.Kill();
    scrollRect->StopMovement();
    rectTransform->SetAnchoredY(0);
}

void UiShopScrollPanel::ChangeYPosition(float yPosition) {
    constexpr float Duration = 0.5f;
    DisableInertia();
    moveYTween.Kill();
    // Content of 2000 in a view of 1200 can go up to 800, so a request for 1000 ends there;
    // content shorter than the view gives a limit of 0.
    float furthest = std::max(rectTransform->Size().y - scrollRect->GetComponent<RectTransform>()->Size().y, 0.f);
    moveYTween = tween::AnchorMoveY(rectTransform, std::min(yPosition, furthest), Duration)
                     .SetEase(Ease::OutSine)
                     .OnComplete(this, [this] { EnableInertia(); });
}

void UiShopScrollPanel::EnableInertia() { scrollRect->inertia = true; }
void UiShopScrollPanel::DisableInertia() { scrollRect->inertia = false; }
