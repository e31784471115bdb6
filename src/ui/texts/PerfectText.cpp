/*
 * Shows praise on one shared banner. Show and ShowIncremental choose a text, write it to the label
 * and its glow layers, and start Animate in place of a run still going on. ShowIncremental walks
 * through its pool with a number that goes back to 0 when a game scene loads. PerfectTextGlow
 * works apart from this and reshapes its label's quads every frame.
 */
#include "ui/texts/PerfectText.h"

#include "game/flow/GameManager.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr char TweenId[] = "perfectMove";

}  // namespace

void PerfectText::Show(std::string str, float duration) {
    PerfectText& self = *Instance();
    const std::vector<std::string>& pool = self.data->randomPool;
    // Whitespace alone counts as blank. With an empty random pool the blank text is shown as it
    // is.
    if (str.find_first_not_of(" \t\r\n") == str.npos && !pool.empty()) str = pool[Random::Range(0, int(pool.size()))];
    self.UpdateText(std::move(str));
    self.AnimateText(duration > 0 ? duration : self.perfectMoveTime);
}

void PerfectText::ShowIncremental() {
    PerfectText& self = *Instance();
    // An empty pool has no text even at 0, the least number that SetIncrementNumber stores.
    if (self.data->incrementalPool.empty()) return;
    self.UpdateText(self.data->incrementalPool[self.incrementNumber]);
    self.SetIncrementNumber(self.incrementNumber + 1);
    self.AnimateText(self.perfectMoveTime);
}

void PerfectText::UpdateText(std::string str) {
    // The glow layers are labels of the same group.
    for (Ref<Text> label : textGroup->GetComponentsInChildren<Text>(true)) label->SetText(str);
    text->SetText(std::move(str));
}

void PerfectText::Start() {
    // A banner shown before this ran is already animating, and hiding the visual would cut it off.
    if (!currentRoutine.IsRunning()) visual->SetActive(false);
    GameManager::OnGameSceneLoad.Add(this, ResetIncrement);
}

// With 3 texts a 3 becomes 2, so the last one repeats. With none the upper limit is -1, and the
// outer max still gives 0.
void PerfectText::SetIncrementNumber(int value) { incrementNumber = std::max(0, std::min(value, IncremantalPoolLength() - 1)); }

void PerfectText::AnimateText(float duration) {
    Owner().SetActive(true);
    currentRoutine.Stop();
    // The routine and its tween are both ended before the next run, so that no two animations
    // scale the same group.
    tween::KillId(TweenId);
    currentRoutine = StartRoutine(Animate(duration));
}

Routine PerfectText::Animate(float duration) {
    visual->SetActive(true);
    textGroup->SetLocalScale(0);
    co_await tween::Scale(textGroup, 1, 0.12f).SetEase(Ease::OutBack).SetUnscaled().SetId(TweenId);
    co_await RealSeconds(duration);
    co_await tween::Scale(textGroup, 0, 0.2f).SetUnscaled().SetId(TweenId);
    visual->SetActive(false);
}

void PerfectTextGlow::Start() { Color = textComponent->color; }

void PerfectTextGlow::Update() {
    // Starts from fresh quads; scaling last frame's again would turn a Scale of 1.1 into 1.21 and
    // so on.
    textComponent->Regenerate();
    for (TextQuad& quad : textComponent->Quads()) {
        const Vec3 centre = (quad.corners[0].position + quad.corners[2].position) / 2;
        quad.hasOwnColor = true;
        for (CanvasVertex& corner : quad.corners) {
            // Unclamped, because a Scale above 1 puts the corner beyond its old place: 1.2 means
            // 1.2 times as far from the centre.
            corner.position = LerpUnclamped(centre, corner.position, Scale);
            corner.color = Color;
        }
    }
}
