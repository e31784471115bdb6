/*
 * Draws small scenes into pictures and compares single pixels with the colours that the scene
 * should give. The Drawing fixture sets up a black background, a camera ten units in front of the
 * origin and a card two units wide; tests place cards with AddCard, call picture::Take and look up
 * world points with ExpectColor. That lookup goes through the camera's current mapping, so the
 * screen must still have the size the picture was taken with. The Samples test at the end loads
 * each registered sample and checks that its picture is not plain.
 */
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/PostProcessing.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "samples/Sample.h"
#include "support/EngineTest.h"

namespace {

/// Covers the screen in green, clipped to its bottom left corner.
class CornerLayer : public ScreenLayer {
    void Submit(RenderQueue& queue) override {
        // Larger than the screen on purpose: the clip rectangle alone has to cut the quad down to
        // 20 by 20 pixels.
        const StreamVertex quad[] = {{{0, 0, 0}}, {{0, 999, 0}}, {{999, 999, 0}}, {{999, 0, 0}}};
        material->SetMainColor(Color::Green);
        queue.DrawQuads(quad, *material, {.clip = Rect{{0, 0}, {20, 20}}});
    }

    // Held by the layer, because the queue is handed a reference to it.
    std::shared_ptr<Material> material = Material::Sprites();
};

class Drawing : public EngineTest {
protected:
    Drawing() {
        Screen::SetSize(120, 160);
        // Set to white so that the sky does not colour what the tests compare.
        RenderSettings::Get().zenithTint = Color::White;
        camera = GameObject::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
        camera->backgroundColor = Color::Black;
    }

    MeshRenderer& AddCard(Vec3 position, std::shared_ptr<Material> material) {
        return AddMesh(GameObject::Create("Card").SetPosition(position), card, std::move(material));
    }

    void ExpectColor(const Texture& picture, Vec3 world, Color expected) {
        // Maps the world point to a pixel, so a test names places in the scene and need not know
        // the projection.
        Vec3 pixel = camera->WorldToScreenPoint(world);
        Color found = picture.Pixel(int(pixel.x), int(pixel.y));
        // Compares red, green and blue as one distance and leaves alpha out. The tolerance of 0.03
        // is about 8 steps of 255.
        EXPECT_LT(Length(Vec3((found - expected).ToVec4())), 0.03f)
            << "at " << world.x << ", " << world.y << ": " << found.r << " " << found.g << " " << found.b;
    }

    Ref<Camera> camera;
    // Spans -1 to 1 around its object's position in x and y.
    std::shared_ptr<Mesh> card = CachedMesh("Card", [](MeshBuilder& m) { m.Quad({2, 2}); });
};

TEST_F(Drawing, ThingsShowWhereTheCameraMapsThemInDepthOrder) {
    // The translucent card is added first but stands nearest, so it must be drawn after the red
    // one: half blue over red gives 0.5, 0, 0.5. The green card behind stays hidden.
    AddCard({2, 3, -1}, Material::Unlit(Color::Blue.WithAlpha(0.5f)));
    AddCard({2, 3, 0}, Material::Unlit(Color::Red));
    AddCard({2, 3, 1}, Material::Unlit(Color::Green));
    // Turned by 180 degrees it shows its back, which is not drawn, so the background stays black.
    AddCard({-2, 3, 0}, Material::Unlit()).Owner().SetLocalEuler({0, 180, 0});
    // A negative scale flips the winding of the triangles, and the card must still count as facing
    // the camera.
    AddCard({-2, -3, 0}, Material::Unlit(Color::Green)).Owner().SetLocalScale({-1, 1, 1});
    for (AntiAliasing mode : {AntiAliasing::Off, AntiAliasing::EdgeFilter, AntiAliasing::Multisample}) {
        Texture picture = picture::Take(mode);
        ExpectColor(picture, {2, 3, 0}, {0.5f, 0, 0.5f});
        ExpectColor(picture, {-2, 3, 0}, Color::Black);
        ExpectColor(picture, {-2, -3, 0}, Color::Green);
    }
}

TEST_F(Drawing, AShaderIncludesOnlyFilesOfItsOwnFolder) {
    namespace fs = std::filesystem;
    const TempDir assets;
    fs::copy(Assets::Path("shaders"), assets.Path() / "shaders");
    fs::create_directory(assets.Path() / "outside");
    // The copy outside is a valid file, so an include can fail just because of where it points,
    // not because nothing is there.
    fs::copy_file(assets.Path() / "shaders" / "surface.glsl", assets.Path() / "outside" / "surface.glsl");
    // Read before the new application below takes the temporary folder as its assets.
    std::string unlit = Assets::ReadText("shaders/unlit.glsl");
    ApplicationOptions options = DefaultOptions();
    options.assetsDir = assets.Path();
    NewApplication(options);
    Screen::SetSize(120, 160);
    // The fixture's camera went with the old application, so the new one needs its own.
    GameObject::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();

    // Each would compile, if it could reach the file outside.
    const std::pair<std::string, std::string> shaders[] = {{"climbing", "../outside/surface.glsl"},
                                                           {"rooted", (assets.Path() / "outside" / "surface.glsl").string()}};
    // The second include is an absolute path. Joining a folder and an absolute path with the
    // filesystem's slash operator yields the absolute path alone, so a plain join would let it
    // out.
    for (const auto& [shader, include] : shaders) {
        std::string text = unlit;
        text.replace(text.find("surface.glsl"), std::string_view("surface.glsl").size(), include);
        std::ofstream(assets.Path() / "shaders" / (shader + ".glsl")) << text;
        GameObject& card = AddCard(vec::Zero, std::make_shared<Material>(shader)).Owner();
        try {
            // The shader is compiled on drawing, so the error is expected here and not from the
            // Material above.
            picture::Take();
            ADD_FAILURE() << include << " was included";
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("shaders/" + shader + ".glsl: line 3: ")) << error.what();
        }
        // Without this the next picture would fail on the previous shader again.
        DestroyNow(card);
    }
}

TEST_F(Drawing, FogCutOffAndOwnMaterials) {
    // Depth counts from the camera at z = -10: cards at z = 0 are 10 away and get no fog, the one
    // at z = 5 is 15 away and gets half, so red turns to 0.5, 0, 0.5.
    RenderSettings::Get().fogStart = 10;
    RenderSettings::Get().fogEnd = 20;
    RenderSettings::Get().fogColor = Color::Blue;
    auto shared = Material::Unlit(Color::Red);
    AddCard({3, 4, 5}, shared);
    // OwnMaterial has to give this renderer a separate copy. The green would otherwise show on the
    // fogged card too, which shares the red material.
    AddCard({-2, 3, 0}, shared).OwnMaterial()->SetColor("_EmissionColor", Color::Green);

    auto cut = Material::Unlit();
    // Alpha rises from 0 at the bottom to 1 at the top. The card spans y from -4 to -2, so at -2.5
    // alpha is 0.75 and passes the cut-off, and at -3.5 it is 0.25 and is dropped. What passes is
    // drawn in full white, not blended.
    cut->SetMainTexture(Texture::Generate(8, 8, [](Vec2 uv) { return Color::White.WithAlpha(uv.y); }));
    cut->SetFloat("_Cutoff", 0.5f);
    AddCard({0, -3, 0}, cut);

    Texture picture = picture::Take();
    ExpectColor(picture, {3, 4, 5}, {0.5f, 0, 0.5f});
    ExpectColor(picture, {-2, 3, 0}, {1, 1, 0});
    ExpectColor(picture, {0, -2.5f, 0}, Color::White);
    ExpectColor(picture, {0, -3.5f, 0}, Color::Black);
}

TEST_F(Drawing, LikeThingsShareACallAndUnseenOnesCostNothing) {
    auto material = Material::Unlit();
    // The frame itself has a cost, so the counts below are taken as differences from an empty
    // scene.
    DrawStats empty = picture::DrawFrame(AntiAliasing::Off);
    for (int i = 0; i < 20; ++i) {
        MeshRenderer& seen = AddCard({0, 0, float(i)}, material);
        seen.tint = Color::Red;
        AddShadow(seen.Owner(), {1, 1});
        AddCard({500, 0, float(i)}, material);
    }
    DrawStats stats = picture::DrawFrame(AntiAliasing::Off);
    // One call for the 20 cards in view and one for their 20 shadows. These 40 quads make 80
    // triangles; the 20 cards at x = 500 add nothing.
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 2);
    EXPECT_EQ(stats.triangles - empty.triangles, 80);
    ExpectColor(picture::Take(), {0, 0.5f, 0}, Color::Red);
}

TEST_F(Drawing, EachSkinOfABatchFollowsItsOwnBones) {
    // Bound to bone 99, the last of the 100 that each skin gets, so bones cut short or read from
    // another skin would misplace the quad.
    auto mesh = CachedMesh("Skin", [](MeshBuilder& m) { m.Quad({1, 1}).Bone(99); });
    auto material = Material::Unlit();
    // More bones than one call holds.
    for (int i = 0; i < 5; ++i) {
        auto& skin = GameObject::Create("Skin").Add<SkinnedMeshRenderer>();
        std::vector<Ref<GameObject>> bones;
        while (bones.size() < 100) bones.push_back(skin.Owner().CreateChild("Bone"));
        skin.mesh = mesh;
        skin.SetSharedMaterial(material);
        skin.SetBones(bones);
        // Moves one bone and not the object, to heights -4, -2, 0, 2 and 4.
        bones.back()->SetPosition(Vec3(2, 2 * i - 4, 0));
    }
    Texture picture = picture::Take();
    for (int i = 0; i < 5; ++i) ExpectColor(picture, Vec3(2, 2 * i - 4, 0), Color::White);
    // Black here shows that no quad was left at its object's own position.
    ExpectColor(picture, vec::Zero, Color::Black);
}

TEST_F(Drawing, ChangedMeshesAndScreensAreDrawnAnew) {
    AddCard(vec::Zero, Material::Unlit());
    // This first picture puts the old mesh and screen size to use; without it the changes below
    // would have nothing outdated to replace.
    picture::Take();
    card->SetPositions(std::vector<Vec3>{{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});
    Screen::SetSize(200, 100);
    Texture picture = picture::Take();
    EXPECT_EQ(picture.Size(), Vec2(200, 100));
    ExpectColor(picture, {2, 2, 0}, Color::White);
    ExpectColor(picture, vec::Zero, Color::Black);
}

TEST_F(Drawing, ScreenLayersLieOverTheVignetteAndKeepTheirRenderers) {
    auto& volume = camera->Owner().Add<PostProcessVolume>();
    volume.vignette = std::make_shared<Vignette>(Vignette{Color::Red, 1});
    volume.weight = 0.5f;
    // The layer sits on the same object as the white card, which takes the card's renderer out of
    // the camera's picture. That is why the centre is expected to be black.
    AddCard(vec::Zero, Material::Unlit()).Owner().Add<CornerLayer>();

    Texture picture = picture::Take();
    // The vignette reaches this corner as well, so pure green shows that the layer was drawn after
    // it. In the opposite corner red at weight 0.5 over black gives 0.5.
    EXPECT_EQ(picture.Pixel(0, 0), Color::Green);
    EXPECT_NEAR(picture.Pixel(119, 159).r, 0.5f, 0.02f);
    ExpectColor(picture, vec::Zero, Color::Black);
}

TEST_F(Drawing, AReplacementShaderDrawsTaggedMaterialsIntoATexture) {
    AddCard({0, 2, 0}, Material::Unlit(Color::Red));
    AddCard({0, -2, 0}, Material::Glass(Color::Red));
    Camera& twin = camera->Owner().CreateChild("Twin").Add<Camera>();
    twin.CopyFrom(*camera);
    twin.targetTexture = std::make_shared<RenderTexture>(120, 160);
    // The twin draws with this shader just those materials whose tag matches. The red card has
    // such a match and the glass one does not.
    twin.SetReplacementShader("normals", "RenderType");

    ExpectColor(picture::Take(), {0, 2, 0}, Color::Red);
    Texture normals = twin.targetTexture->ReadPixels();
    // The card faces the camera, so its normal is 0, 0, -1, which halving and adding 0.5 turns
    // into 0.5, 0.5, 0.
    ExpectColor(normals, {0, 2, 0}, {0.5f, 0.5f, 0});
    ExpectColor(normals, {0, -2, 0}, Color::Black);
}

TEST_F(Drawing, APictureSurvivesItsFile) {
    AddCard({0, 3, 0}, Material::Unlit(Color::Red));
    TempDir folder;
    // The folder "new" does not exist yet, so saving has to create it.
    picture::Save(folder.Path() / "new/shot.png");
    auto loaded = Texture::LoadPng(folder.Path() / "new/shot.png");
    // Byte for byte, which needs both a lossless file and a second picture equal to the first.
    EXPECT_TRUE(std::ranges::equal(loaded->Bytes(), picture::Take().Bytes()));
    EXPECT_THROW(Texture::LoadPng(folder.Path() / "none.png"), std::runtime_error);
}

TEST_F(Drawing, TexturesOnTheDeviceGiveTheSameTexelsAndKeepTheirEdits) {
    auto painted = Texture::Generate(4, 4, [](Vec2 uv) { return uv.x < 0.5f ? Color::Red.WithAlpha(0.5f) : Color::Green; });
    // Red at alpha 0.5 becomes 0.5 in the stored colour, which is the value read back below.
    painted->PremultiplyAlpha();
    auto edited = std::make_shared<Texture>(2, 2);
    edited->SetPixel(0, 0, Color::Blue);
    for (const auto& texture : {painted, edited}) {
        auto material = Material::Unlit();
        material->SetMainTexture(texture);
        AddCard({0, 0, 0}, material);
    }
    // Drawing sends both textures to the device. Reading them afterwards must still give the
    // edited texels, and zeros where nothing was set.
    picture::Take();

    EXPECT_NEAR(painted->Pixel(0, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(painted->Pixel(3, 3), Color::Green);
    EXPECT_EQ(edited->Pixel(0, 0), Color::Blue);
    EXPECT_EQ(edited->Pixel(1, 1), Color(0, 0, 0, 0));
}

using Samples = EngineTest;

TEST_F(Samples, EachDrawsAPictureWithoutErrors) {
    for (const auto& [name, sample] : Sample::All()) {
        // A new application for each sample, so that nothing is carried over from the one before.
        NewApplication({.screenWidth = 135, .screenHeight = 240});
        Sample::Load(name);
        RunSeconds(1);
        Texture picture = picture::Take();
        // A blank or evenly filled picture holds few different reds, so more than 20 stand for a
        // scene that was really drawn.
        std::set<float> reds;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) reds.insert(picture.Pixel(x, y).r);
        EXPECT_GT(reds.size(), 20u) << name;
    }
}

}  // namespace
