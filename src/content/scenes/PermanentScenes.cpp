/*
 * Builds the scene of managers: settings first, then the pool, input and time, then the services,
 * progression, shop, offers and bonus levels. `PooledTemplates` gathers templates from several
 * content modules into the one list that the pool receives.
 */
#include "content/currency/Progression.h"
#include "content/flow/FlowContent.h"
#include "content/humans/Weapons.h"
#include "content/interface/Screens.h"
#include "content/offers/Offers.h"
#include "content/parts/Parts.h"
#include "content/scenes/Scenes.h"
#include "content/services/Services.h"
#include "content/shop/Shop.h"
#include "framework/TimeManager.h"
#include "framework/input/InputManager.h"
#include "framework/pool/ObjectPooler.h"
#include "game/capsules/EffectWaterLeak.h"
#include "game/shooters/HumanShooterBullet.h"

namespace content {
namespace {

/// Everything that the pool can hand out.
std::vector<Template<PoolableObject>> PooledTemplates() {
    std::vector<Template<PoolableObject>> items;
    // Sounds
    items.push_back(SoundObjectTemplate());

    // Bullets and leaks
    items.push_back(BulletTemplate());
    items.push_back(WaterLeakTemplate());

    // These two sources yield several templates each, and every one is copied into the list.
    for (const Template<PoolableObject>& item : FloatingTextTemplates()) items.push_back(item);

    for (const Template<PoolableObject>& item : CurrencyTemplates()) items.push_back(item);

    return items;
}

}  // namespace

void BuildManagersScene(Scene& scene) {
    AddSettings(scene);
    // The right side of an assignment is evaluated first, so the whole list is complete before the
    // pooler's object is created. A new kind of pooled object needs an entry in `PooledTemplates`.
    scene.CreateObject("ObjectPooler").Add<ObjectPooler>().ItemsToPool = PooledTemplates();
    scene.CreateObject("InputManager").Add<InputManager>();
    scene.CreateObject("TimeManager").Add<TimeManager>();

    // Sound, feedback, facades and notifications
    AddServices(scene);

    AddProgression(scene);

    // Shop and offers
    AddShopManager(scene);
    AddOfferManager(scene);

    AddBonusLevelManager(scene);
}

}  // namespace content
