#pragma once

#include "platform/scene/Template.h"
#include "ui/collectables/CollectableData.h"

class Image;
class Text;

/// One kind of limb on a tile: its picture over how many there are.
class UiCollectableLimb : public Component {
public:
    Ref<Text> limbText;
    /// The label's inline pictures, from level 1 on.
    std::vector<SpritePtr> limbSprites;

    void Init(const CollectableLimbData& collectableLimbData, std::string collectableName);
};

/// A tile of the gallery.
class UiCollectable : public Component {
public:
    Ref<Text> alienText;
    Ref<Image> alienImage;
    /// Optional: the alien in shadow, for the locked state.
    Ref<Image> silhouetteImage;
    Template<UiCollectableLimb> limbTemplate;
    Ref<GameObject> limbParent;
    std::vector<Ref<GameObject>> lockedParts, unlockedParts;

    void Init(bool isUnlocked, const CollectableData& collectableData, std::string collectableName);
    void SetCollectableState(bool isUnlocked);
    void TestUnlockCollectable() { SetCollectableState(true); }
    void TestLockCollectable() { SetCollectableState(false); }

    void Inspect(Inspector& inspector) override;
};
