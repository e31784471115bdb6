/*
 * Varies roadside scenery at random: a group hides some of its props and shifts, turns and scales
 * the rest when it starts, while a palm is turned and sunk each time it is enabled.
 */
#include "game/environment/RoadsideProps.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

namespace {

void SetWorldY(GameObject& object, float y) { object.SetPosition({object.Position().x, y, object.Position().z}); }

void Scatter(GameObject& prop) {
    constexpr int HiddenPercent = 50;
    if (Random::Range(0, 100) < HiddenPercent) {
        prop.SetActive(false);
        return;
    }
    // The sign follows the prop's side: negative x gives a negative shift.
    prop.Translate(vec::Right * Sign(prop.Position().x) * Random::Range(0.f, 5.f));
    float turn = Random::Range(15.f, 100.f);
    prop.SetRotation(AngleAxis(Random::Range(0, 2) == 1 ? turn : -turn, vec::Up));
    prop.SetLocalScale(prop.LocalScale().x * Random::Range(0.6f, 1.5f));
}

}  // namespace

bool RoadEnvironment::ContainsRoadType(RoadTypes roadType) const { return std::ranges::count(roadTypes, roadType) > 0; }

void RoadEnvironment::Start() {
    if (!canRandom) return;
    for (Ref<GameObject> prop : environmentItems) Scatter(*prop);
}

void EnvPalmController::OnEnable() {
    Owner().SetRotation(AngleAxis(Random::Range(0.f, 150.f), vec::Up));
    SetWorldY(Owner(), Random::Range(-3.f, 0.f));
    // Comes after the palm has sunk, since a base that is its child would sink with it.
    SetWorldY(*palmUnder, 0);
}
