#pragma once

#include "content/ui/Kit.h"

class ArmExperienceBar;
class UiTarvoUpgradePanel;

namespace content {

/// The add-arm and add-slot buttons, side by side.
UiTarvoUpgradePanel& AddUpgradePanel(GameObject& parent, kit::Place place);
ArmExperienceBar& AddExperienceBar(GameObject& parent, kit::Place place);

}  // namespace content
