#include "ui/settings/AnimatedToggle.h"

#include "platform/tween/Tween.h"

void AnimatedToggle::OnToggleClick() {
    IsOn = !IsOn;
    UpdateToggle(false);
    OnToggle.Raise(IsOn);
}

void AnimatedToggle::UpdateToggle(bool isInstant) {
    const std::string id = fmt::format("{}toggleAnim", Owner().InstanceId());
    tween::KillId(id);
    for (Ref<GameObject> part : {knob, mask}) {
        // In the part's own frame, since the panel may slide while the knob does.
        const Vec3 target = part->Parent()->InverseTransformPoint((IsOn ? onPosition : offPosition)->Position());
        if (isInstant)
            part->SetLocalPosition(target);
        else
            tween::LocalMove(part, target, 0.25f).SetEase(Ease::InOutQuint).SetId(id);
    }
}
