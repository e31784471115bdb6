/*
 * Offers the staging notes as inspector fields; each of the two level lists appears only while its
 * override is on, and hiding it keeps the chosen value.
 */
#include "devtools/record/CaptureSettings.h"

#include "platform/overlay/Inspector.h"

void AdManager::Inspect(Inspector& inspector) {
    const std::vector<std::string_view> levels(LimbTypeNames.begin(), LimbTypeNames.end());
    inspector.Field("IsJoystickControl", IsJoystickControl);
    inspector.Field("IsTopDownCamera", IsTopDownCamera);
    inspector.Field("JoystickForwardMovementMultiplier", JoystickForwardMovementMultiplier);
    inspector.Field("IsScalingUpActive", IsScalingUpActive);
    inspector.Field("OverrideNewLegs", OverrideNewLegs);
    if (OverrideNewLegs) inspector.Enum("NewLegType", NewLegType, levels);
    inspector.Field("OverrideArmGateType", OverrideArmGateType);
    if (OverrideArmGateType) inspector.Enum("NewArmGateType", NewArmGateType, levels);
}
