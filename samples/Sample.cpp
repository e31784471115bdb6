/*
 * Keeps the samples by name and turns one into a scene on request, and provides the camera and
 * floor that they share. Sample objects enter themselves in the registry as they are constructed,
 * before main starts, and Load later hands the chosen build function to Scenes.
 */
#include "samples/Sample.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The map is created at its first use. Samples are globals in several source files, whose order of
// construction is not fixed, so a global map might not exist yet when the first sample registers.
std::map<std::string, const Sample*>& Registry() {
    static std::map<std::string, const Sample*> samples;
    return samples;
}

}  // namespace

Sample::Sample(std::string name, std::string description, std::function<void(Scene&)> build)
    : description(std::move(description)), build(std::move(build)) {
    // Stores the object's address, so a Sample has to stay in place while the registry is in use.
    // A second sample of the same name replaces the first.
    Registry()[std::move(name)] = this;
}

const std::map<std::string, const Sample*>& Sample::All() { return Registry(); }

void Sample::Load(const std::string& name) {
    auto found = All().find(name);
    if (found == All().end()) throw std::invalid_argument(fmt::format("There is no sample \"{}\"", name));
    std::vector<std::string> registered = Scenes::RegisteredNames();
    // A sample loaded before is already registered, and is then just loaded again.
    if (std::ranges::find(registered, name) == registered.end()) Scenes::Register(name, found->second->build);
    Scenes::Load(name);
}

Camera& AddSampleCamera(Scene& scene, Vec3 position, Vec3 lookAt) {
    return scene.CreateObject("Camera", position).LookAt(lookAt).Add<Camera>();
}

void AddSampleGround(Scene& scene) {
    auto mesh = CachedMesh("SampleGround", [](MeshBuilder& m) {
        constexpr int Reach = 16;
        // Tiles are 2 wide with centres at odd coordinates, from -31 to 31, so the floor spans -32
        // to 32. A negative odd sum leaves -1, which still counts as true and keeps the pattern
        // regular across zero.
        for (int x = -Reach; x < Reach; ++x)
            for (int z = -Reach; z < Reach; ++z)
                m.Plane({2, 2}).Move(Vec3(2 * x + 1, 0, 2 * z + 1)).Paint(Color::Hex((x + z) % 2 ? 0xC4CCDE : 0xD3DAE8));
    });
    AddMesh(scene.CreateObject("Ground"), mesh, Material::StandardMatte());
}
