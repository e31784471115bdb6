/*
 * Closes and opens a curtain over level reloads by fading its canvas group. Timed and instant
 * calls share the same finishing step, so the state and the callback come out alike. FadeIn stops
 * a pending fade-out before it closes the curtain.
 */
#include "framework/startup/UiLoadingBlackout.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"

namespace {

// Seconds before a fade-out.
constexpr float FirstLevelDelay = 1;
constexpr float BonusLevelDelay = 1.5f;
constexpr float ReloadDelay = 0.25f;

}  // namespace

CanvasGroup& UiLoadingBlackout::Group() const { return *GetComponent<CanvasGroup>(); }

void UiLoadingBlackout::Awake() {
    Group().alpha = 1;
    CheckVersion();
    if (SaveData::CurrentLevel() == 0) duration = FirstLevelDelay;
}

void UiLoadingBlackout::CheckVersion() {
    versionTmp->SetText(SettingsManager::VersionText());
    devModeTmp->SetActive(SettingsManager::DevMode());
}

void UiLoadingBlackout::FadeIn(Action onComplete, bool isInstant) {
    // A fade-out that is still under way would uncover the reload, and let touches through to it.
    fadeOut.Kill();
    isActive = true;
    Group().SetTakesInput(true);
    // The callback runs once the curtain is fully opaque, so a reload started there stays hidden.
    const Action finish = [this, onComplete] {
        Group().alpha = 1;
        if (onComplete) onComplete();
    };
    if (isInstant)
        finish();
    else
        tween::Fade(Group(), 1, fadeTime).SetEase(Ease::Linear).OnComplete(this, finish);
}

void UiLoadingBlackout::FadeOut(Action onComplete, bool isInstant) {
    // A bonus level has its own delay, whatever `duration` holds.
    const float delay = GameManager::IsBonusLevel() ? BonusLevelDelay : duration;
    // The longer first delay is used up by this call, even an instant one. Later fade-outs wait
    // 0.25 seconds, and with the default fade of 0.5 take 0.75 in all.
    duration = ReloadDelay;
    // `isActive` is cleared before the callback, which therefore already sees the curtain as open.
    const Action finish = [this, onComplete] {
        isActive = false;
        Group().SetShown(false);
        if (onComplete) onComplete();
    };
    if (isInstant)
        finish();
    else
        fadeOut = tween::Fade(Group(), 0, fadeTime).SetEase(Ease::Linear).SetDelay(delay).SetUnscaled().OnComplete(this, finish);
}
