#include "content/scenes/Scenes.h"

#include "content/alien/Limbs.h"
#include "content/chapters/Chapters.h"
#include "content/collectables/Collectables.h"
#include "content/currency/Progression.h"
#include "content/devscenes/DevScenes.h"
#include "content/flow/Tuning.h"
#include "content/offers/Offers.h"
#include "content/parts/PartTuning.h"
#include "content/shop/Shop.h"
#include "game/flow/GameManager.h"

namespace content {

void RegisterScenes() {
    // Read now, so that a bad asset stops the start and not a level.
    LoadTuning();
    LoadProgressionTuning();
    PartTuning::Get();
    LimbCatalogue();
    CheckShopTuning();
    CheckOfferTuning();
    CheckCollectables();
    CheckChapters();

    // The logo leads to the scene that is registered after it.
    Scenes::Register(LogoSceneName, BuildLogoScene);
    Scenes::Register(LoaderSceneName, BuildLoaderScene);
    Scenes::Register(ManagersSceneName, BuildManagersScene);
    Scenes::Register(InterfaceSceneName, BuildInterfaceScene);
    Scenes::Register(std::string(GameManager::GameSceneName), BuildGameScene);
    RegisterDevScenes();
}

void StartGame() { Scenes::Load(LogoSceneName); }

void StartGameAtLoader() { Scenes::Load(LoaderSceneName); }

}  // namespace content
