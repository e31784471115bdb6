/*
 * Keeps the target share apart from the share that is shown. SetPercent clamps and stores the
 * target, and UpdateBar announces it, then jumps or tweens to it. Both ways go through
 * HandleFilling, which draws a share and records it as the one shown.
 */
#include "ui/widgets/ProgressBar.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"

namespace {

constexpr float FollowSeconds = 0.25f;
constexpr float FadeSeconds = 0.25f;

}  // namespace

void ProgressBar::SetPercent(float value, bool isInstant) {
    percent = Clamp01(value);
    UpdateBar(isInstant);
}

void ProgressBar::UpdateBar(bool isInstant) {
    // Listeners run before the bar moves, so VisualPercent still gives them the old share.
    OnPercentUpdate.Raise(isInstant, percent);
    // The instance number in the id keeps the kill from ending another bar's tween.
    const std::string id = fmt::format("progressBar{}", Owner().InstanceId());
    tween::KillId(id);
    if (isInstant) return HandleFilling(percent);
    // Starts from the share that is shown, so a new target in mid-flight causes no jump.
    tween::Value(this, visualPercent, percent, FollowSeconds, [this](float shown) { HandleFilling(shown); })
        .SetEase(Ease::OutSine)
        .SetId(id);
}

void ProgressBar::HandleFilling(float shown) {
    if (isFilled)
        fillImage->fillAmount = shown;
    else if (isVertical)
        SetBarHeight(shown);
    else
        SetBarWidth(shown);
    visualPercent = shown;
}

void ProgressBar::SetBarWidth(float shown) { fillImage->GetRect().SetWidth(LengthAt(shown, 0)); }

void ProgressBar::SetBarHeight(float shown) { fillImage->GetRect().SetHeight(LengthAt(shown, 1)); }

Vec3 ProgressBar::LivePosition() const { return Lerp(minPoint->Position(), maxPoint->Position(), visualPercent); }

void ProgressBar::Show() { tween::Fade(cg, 1, FadeSeconds); }

void ProgressBar::Hide() { tween::Fade(cg, 0, FadeSeconds); }

// Measures from the image's position to the point at that share, so the marks and the image need
// the same parent. With marks at 10 and 110 and the image at 10, a share of 0.5 gives 60 - 10 =
// 50.
float ProgressBar::LengthAt(float shown, int axis) const {
    return Lerp(minPoint->LocalPosition(), maxPoint->LocalPosition(), shown)[axis] - fillImage->Owner().LocalPosition()[axis];
}
