/*
 * Fills a gallery tile from its data, adds one row per kind of limb, and switches the tile between
 * its locked and unlocked look.
 */
#include "ui/collectables/UiCollectable.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/overlay/Inspector.h"

void UiCollectableLimb::Init(const CollectableLimbData& collectableLimbData, std::string collectableName) {
    // Types count from 1 and pictures from 0, so type 3 uses picture 2. A type of 0 or one beyond
    // the pictures makes at() throw.
    int picture = int(collectableLimbData.LimbType) - 1;
    Owner().SetName(std::move(collectableName));
    limbText->inlineSprite = limbSprites.at(size_t(picture));
    // Type 3 with 5 limbs gives the tag for sprite 2, with 5 on the line below.
    limbText->SetText(fmt::format("<sprite={}>\n{}", picture, collectableLimbData.LimbAmount));
}

void UiCollectable::Init(bool isUnlocked, const CollectableData& collectableData, std::string collectableName) {
    Owner().SetName(std::move(collectableName));
    alienText->SetText(collectableData.AlienName);
    alienImage->sprite = collectableData.AlienSprite;
    if (silhouetteImage) silhouetteImage->sprite = collectableData.AlienSprite;
    SetCollectableState(isUnlocked);
    // Rows are added and none removed, so a second Init on the same tile would double them.
    for (const CollectableLimbData& limb : collectableData.CollectableLimbDatas)
        Instantiate(limbTemplate, limbParent)->Init(limb, fmt::format("Collectable_Limb_Type{}", int(limb.LimbType)));
}

void UiCollectable::SetCollectableState(bool isUnlocked) {
    for (Ref<GameObject> part : lockedParts) part->SetActive(!isUnlocked);
    for (Ref<GameObject> part : unlockedParts) part->SetActive(isUnlocked);
}

void UiCollectable::Inspect(Inspector& inspector) {
    if (inspector.Button("TestUnlockCollectable")) TestUnlockCollectable();
    if (inspector.Button("TestLockCollectable")) TestLockCollectable();
}
