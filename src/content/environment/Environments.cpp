#include "content/environment/Environments.h"

#include "game/environment/EnvironmentManager.h"
#include "game/environment/FogManager.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace content {

void AddEnvironments(Scene& scene) {
    scene.CreateObject("FogManager").Add<FogManager>();
    auto build = [](GameObject& root) {
        auto& environment = root.Add<Environment>();
        environment.backgroundColor = Color::Hex(0xFFEBC8);
        environment.zenithTint = {0.4f, 0.8f, 1.3f};
        environment.roadMaterial = Material::Matte(Color::Hex(0x77748F));
        environment.leftParent = root.CreateChild("Left");
        environment.rightParent = root.CreateChild("Right");
        auto ground = [](MeshBuilder& m) { m.Plane({1000, 4000}).Move(0, -0.6f, 1000).Paint(Color::Hex(0xF0C27B)); };
        AddMesh(root, CachedMesh("DesertGround", ground), Material::StandardMatte());
    };
    scene.CreateObject("EnvironmentManager").Add<EnvironmentManager>().environmentTemplates = {
        {EnvironmentType::Empty, {"Desert", build}}};
}

}  // namespace content
