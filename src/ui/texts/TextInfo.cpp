/*
 * Hands out a pooled text under the given parent and returns it, or null when the pool gives none.
 * Show fades it in during the rise, waits, fades it out and deactivates it. CleanUp kills the
 * tweens on the object and the label.
 */
#include "ui/texts/TextInfo.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"

Ref<TextInfo> TextInfo::InfoAt(Vec3 position, std::string text, Ref<GameObject> parent, std::optional<Color> color,
                               float scaleMultiplier, float textWaitTime) {
    const Ref<TextInfo> info = ObjectPooler::GetPooledObject<TextInfo>();
    if (!info) return nullptr;
    info->Owner().SetPosition(position).SetLocalScale(scaleMultiplier).SetParent(parent);
    info->text->SetText(std::move(text));
    info->text->color = color.value_or(info->defaultTextColor);
    info->StartRoutine(info->Show(textWaitTime));
    return info;
}

void TextInfo::CleanUp() {
    tween::Kill(Owner());
    tween::Kill(text);
}

Routine TextInfo::Show(float textWaitTime) {
    // Takes the label's alpha as the goal and sets it to 0 in one step: 0.8 fades from 0 to 0.8.
    // InfoAt must therefore set the colour before it starts this.
    tween::Fade(text, std::exchange(text->color.a, 0.f), fadeInTime).SetEase(Ease::Linear);
    co_await tween::MoveY(Owner(), upMovementAmount, upMovementTime).SetRelative().SetEase(Ease::OutQuad);
    co_await Seconds(textWaitTime);
    co_await tween::Fade(text, 0, fadeOutTime);
    Deactivate();
}
