/*
 * Scrolls clones of both materials by one shared offset, so the originals stay unchanged and the
 * two move in step.
 */
#include "game/boosters/BoosterMaterialHandler.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"

void BoosterMaterialHandler::Awake() {
    MonoSingleton::Awake();
    greenMaterial = greenMaterial->Clone();
    redMaterial = redMaterial->Clone();
}

void BoosterMaterialHandler::Start() { offset = greenMaterial->GetTextureOffset(detailTexName); }

void BoosterMaterialHandler::Update() {
    // Wrapped at 1, a whole texture length, to keep the offset small.
    offset.y = Repeat(offset.y - Time::Delta() * scrollSpeed, 1);
    greenMaterial->SetTextureOffset(detailTexName, offset);
    redMaterial->SetTextureOffset(detailTexName, offset);
}
