/*
 * Gives a pad its shared material and passes its effect on to the player.
 */
#include "game/boosters/Booster.h"

#include "game/boosters/BoosterMaterialHandler.h"
#include "platform/render/Renderer.h"
#include "player/Player.h"

void Booster::Start() {
    // Done in Start because the handler swaps in its clones in Awake.
    const BoosterMaterialHandler& materials = *BoosterMaterialHandler::Instance();
    // Slime pads get the green material too.
    rend->SetSharedMaterial(BoosterTypes == BoosterType::SpeedDown ? materials.BoosterMaterialRed()
                                                                   : materials.BoosterMaterialGreen());
}

void Booster::ActivateBooster() {
    switch (BoosterTypes) {
        case BoosterType::SpeedUp: return Player::Instance()->SpeedUp(this);
        case BoosterType::SpeedDown: return Player::Instance()->SpeedDown(this);
        case BoosterType::Slime: return Player::Instance()->SpeedDownWithSlimeEffect(this);
    }
}
