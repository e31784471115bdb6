/*
 * Both answers come from walking from the object itself up to the root on each call; nothing is
 * cached, so a change to a group counts at once.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/scene/GameObject.h"

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* node = &object; node; node = node->Parent())
        if (const CanvasGroup* group = node->GetComponent<CanvasGroup>()) alpha *= Clamp01(group->alpha);
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* node = &object; node; node = node->Parent())
        if (const CanvasGroup* group = node->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}
