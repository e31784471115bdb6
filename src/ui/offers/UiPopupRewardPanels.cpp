/*
 * Plays reward celebrations through one shared routine: prepare the contents, show the panel,
 * bring in the claim button, await the subclass's celebration and fade out. Subclasses supply just
 * the preparation and the celebration. The routine's handle is kept so that a claim can cut it
 * short and a replay can stop the earlier run.
 */
#include "ui/offers/UiPopupRewardPanels.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "platform/overlay/Inspector.h"
#include "platform/particles/ParticleSystem.h"
#include "services/effects/UiPostProcessingManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float FadeSeconds = 0.25f;

void RippleAt(const GameObject& object) {
    UiPostProcessingManager::Instance()->PlayRippleAtPoint(UIManager::CanvasToScreen(Vec2(object.Position())));
}

}  // namespace

void UiPopupRewardPanel::PlayTest() {
    playRoutine.Stop();
    playRoutine = StartRoutine(PlayRoutine());
}

Routine UiPopupRewardPanel::PlayRoutine() {
    Prepare();
    TKDeactivate(claimButtonCg);
    TKActivate(canvasGroup);
    co_await Seconds(0.2f);
    // Not awaited, so the celebration starts while the button is still fading in.
    TKActivate(claimButtonCg, false, FadeSeconds);
    co_await Celebrate();
    TKDeactivate(canvasGroup, false, FadeSeconds);
}

void UiPopupRewardPanel::OnClaimButtonClicked() {
    // Left running, the routine would fade the panel out a second time, perhaps during a later
    // showing.
    playRoutine.Stop();
    TKDeactivate(canvasGroup, false, FadeSeconds);
}

void UiPopupRewardPanel::Disappear(bool, float) {
    TKDeactivate(canvasGroup);
    TKDeactivate(claimButtonCg);
}

void UiPopupRewardPanel::Inspect(Inspector& inspector) {
    if (inspector.Button("PlayTest")) PlayTest();
}

Routine UiAdRemovalRewardPanel::Celebrate() {
    co_await Seconds(0.3f);
    RippleAt(*effectPoint);
    co_await Seconds(2);
}

void UiPopupArmGateRewardText::Init(int level) {
    targetLevel = level;
    // Starts one below the target: a level of 2 shows 1 until the spark arrives.
    levelText->SetText(std::to_string(level - 1));
}

Routine UiPopupArmGateRewardText::PlayRoutine(bool isNext) {
    constexpr float RiseSeconds = 0.3f;
    // The first label leads by 0.1 s; the others follow together, since they all wait equally
    // long.
    if (isNext) co_await Seconds(0.1f);
    trailParticleRect->SetAnchoredY(startY);
    trailParticle->Play();
    tween::AnchorMoveY(trailParticleRect, 0, RiseSeconds);
    co_await Seconds(RiseSeconds);
    tween::PunchScale(levelText->Owner(), Vec3(0.2f), 0.5f, 1, 0.5f).SetDelay(0.2f);
    levelText->SetText(std::to_string(targetLevel));
    trailParticle->Stop();
    blastParticle->Play();
}

void UiPopupArmGateRewardPanel::Prepare() {
    int level = 2;
    // Three labels would go from 1 to 2, 2 to 3 and 3 to 4.
    for (Ref<UiPopupArmGateRewardText> text : levelTexts) text->Init(level++);
}

Routine UiPopupArmGateRewardPanel::Celebrate() {
    co_await Seconds(0.5f);
    // These run side by side and are not awaited. The later ones finish their punch about 1.1 s
    // in, well within the 3 s below.
    for (size_t i = 0; i < levelTexts.size(); ++i) StartRoutine(levelTexts[i]->PlayRoutine(i > 0));
    co_await Seconds(3);
}

void UiPopupMoneyMultiplierRewardPanel::Prepare() {
    multiplierText->SetText("x1");
    multiplierText->Owner().SetLocalScale(1);
}

Routine UiPopupMoneyMultiplierRewardPanel::Celebrate() {
    constexpr float StepSeconds = 0.5f;
    GameObject& label = multiplierText->Owner();
    co_await Seconds(0.3f);
    co_await tween::Scale(label, 1.5f, StepSeconds);
    // The growth and the shake are awaited in turn, so the new text appears about 1.3 s into the
    // celebration, at the label's largest size.
    co_await tween::ShakePosition(label, StepSeconds, {10, 10, 0});
    RippleAt(label);
    multiplierText->SetText("x1.5");
    tween::Scale(label, 1.f, StepSeconds);
    co_await NextFrame();
    co_await Seconds(2);
}
