/*
 * Fills the popup with an alien's image and name, which the popup manager does before queueing it.
 */
#include "ui/popups/UiPopUpCollectable.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/collectables/CollectableData.h"

void UiPopUpCollectable::SetCollectable(const CollectableData& collectableData) {
    alienImage->sprite = collectableData.AlienSprite;
    alienText->SetText(collectableData.AlienName);
}
