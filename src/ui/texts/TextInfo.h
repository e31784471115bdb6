#pragma once

#include <optional>
#include <string>

#include "framework/pool/PoolableObject.h"
#include "platform/core/Color.h"

class Text;

/// A pooled world text that rises above something, travels with it, and fades.
class TextInfo : public PoolableObject {
public:
    float upMovementAmount = 1;
    float upMovementTime = 0.5f;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.3f;
    Color defaultTextColor = Color::White;
    Ref<Text> text;

    /// It stays for `textWaitTime` seconds after its rise.
    static Ref<TextInfo> InfoAt(Vec3 position, std::string text, Ref<GameObject> parent, std::optional<Color> color = {},
                                float scaleMultiplier = 1, float textWaitTime = 0.25f);

private:
    void CleanUp() override;
    Routine Show(float textWaitTime);
};
