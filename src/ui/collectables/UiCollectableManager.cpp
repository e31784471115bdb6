/*
 * Builds the gallery's tiles from the data list, opens and closes the panel, and unlocks aliens.
 * Tiles, data and saved flags share one index, so reordering the list would give saved unlocks to
 * other aliens. Whatever can change the height of the content is followed by AdjustPanelsPosition.
 */
#include "ui/collectables/UiCollectableManager.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/overlay/Inspector.h"
#include "progression/shop/ShopManager.h"
#include "ui/collectables/UiCollectable.h"
#include "ui/popups/UiPopupPanelManager.h"
#include "ui/shop/UiShopScrollPanel.h"

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void UiCollectableManager::Init() {
    for (int i = 0; i < int(collectableDatas.size()); ++i) {
        uiCollectables.push_back(Instantiate(tileTemplate, collectableParent));
        uiCollectables.back()->Init(SaveData::IsCollectableUnlocked(i), *collectableDatas[size_t(i)],
                                    fmt::format("Collectable_{}", i));
    }
    AdjustPanelsPosition(true);
}

void UiCollectableManager::UnlockedCollectable(int index) {
    // Tiles exist only after Init, so an earlier call also ends here, before anything is saved.
    if (index < 0 || index >= int(uiCollectables.size())) return Log::Error("There is no collectable {}", index);
    SaveData::UnlockCollectable(index);
    uiCollectables[size_t(index)]->SetCollectableState(true);
    // Swapping locked and unlocked parts can change the layout, so the size is measured again, but
    // the player keeps the scroll position.
    AdjustPanelsPosition(false);
    UiPopupPanelManager::Instance()->ShowCollectable(*collectableDatas[size_t(index)]);
}

void UiCollectableManager::Open() {
    Owner().SetActive(true);
    // Hides the group at once, so that the fade below has a defined start.
    TKDeactivate(cg);
    // Touches must not fall through to the main menu while it fades in.
    cg->blocksRaycasts = true;
    TKActivate(cg, false, FadeSeconds);
}

void UiCollectableManager::Close() { TKDeactivate(cg, false, FadeSeconds); }

void UiCollectableManager::AdjustPanelsPosition(bool canReset) {
    // The height is read only after the layout has been brought up to date; otherwise the scroll
    // range would come from the old content.
    Canvas::ForceUpdate();
    LayoutGroup::RebuildNow(sizeParent->Owner());
    scrollPanel->UpdateScrollPanelSize(sizeParent->Size().y);
    if (canReset) scrollPanel->ResetYPosition();
}

void UiCollectableManager::Inspect(Inspector& inspector) {
    inspector.Field("collectableTestIndex", collectableTestIndex);
    if (inspector.Button("TestUnlockCollectable")) TestUnlockCollectable();
}

void UiCollectableOpenButton::Appear(bool isInstant, float duration) {
    UiElement::Appear(isInstant, duration);
    // Runs after the base has appeared, so the state of the shop has the last word on the button's
    // group.
    ShopManager::IsShopActive() ? TKActivate(cg) : TKDeactivate(cg);
}
