#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"

class CanvasGroup;
class Image;
class ParticleSystem;
class Text;

/// Counts bought limbs towards the arm level, which is the level of every new limb, and starts the offers on the way.
class ArmExperienceBar : public MonoSingleton<ArmExperienceBar> {
public:
    Ref<CanvasGroup> cg;
    Ref<Image> barFill;
    Ref<Image> offerImage;
    Ref<Image> first10thArmGiftImage;
    Ref<Text> fromLevelText;
    Ref<Text> toLevelText;
    Ref<Text> offerButtonLevelText;
    Ref<GameObject> offerButton;
    Ref<ParticleSystem> offerParticle;
    Ref<ParticleSystem> fist10thArmGiftParticle;
    /// Where an icon is shown off, large: on the screen canvas, above the dimmer.
    Ref<GameObject> armExperienceBarImageParent;
    // The icons' places on the bar.
    Ref<GameObject> first10thArmGiftParent;
    Ref<GameObject> offerParent;

    static inline Event<> ExperienceChanged;

    /// From 1 to the top limb level.
    static int CurrentLevel();
    /// The experience within the current level.
    static int localArmExp();
    /// The next level is near, and there is one.
    static bool isOffer();
    /// The gift is due. It stays so until its popup stores `SaveData::Is10thArmGiftShown` together with the grant.
    static bool isFirst10thArmGift();

    void AddExperience(int amount);
    void OfferAccepted();
    void Show();
    void Hide();
    void ShowOffer();
    void TestShowFirst10thArmGift();
    void TestShowPopupLegBaseLevelUpgrade();

    void Inspect(Inspector& inspector) override;

private:
    /// An icon on the bar, with the burst that goes with it.
    struct Prize {
        Ref<Image> icon;
        Ref<ParticleSystem> particle;
        Ref<GameObject> home;
    };

    void OnDestroy() override;

    void Refresh();
    void RefreshOffer();
    Routine GiftSequence();
    Routine OfferSequence();
    Routine ShowOff(Prize prize, Action reveal);
    void LiftOntoStage(GameObject& icon);

    /// The arm level whose offer has been shown off since the level loaded.
    int isOfferShownLevel = -1;
    bool isGiftStarted = false;
    bool isGiftRevealed = false;
    bool isShowingOff = false;
};
