#pragma once

#include <string>

#include "framework/pool/PoolableObject.h"
#include "platform/tween/Tween.h"

class Text;

/// A pooled world text that pops up, drifts and fades.
class TarvoFloatingText : public PoolableObject {
public:
    Ref<Text> text;
    /// The least and the most that it drifts.
    Vec2 moveAmount{1, 1};
    Vec3 moveDirection = vec::Up;
    /// How far from its point it may appear, on each axis.
    Vec3 appearDistortion;
    Ease moveEase = Ease::OutQuad;
    float moveTime = 0.5f;
    float fadeTime = 0.5f;

    static void TextAt(Vec3 position, std::string text, Color color = Color::White);
    /// A coin and the rounded amount, with a plus sign for a gain.
    static void CurrencyTextAt(Vec3 position, float amount);

private:
    void CleanUp() override;
    Routine Show();
};
