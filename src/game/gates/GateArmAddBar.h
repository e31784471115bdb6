#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class Image;
struct Sprite;

/// One arm that an arm gate is hatching: it shows the level, and fills with eggs.
class GateArmAddBar : public Component {
public:
    Ref<Image> bgImage, fillImage;
    /// One for each level, from 0.
    std::vector<std::shared_ptr<Sprite>> bgSprites, fillSprites;

    void SetLevel(int level);
    void SetFillAmount(float fillAmount, float time);
    void Activate();
    void Deactivate();

private:
    int currentLevel = 0;
};
