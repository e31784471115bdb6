/*
 * Draws the extra parts of an upgrade button: bar, icon, reminder and add-arm level. Bar and icon
 * follow their own upgrade type through Follow, while the level text listens to its button and to
 * the experience bar only while it is enabled.
 */
#include "progression/upgrades/UpgradeButtonParts.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"

namespace {

/// Runs `refresh` now and after every raise of that upgrade.
void Follow(Ref<Object> owner, UpgradeType type, const Action& refresh) {
    refresh();
    // Each call adds a subscription, so the parts rely on the button to initialise them once. The
    // lambda copies refresh, which outlives this call.
    TarvoUpgradeManager::OnUpgrade.Add(owner, [=](UpgradeType raised) {
        if (raised == type) refresh();
    });
}

}  // namespace

void UITarvoUpgradeButtonBar::Initialize() {
    Follow(this, type, [this] { Refresh(); });
}

void UITarvoUpgradeButtonBar::Refresh() {
    // With an interval of 5 and a power of 12, the remainder 2 gives 0.4 of the way from fillMin
    // to fillMax; at 15 the bar is back at fillMin. The interval must not be 0.
    barFill->fillAmount = Lerp(fillMin, fillMax, Repeat(TarvoUpgradeManager::GetPower(type), barFillInterval) / barFillInterval);
}

void UITarvoUpgradeIcon::Initialize() {
    Follow(this, type, [this] { Refresh(); });
}

void UITarvoUpgradeIcon::Refresh() {
    // With an interval of 5 and a power of 12 the index is 2. Negative values become 0 before the
    // cast to size_t, which would make them huge.
    const int index = std::max(FloorToInt(TarvoUpgradeManager::GetPower(type) / barFillInterval), 0);
    // Powers beyond the list keep the last sprite. The list needs at least one entry, or at
    // throws.
    icon->sprite = iconSprites.at(std::min(size_t(index), iconSprites.size() - 1));
}

void UiTarvoUpgradeReminderIndicator::PlayReminderAnimation() {
    // Repeated refreshes leave a running wiggle alone; OnDisable clears the flag so that it can
    // start anew.
    if (std::exchange(playReminder, true)) return;
    TweenSequence wiggle(this);
    wiggle.Append(tween::LocalRotate(reminderIndicator, Vec3(0, 0, 30), 0.1f));
    // This swing covers 60 degrees, twice the first one, so twice the time keeps the speed even.
    wiggle.Append(tween::LocalRotate(reminderIndicator, Vec3(0, 0, -30), 0.2f));
    // The scale tween lasts 1 second and the joined rotation 0.1, which leaves about 0.9 seconds
    // of rest before the next loop.
    wiggle.Append(tween::Scale(reminderIndicator, 1.f, 1)).Join(tween::LocalRotate(reminderIndicator, Vec3(0), 0.1f));
    remindSequence = wiggle.SetLoops(Tween::Forever).SetId(willKillTween ? "killable" : "dontkill");
}

void UiTarvoUpgradeReminderIndicator::OnDisable() {
    playReminder = false;
    remindSequence.Kill();
    Owner().SetLocalRotation(NoRotation);
}

void TarvoUpgradeAddArmText::OnEnable() {
    addArmButton->ButtonRefreshed.Add(this, &TarvoUpgradeAddArmText::OnButtonRefreshed);
    ArmExperienceBar::ExperienceChanged.Add(this, &TarvoUpgradeAddArmText::UpdateTexts);
}

void TarvoUpgradeAddArmText::OnDisable() {
    // The button may already be gone when this text is disabled, hence the check.
    if (addArmButton) addArmButton->ButtonRefreshed.Remove(this);
    ArmExperienceBar::ExperienceChanged.Remove(this);
}

void TarvoUpgradeAddArmText::OnButtonRefreshed(bool isOn) {
    for (Ref<Text> label : armTexts) label->Owner().SetActive(isOn);
    UpdateTexts();
}

void TarvoUpgradeAddArmText::UpdateTexts() {
    for (Ref<Text> label : armTexts) label->SetText(fmt::format("Lvl {0}", ArmExperienceBar::CurrentLevel()));
}
