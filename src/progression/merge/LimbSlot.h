#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "progression/merge/LimbLevelBadge.h"
#include "progression/tutorial/TutorialStep.h"

class Collider;
class Image;
class LimbBase;
class LimbSlotVisualController;
class ParticleSystem;
struct Sprite;

enum class LimbSlotType {
    Player,  ///< on the alien's body
    Bottom,  ///< storage on the floor
    Cursor,
};

/// A place in the merge area that holds one limb, or none.
class LimbSlot : public Component {
public:
    /// The layers, and tags, of slot colliders.
    static constexpr const char* BodyLayer = "AlienSlot";
    static constexpr const char* StorageLayer = "BottomSlot";

    int linkedLimbId = 0;
    int bodyStretchLevel = 0;
    LimbSlotType slotType = LimbSlotType::Player;
    /// The slot power at which it opens; 0 for always.
    int slotUnlockPower = 0;
    /// The slot power from which it shows while locked.
    int slotVisiblePower = 0;
    LimbTypes defaultLegType = LimbTypes::None;
    TutorialSteps tutorialStatesCanDrag;
    TutorialSteps tutorialStatesCanDrop;
    Ref<Image> unlockImage;
    /// Covers a leg slot early in the tutorial; optional.
    Ref<Image> tutorialLockedImage;
    Ref<Image> slotImage;
    std::shared_ptr<Sprite> slotOpenSprite;
    std::shared_ptr<Sprite> slotClosedSprite;
    /// The alien's limb, or a storage slot's own model.
    Ref<LimbBase> linkedLeg;
    LimbLevelBadge badge;
    Ref<LimbSlotVisualController> slotVisualController;
    Ref<Collider> slotCollider;
    Ref<ParticleSystem> unlockParticle;

    LimbTypes CurrentLegType() const { return currentLegType; }
    bool IsEmpty() const { return currentLegType == LimbTypes::None; }
    bool IsUnlocked() const;
    bool IsActive() const { return IsUnlocked(); }
    bool IsNextToUnlock() const;
    bool IsVisible() const;
    bool CanDrag() const;
    /// Never for a locked slot.
    bool CanDrop() const;
    bool IsLegSlot() const;

    void Init(LimbTypes level, bool isCreated);
    void SetCurrentType(LimbTypes level, bool isCreated);
    void UpdateLeg();
    void SetActive(bool active);
    void OnUnlock();
    void LockLegSlots();
    void UnlockLegSlots();
    /// Raises a limb that is below the arm level.
    void CheckForArmLevel();
    /// One level up; false at the top level.
    bool UpgradeLegType();
    /// Shows whether a limb of that level is welcome here.
    void Grow(LimbTypes held);
    void Shrink();

    void StartRun();
    void CloseArm();
    void CloseLevel();

private:
    LimbTypes currentLegType = LimbTypes::None;
    bool previousUnlockState = true;
};
