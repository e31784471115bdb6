/*
 * Starts the real game in many screen shapes and checks, from projected rectangles and bone
 * positions, that the interface keeps clear of the mat, the limbs and its own other parts. Each
 * case builds a new application, sets the screen size, starts a level with a prepared save and
 * lets it run; only then do the helpers read the live scene. They return named boxes or points in
 * screen pixels, with y growing upwards, and keep nothing between calls. The tests compare these
 * with Overlap, CoversMat and a limb margin, after asserting counts so that an empty list cannot
 * pass for a clear layout.
 */
#include <fmt/format.h>

#include <thread>

#include "framework/TKPlayerPrefs.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/limbs/LimbBase.h"
#include "player/limbs/LimbVisualController.h"
#include "player/mini/MiniPlayer.h"
#include "player/mini/MiniPlayerManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/EventAreaButtons.h"
#include "progression/merge/LimbSlot.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"
#include "progression/upgrades/UiTarvoUpgradePanel.h"
#include "services/offers/TarvoIap.h"
#include "support/GameTest.h"
#include "support/Unchangeable.h"
#include "ui/hud/UiSaveNotice.h"

namespace {

// The name goes into the failure messages, and the mini alien test also uses it to leave out the
// slots.
struct Box {
    std::string name;
    Rect rect;
};

// The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 100 and
// one beginning at x = 100 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The merge area in the real game, measured on the screen.
class MergeLayoutTest : public GameTest {
protected:
    // In world units, since it scales a direction added to the mat's position; LimbRadius below is
    // in screen pixels.
    static constexpr float MatRadius = 3.75f;
    /// Half the thickness of a tentacle, at the least, on the screen.
    static constexpr float LimbRadius = 6;

    /// The screen shapes, with the shortest and the longest body, with and without the banner, in the main menu and in the
    /// merge area: `check` runs in each, and is told which it is.
    static void ForEachShape(const std::function<void(Vec2 size, bool longest, bool noAds, bool inMenu)>& check) {
        // Two places, four sizes, two bodies and two banner states make 32 runs of `check`, each
        // of which starts its own game.
        for (bool inMenu : {true, false})
            for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960), Vec2(1080, 1920)})
                for (bool longest : {false, true})
                    for (bool noAds : {false, true}) check(size, longest, noAds, inMenu);
    }

    // The banner and the menu are named only when present, so a long body without the banner in
    // the merge area gives just the size and ", longest".
    static std::string ShapeName(Vec2 size, bool longest, bool noAds, bool inMenu) {
        return fmt::format("{}x{}{}{}{}", size.x, size.y, longest ? ", longest" : ", shortest", noAds ? "" : ", with the banner",
                           inMenu ? ", in the main menu" : "");
    }

    /// A player with both status badges, who has the banner unless `noAds`: in the merge area, or in the main menu before it
    /// if `inMenu`.
    void StartInMergeArea(Vec2 size, bool longest, bool noAds, bool inMenu) {
        // The order matters: the size is set on the new application and before the level starts,
        // so the game starts in the shape under test instead of being resized later.
        NewApplication();
        Screen::SetSize(int(size.x), int(size.y));
        std::vector<int> arms = {1}, legs = {1};
        // Both assignments hang on the `if`, joined by the comma: twenty limbs in place of two.
        if (longest) arms = std::vector<int>(16, 3), legs = std::vector<int>(4, 2);
        StartGame({.level = 8, .arms = arms, .legs = legs, .prepare = [noAds] {
                       TarvoIap::SetIsPermaMiniAlienActive(true);
                       SaveData::SetMoneyLoopMultiplier(1);
                       TKPlayerPrefs::SetBool("NoAds", noAds);
                   }});
        // StartGame leaves the player in the main menu, so the merge area takes this further step.
        if (!inMenu) EnterMergeArea();
        // Time for the screen to settle, as the helpers read positions as they stand at the moment
        // of the call.
        RunSeconds(1.5);
    }

    /// A player far into the game, with every button of the side columns shown, and the banner unless `noAds`: in the merge
    /// area, or in the main menu before it if `inMenu`.
    void StartWithEveryOffer(Vec2 size, bool longest, bool noAds, bool inMenu, ApplicationOptions options = DefaultOptions()) {
        // The options are passed on so that a test can start the same player on a data folder of
        // its own, as the save notice test does.
        NewApplication(options);
        Screen::SetSize(int(size.x), int(size.y));
        std::vector<int> arms = {1}, legs = {1};
        if (longest) arms = std::vector<int>(16, 3), legs = std::vector<int>(4, 2);
        StartGame({.level = 60, .arms = arms, .legs = legs, .prepare = [noAds] {
                       SaveData::SetMoneyLoopMultiplier(1);
                       SaveData::PopUp::SetFreeLimbAvailable(true);
                       TKPlayerPrefs::SetBool("isFirstInterstitialShown", true);
                       TKPlayerPrefs::SetBool("PurchasedSpecialOffer", false);
                       // Taken from the clock at the start of each case, so the offer's show time
                       // is current whenever the test runs.
                       TarvoIap::SetSpecialOfferShowTime(WallClock::UtcNow());
                       TKPlayerPrefs::SetBool("NoAds", noAds);
                   }});
        if (!inMenu) EnterMergeArea();
        RunSeconds(1.5);
    }

    /// A player with stored limbs in the main menu, with three side buttons or, if `five`, five.
    void StartInMainMenu(Vec2 size, bool five, bool noAds) {
        NewApplication();
        Screen::SetSize(int(size.x), int(size.y));
        // `five` changes only the level, 60 against 8; the body is the longest one either way.
        StartGame({.level = five ? 60 : 8, .arms = std::vector<int>(16, 3), .legs = std::vector<int>(4, 2), .prepare = [noAds] {
                       TarvoIap::SetIsPermaMiniAlienActive(true);
                       SaveData::SetMoneyLoopMultiplier(1);
                       std::vector<int> slots = SaveData::AllSlotsData();
                       // Counted from the end, so the places follow the size of the list: with 20
                       // entries these are 15 and 17. `at` throws if the list is too short, where
                       // plain indexing would write outside it.
                       slots.at(slots.size() - 5) = 2;
                       slots.at(slots.size() - 3) = 5;
                       SaveData::SetAllSlotsData(slots);
                       TKPlayerPrefs::SetBool("NoAds", noAds);
                   }});
        // There is no step into the merge area here, so measurements are taken in the main menu.
        RunSeconds(1.5);
    }

    /// How high on the screen the main menu's veil shades all below it to nothing.
    static float ShadeTop() {
        // Only a veil that is shown counts; a hidden one shades nothing.
        for (Ref<Image> image : FindComponents<Image>())
            if (image->Owner().Name() == "veil" && EventSystem::IsShown(image->Owner())) {
                const Rect rect = *EventSystem::ScreenRect(image->Owner());
                // The same width in screen pixels and in the canvas's own units gives the scale
                // between them: 1080 pixels over 540 units is 2 pixels per unit.
                const float pixelsPerUnit = rect.Size().x / image->Owner().GetComponent<RectTransform>()->Size().x;
                // The veil fades in over its sprite's top border, so full shade begins that far
                // below its upper edge. With a border of 40, a border scale of 1 and 2 pixels per
                // unit, that is 80 pixels below the top.
                return rect.max.y - image->sprite->border.w * image->borderScale * pixelsPerUnit;
            }
        // With no veil shown the shade lies at the bottom of the screen, so callers treat all that
        // reaches above it as visible.
        return 0;
    }

    /// The console and all that it shows: its slots with their badges, its labels and its buttons.
    static std::vector<Box> ConsoleParts() {
        std::vector<Box> boxes;
        // A std::function, because the lambda calls itself by name to walk down the tree.
        const std::function<void(const GameObject&)> add = [&](const GameObject& object) {
            // An inactive object ends the walk here, and its children are not visited.
            if (!object.IsActiveInHierarchy()) return;
            const Ref<Image> image = object.GetComponent<Image>();
            const Ref<Text> text = object.GetComponent<Text>();
            if (((image && image->IsEnabled()) || (text && text->IsEnabled())) && EventSystem::IsShown(object))
                if (const std::optional<Rect> rect = EventSystem::ScreenRect(object)) boxes.push_back({object.Name(), *rect});
            // The children are visited even if the object itself draws nothing, since plain
            // containers hold the slots and labels.
            for (int i = 0; i < object.ChildCount(); ++i) add(object.Child(i));
        };
        add(AlienSlotManager::Instance()->eventAreaFloorCanvas->Owner());
        return boxes;
    }

    /// The shown buttons of the side columns, each with all that it draws, its labels and badges included.
    static std::vector<Box> ColumnButtons() {
        std::vector<Box> boxes;
        // Widens the box to the union of itself and the object's rectangle, then does the same for
        // the children. A button from x = 0 to 100 with a badge from 90 to 120 ends as 0 to 120.
        const std::function<void(const GameObject&, Rect&)> grow = [&](const GameObject& object, Rect& box) {
            // Unlike in ConsoleParts, an object that is not shown takes its whole subtree with it,
            // so a hidden badge does not widen its button.
            if (!EventSystem::IsShown(object)) return;
            if (const std::optional<Rect> rect = EventSystem::ScreenRect(object))
                box = {Vec2(std::min(box.min.x, rect->min.x), std::min(box.min.y, rect->min.y)),
                       Vec2(std::max(box.max.x, rect->max.x), std::max(box.max.y, rect->max.y))};
            for (int i = 0; i < object.ChildCount(); ++i) grow(object.Child(i), box);
        };
        for (const char* name : {"LeftColumn", "RightColumn"})
            for (Ref<GameObject> column : Named(name))
                for (int i = 0; i < column->ChildCount(); ++i) {
                    // Hidden buttons stay in their column, so they must be passed over here or the
                    // counts in the tests would include them.
                    if (!EventSystem::IsShown(column->Child(i))) continue;
                    // The box begins as the button's own rectangle, not as an empty one at the
                    // origin, which would stretch the union to the screen's corner.
                    Box box{column->Child(i).Name(), *EventSystem::ScreenRect(column->Child(i))};
                    grow(column->Child(i), box.rect);
                    boxes.push_back(box);
                }
        return boxes;
    }

    // Walks the RectTransforms, so only interface objects are found. The name must match exactly,
    // several objects may share it, and none gives an empty list. Whether they are shown is left
    // to the caller.
    static std::vector<Ref<GameObject>> Named(std::string_view name) {
        std::vector<Ref<GameObject>> found;
        for (Ref<RectTransform> rect : FindComponents<RectTransform>())
            if (rect->Owner().Name() == name) found.push_back(rect->Owner());
        return found;
    }

    /// The counters, the figures and the status badges over the merge area.
    static std::vector<Box> Overlays() {
        std::vector<Box> boxes;
        const auto add = [&](const GameObject& object) {
            // The check comes first because the rectangle is optional and is dereferenced without
            // another test.
            if (EventSystem::IsShown(object)) boxes.push_back({object.Name(), *EventSystem::ScreenRect(object)});
        };
        for (const char* name : {"SettingsButton", "MoneyCounter", "SkipitCounter"})
            for (Ref<GameObject> object : Named(name)) add(*object);
        // These two are groups, and their children are added one by one, so the gaps between
        // badges do not count as covered.
        for (const char* name : {"SpeedAndPower", "StatusBar"})
            for (Ref<GameObject> group : Named(name))
                for (int i = 0; i < group->ChildCount(); ++i) add(group->Child(i));
        return boxes;
    }

    /// What the player must see and touch: the slots, the console's buttons and the mat; in the main menu also its title and
    /// its button.
    static std::vector<Box> Targets() {
        std::vector<Box> boxes;
        // The title is found by its text, not by its object's name, so a change to the wording
        // must be made here too.
        for (Ref<Text> text : FindComponents<Text>())
            if (text->GetText() == "GRABBLER" && EventSystem::IsShown(text->Owner()))
                boxes.push_back({"the title", *EventSystem::ScreenRect(text->Owner())});
        for (Ref<GameObject> start : Named("StartButton"))
            if (EventSystem::IsShown(*start)) boxes.push_back({"StartButton", *EventSystem::ScreenRect(*start)});
        // Being active is enough for a slot: it stays a target in the main menu as well, even
        // behind the veil.
        for (Ref<LimbSlot> slot : AlienSlotManager::Instance()->allSlots)
            if (slot->Owner().IsActiveInHierarchy())
                boxes.push_back({slot->Owner().Name(), *EventSystem::ScreenRect(slot->Owner())});
        // The move button and the upgrade buttons are added without asking whether they are shown,
        // so their places are kept clear in the main menu too.
        boxes.push_back({"Move", *EventSystem::ScreenRect(EventAreaButtons::Instance()->moveButtonCg->Owner())});
        for (Ref<UiTarvoUpgradeButton> button : AlienSlotManager::Instance()->upgradePanel->upgradeButtons)
            boxes.push_back({button->Owner().Name(), *EventSystem::ScreenRect(button->Owner())});
        return boxes;
    }

    // The mat's rim as 72 screen points. They run clockwise as seen by the camera, and CoversMat
    // depends on that direction.
    static std::vector<Vec2> MatOutline() {
        Ref<GameObject> mat;
        for (Ref<MeshRenderer> renderer : FindComponents<MeshRenderer>())
            if (renderer->Owner().Name() == "Mat") mat = renderer->Owner();
        std::vector<Vec2> outline;
        for (int i = 0; i < 72; ++i) {
            // Steps of 5 degrees, 72 of them for the full circle. Angle 0 points along +z and step
            // 18, at 90 degrees, along +x.
            const float angle = float(i) * 5 * Deg2Rad;
            const Vec3 rim = mat->Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * MatRadius;
            // Each point is projected separately, because perspective does not leave the circle a
            // circle on the screen.
            outline.push_back(Vec2(Camera::Main()->WorldToScreenPoint(rim)));
        }
        return outline;
    }

    /// The mat's outline is convex, and the boxes are small beside it.
    static bool CoversMat(const Rect& box, const std::vector<Vec2>& outline) {
        // A point is inside a convex outline if it lies on the same side of each edge. The modulo
        // joins the last point to the first, closing the outline.
        const auto inside = [&](Vec2 p) {
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
                // The cross product is positive to the left of the edge, which is outside for a
                // clockwise outline. For the edge from (0, 10) to (10, 0), the point (0, 0) gives
                // -100 and is inside, while (10, 10) gives 100 and is outside. A point on the edge
                // gives 0 and counts as inside.
                if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0) return false;
            }
            return true;
        };
        for (Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)})
            if (inside(corner)) return true;
        // Catches the other case, where the rim pokes into the box through a side while the box's
        // corners all lie off the mat.
        return std::ranges::any_of(outline, [&](Vec2 p) { return box.Contains(p); });
    }

    // The bones of the alien's visible limbs, as points along their middle. They have no
    // thickness, so callers widen their boxes by LimbRadius before testing them.
    static std::vector<Vec2> LimbPoints() {
        std::vector<Vec2> points;
        for (Ref<LimbVisualController> limb : Alien().Owner().GetComponentsInChildren<LimbVisualController>())
            if (limb->legRenderer->IsEnabled() && limb->legRenderer->Owner().IsActiveInHierarchy())
                for (Ref<GameObject> bone : limb->bones)
                    points.push_back(Vec2(Camera::Main()->WorldToScreenPoint(bone->Position())));
        return points;
    }

    /// The screen box of each mini alien: its meshes' bounds, and its tentacles' bones with their thickness.
    static std::vector<Box> MiniAliens() {
        std::vector<Box> boxes;
        for (Ref<MiniPlayer> mini : MiniPlayerManager::Instance()->MiniPlayers()) {
            // An inverted box, with the largest float as its minimum and the lowest as its
            // maximum, so that the first point added sets both corners.
            Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            const auto add = [&](Vec3 point, float radius) {
                const Vec2 pixel(Camera::Main()->WorldToScreenPoint(point));
                // The radius is applied after projection, in pixels, so a limb counts as equally
                // thick at any distance from the camera.
                box = {glm::min(box.min, pixel - radius), glm::max(box.max, pixel + radius)};
            };
            for (Ref<MeshRenderer> renderer : mini->Owner().GetComponentsInChildren<MeshRenderer>())
                if (renderer->IsEnabled() && renderer->mesh) {
                    const Bounds bounds = renderer->WorldBounds();
                    // The three bits of `i` choose the corner: 5 is binary 101, which takes max x,
                    // min y and max z. All eight are needed, as any of them may be outermost once
                    // projected.
                    for (int i = 0; i < 8; ++i)
                        add({i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                             i & 4 ? bounds.max.z : bounds.min.z},
                            0);
                }
            for (Ref<SkinnedMeshRenderer> renderer : mini->Owner().GetComponentsInChildren<SkinnedMeshRenderer>())
                if (renderer->IsEnabled())
                    for (Ref<GameObject> bone : renderer->Bones()) add(bone->Position(), LimbRadius);
            // The size is read before the push, so the names count from 1.
            boxes.push_back({fmt::format("mini alien {}", boxes.size() + 1), box});
        }
        return boxes;
    }
};

// Runs in each of the 32 shapes. The overlays are measured once per shape and each is held against
// the mat, the targets and the limbs.
TEST_F(MergeLayoutTest, TheCountersAndBadgesKeepClearOfTheMatTheSlotsTheLimbsAndTheButtons) {
    ForEachShape([&](Vec2 size, bool longest, bool noAds, bool inMenu) {
        StartInMergeArea(size, longest, noAds, inMenu);
        const std::string shape = ShapeName(size, longest, noAds, inMenu);
        const std::vector<Box> overlays = Overlays();
        // Guards the loop below, which would pass without checking anything if no overlay were
        // found. A failure here returns from the lambda only, so the remaining shapes still run.
        ASSERT_GE(overlays.size(), 7u) << shape;
        const std::vector<Vec2> outline = MatOutline();
        const std::vector<Vec2> limbs = LimbPoints();
        for (const Box& overlay : overlays) {
            EXPECT_FALSE(CoversMat(overlay.rect, outline)) << overlay.name << " at " << shape;
            for (const Box& target : Targets())
                EXPECT_FALSE(Overlap(overlay.rect, target.rect)) << overlay.name << " on " << target.name << " at " << shape;
            // Widening the box by the limb's radius is the same as thickening the limb: a box from
            // x = 100 to 200 becomes 94 to 206, so a bone at 96 fails although it lies outside the
            // box.
            const Rect near{overlay.rect.min - LimbRadius, overlay.rect.max + LimbRadius};
            EXPECT_FALSE(std::ranges::any_of(limbs, [&](Vec2 p) { return near.Contains(p); }))
                << overlay.name << " on a limb at " << shape;
        }
    });
}

TEST_F(MergeLayoutTest, TheSideButtonsKeepClearOfOneAnotherTheMatTheSlotsTheLimbsAndTheCounters) {
    ForEachShape([&](Vec2 size, bool longest, bool noAds, bool inMenu) {
        StartWithEveryOffer(size, longest, noAds, inMenu);
        const std::string shape = ShapeName(size, longest, noAds, inMenu);
        const std::vector<Box> buttons = ColumnButtons();
        // The count is exact: the player with the banner has one side button more. A button added
        // to the columns or taken away needs a change here.
        ASSERT_EQ(buttons.size(), noAds ? 9u : 10u) << shape;
        const std::vector<Vec2> outline = MatOutline();
        const std::vector<Vec2> limbs = LimbPoints();
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Box& button = buttons[i];
            EXPECT_FALSE(CoversMat(button.rect, outline)) << button.name << " at " << shape;
            for (const Box& target : Targets())
                EXPECT_FALSE(Overlap(button.rect, target.rect)) << button.name << " on " << target.name << " at " << shape;
            for (const Box& overlay : Overlays())
                EXPECT_FALSE(Overlap(button.rect, overlay.rect)) << button.name << " on " << overlay.name << " at " << shape;
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(Overlap(button.rect, buttons[j].rect))
                    << button.name << " on " << buttons[j].name << " at " << shape;
            const Rect near{button.rect.min - LimbRadius, button.rect.max + LimbRadius};
            EXPECT_FALSE(std::ranges::any_of(limbs, [&](Vec2 p) { return near.Contains(p); }))
                << button.name << " on a limb at " << shape;
        }
    });
}

// The title, the start button and the notice stand over the console, which the main menu's veil hides: what of the console
// shows above the veil's shade, its stored limbs included, stays clear of them, and so do the pad, the alien's limbs and
// the side buttons.
TEST_F(MergeLayoutTest, TheMainMenusTitleButtonAndNoticeKeepClearOfTheConsoleThePadAndTheLimbs) {
    // Five sizes, three button counts and two banner states make 30 starts, all with the longest
    // body.
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1170), Vec2(540, 1260), Vec2(720, 960), Vec2(1080, 1920)})
        for (int sideButtons : {3, 5, 9})
            for (bool noAds : {false, true}) {
                const std::string shape =
                    fmt::format("{}x{} with {} side buttons{}", size.x, size.y, sideButtons, noAds ? "" : " and the banner");
                // Nine buttons need the player with all offers; three and five come from the
                // player with stored limbs, told apart by level.
                if (sideButtons == 9)
                    StartWithEveryOffer(size, true, noAds, true);
                else
                    StartInMainMenu(size, sideButtons == 5, noAds);
                // A minimum and not an exact count, since the player with all offers has a tenth
                // button when the banner is there.
                ASSERT_GE(ColumnButtons().size(), size_t(sideButtons)) << shape;

                std::vector<Box> floor;
                // Neither the title nor the two objects below are asked whether they are shown, so
                // the notice's place is kept clear even while the notice is hidden.
                for (Ref<Text> text : FindComponents<Text>())
                    if (text->GetText() == "GRABBLER") floor.push_back({"the title", *EventSystem::ScreenRect(text->Owner())});
                for (const char* name : {"StartButton", "SaveNoticeCard"})
                    for (Ref<GameObject> object : Named(name)) floor.push_back({name, *EventSystem::ScreenRect(*object)});
                // One title, one start button and one notice card. A missing or doubled one would
                // leave the checks below incomplete or misleading.
                ASSERT_EQ(floor.size(), 3u) << shape;

                const float shade = ShadeTop();
                std::vector<Box> console = ConsoleParts();
                ASSERT_GE(console.size(), 10u) << shape;
                std::vector<Vec2> limbs = LimbPoints();
                // Limbs stored in the bottom slots are not part of the alien, so LimbPoints does
                // not return them. Empty slots are passed over before their linked leg is used.
                for (Ref<LimbSlot> slot : AlienSlotManager::Instance()->allSlots)
                    if (slot->slotType == LimbSlotType::Bottom && !slot->IsEmpty())
                        for (Ref<LimbVisualController> limb :
                             slot->linkedLeg->Owner().GetComponentsInChildren<LimbVisualController>())
                            for (Ref<GameObject> bone : limb->bones)
                                limbs.push_back(Vec2(Camera::Main()->WorldToScreenPoint(bone->Position())));
                const std::vector<Vec2> outline = MatOutline();
                for (const Box& item : floor) {
                    // A part counts in full as soon as its top is above the shade. With the shade
                    // at 300, a part from 250 to 320 is checked over its whole height and one from
                    // 200 to 300 is not checked.
                    for (const Box& part : console)
                        if (part.rect.max.y > shade)
                            EXPECT_FALSE(Overlap(item.rect, part.rect)) << item.name << " on " << part.name << " at " << shape;
                    const Rect near{item.rect.min - LimbRadius, item.rect.max + LimbRadius};
                    // Bones are judged point by point, so a limb that reaches down into the shade
                    // is checked only along its part above it.
                    EXPECT_FALSE(std::ranges::any_of(limbs, [&](Vec2 p) { return p.y > shade && near.Contains(p); }))
                        << item.name << " on a limb at " << shape;
                    EXPECT_FALSE(CoversMat(item.rect, outline)) << item.name << " on the pad at " << shape;
                    for (const Box& button : ColumnButtons())
                        EXPECT_FALSE(Overlap(item.rect, button.rect)) << item.name << " on " << button.name << " at " << shape;
                }
            }
}

// The mini aliens, the one bought for good and the one an offer gives for a run, stand beside the alien on the pad: in sight,
// and clear of every button over the main menu and the merge area.
TEST_F(MergeLayoutTest, TheMiniAliensStandInSightAndClearOfTheButtons) {
    // Five sizes and four two-way choices make 80 starts.
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1170), Vec2(540, 1260), Vec2(720, 960), Vec2(1080, 1920)})
        for (bool bought : {true, false})
            for (bool longest : {false, true})
                for (bool noAds : {false, true})
                    for (bool inMenu : {true, false}) {
                        const std::string shape =
                            fmt::format("{}x{}, {}, {}{}{}", size.x, size.y, longest ? "longest" : "shortest",
                                        bought ? "bought" : "with every offer", noAds ? "" : ", with the banner",
                                        inMenu ? ", in the main menu" : "");
                        // Whoever owns a mini alien has it from the level's start, and sees fewer side buttons.
                        if (bought)
                            StartInMergeArea(size, longest, noAds, inMenu);
                        else
                            StartWithEveryOffer(size, longest, noAds, inMenu);
                        // What the mini alien's offer grants.
                        Alien().CreateMiniAlien();
                        // Time for the new mini alien to take its place before it is measured.
                        RunSeconds(1.5);
                        const std::vector<Box> minis = MiniAliens();
                        // The bought one and the one just created make two; the player with all
                        // offers has only the created one.
                        ASSERT_EQ(minis.size(), bought ? 2u : 1u) << shape;

                        std::vector<Box> buttons = ColumnButtons();
                        ASSERT_GE(buttons.size(), bought ? 3u : 9u) << shape;
                        for (const Box& overlay : Overlays()) buttons.push_back(overlay);
                        // The slots are left out by the start of their name, as a mini alien may
                        // stand in front of them. The title, the start button, the move button and
                        // the upgrade buttons stay in.
                        for (const Box& target : Targets())
                            if (!target.name.starts_with("Slot")) buttons.push_back(target);
                        const Rect screen{Vec2(0), size};
                        for (const Box& mini : minis) {
                            // Two opposite corners within the screen mean that the whole box is.
                            EXPECT_TRUE(screen.Contains(mini.rect.min) && screen.Contains(mini.rect.max))
                                << mini.name << " out of sight at " << shape << ": " << mini.rect.min.x << ", " << mini.rect.min.y
                                << " to " << mini.rect.max.x << ", " << mini.rect.max.y;
                            for (const Box& button : buttons)
                                EXPECT_FALSE(Overlap(mini.rect, button.rect))
                                    << mini.name << " on " << button.name << " by "
                                    << std::min(mini.rect.max.x, button.rect.max.x) - std::max(mini.rect.min.x, button.rect.min.x)
                                    << " x "
                                    << std::min(mini.rect.max.y, button.rect.max.y) - std::max(mini.rect.min.y, button.rect.min.y)
                                    << " px at " << shape;
                        }
                    }
}

// The notice shows where a player, on a data folder that cannot be written, first meets it: in the main menu.
TEST_F(MergeLayoutTest, TheSaveNoticeKeepsClearOfTheButtonsTheCountersAndTheMat) {
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(600, 960), Vec2(720, 960), Vec2(1080, 1920)}) {
        for (bool noAds : {false, true}) {
            const std::string shape = fmt::format("{}x{}{}", size.x, size.y, noAds ? "" : ", with the banner");
            TempDir folder;
            ApplicationOptions options = DefaultOptions();
            options.dataDir = folder.Path();
            // The folder is locked before the game starts, so the first save already fails.
            // Declared after the folder, the lock is also released before the folder goes.
            Unchangeable readOnly(folder.Path());
            if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
            StartWithEveryOffer(size, true, noAds, true, options);
            const Ref<UiSaveNotice> notice = FindComponent<UiSaveNotice>();
            // The writer keeps its own time.
            for (int tries = 0; notice->cg->alpha < 1; ++tries) {
                ASSERT_LT(tries, 6000) << "no notice at " << shape;
                RunFrames();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            RunSeconds(0.5);

            const Rect card = *EventSystem::ScreenRect(notice->Owner());
            // The veil hides the console in the main menu.
            std::vector<Box> others = ColumnButtons();
            for (const Box& box : Overlays()) others.push_back(box);
            for (Ref<GameObject> start : Named("StartButton"))
                others.push_back({"StartButton", *EventSystem::ScreenRect(*start)});
            // Only the player's own slots are added; those of the console lie behind the veil.
            for (Ref<LimbSlot> slot : AlienSlotManager::Instance()->allSlots)
                if (slot->slotType == LimbSlotType::Player && slot->Owner().IsActiveInHierarchy())
                    others.push_back({slot->Owner().Name(), *EventSystem::ScreenRect(slot->Owner())});
            // Keeps the loop below from passing on a list that came out nearly empty.
            EXPECT_GE(others.size(), 30u) << shape;
            for (const Box& other : others)
                EXPECT_FALSE(Overlap(card, other.rect)) << "the notice on " << other.name << " at " << shape;
            EXPECT_FALSE(CoversMat(card, MatOutline())) << "the notice on the mat at " << shape;
            // The title and the notice share a place, so one must be gone while the other shows;
            // the checks after the merge area expect the reverse.
            EXPECT_EQ(notice->title->alpha, 0) << "the title under the notice at " << shape;

            // It leaves with the main menu, as the merge area has no room for it.
            EnterMergeArea();
            RunSeconds(0.5);
            EXPECT_EQ(notice->cg->alpha, 0) << shape;
            EXPECT_EQ(notice->title->alpha, 1) << shape;
            // The failed save leaves this error, which each start must take for itself.
            TakeError("Cannot save the player's progress");
            // Drops the application while its data folder still exists, as the folder goes at the
            // end of this pass.
            app.reset();
        }
    }
}

}  // namespace
