/*
 * Shows the chosen body model and copies the body's local height to the limbs' parent on every
 * update.
 */
#include "player/mini/MiniBodyManager.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "player/body/BodyModel.h"

void MiniBodyPart::Init(int modelId) {
    body::ShowOnly(models, modelId);
    Owner().SetActive(true);
}

void MiniBodyPart::ScaleEffect(float delay) { body::Pulse(Owner(), delay); }

void MiniBodyPart::Update() { ChangeLocalY(limbsParent, Owner().LocalPosition().y); }
