#pragma once

#include "ui/widgets/UiElement.h"

class Text;

/// Shows the number of the level as it is when this is enabled.
class UiLevelUpdater : public UiElement {
public:
    Ref<Text> levelText;
    bool addLevelText = true;

private:
    void OnEnable() override;
};
