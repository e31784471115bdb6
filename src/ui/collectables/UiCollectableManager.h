#pragma once

#include "framework/MonoSingleton.h"
#include "platform/scene/Template.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class RectTransform;
class UiCollectable;
class UiShopScrollPanel;
struct CollectableData;

/// The gallery of collectable aliens. A collectable's place in the list is also the number of its stored flag.
class UiCollectableManager : public MonoSingleton<UiCollectableManager> {
public:
    int collectableTestIndex = 0;
    Ref<CanvasGroup> cg;
    Template<UiCollectable> tileTemplate;
    Ref<GameObject> collectableParent;
    /// Its height is how far there is to scroll.
    Ref<RectTransform> sizeParent;
    Ref<UiShopScrollPanel> scrollPanel;
    std::vector<std::shared_ptr<const CollectableData>> collectableDatas;

    void Init();
    /// Stores the flag, shows it on the tile and queues the popup.
    void UnlockedCollectable(int index);
    void TestUnlockCollectable() { UnlockedCollectable(collectableTestIndex); }
    void Open();
    void Close();
    void AdjustPanelsPosition(bool canReset);
    const std::vector<Ref<UiCollectable>>& Tiles() const { return uiCollectables; }

    void Inspect(Inspector& inspector) override;

private:
    void Start() override { Init(); }

    std::vector<Ref<UiCollectable>> uiCollectables;
};

/// The gallery's button, which shows once the shop can be used.
class UiCollectableOpenButton : public UiElement {
public:
    Ref<CanvasGroup> cg;

private:
    void Appear(bool isInstant, float duration) override;
};
