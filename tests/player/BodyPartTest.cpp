/*
 * Builds a body segment by hand and checks how its slot decides the way it looks and whether it
 * joins the run. MakePart wires the segment to a slot that opens a given number of upgrades from
 * now. Init then picks the look and its opacity, and StartRun either drops the segment or sends it
 * to its running place.
 */
#include "content/alien/BodyModels.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/body/BodyModel.h"
#include "player/body/BodyPart.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/LimbSlot.h"
#include "support/GameTest.h"

namespace {

class BodyPartTest : public GameTest {
protected:
    BodyPartTest() { StartGame(); }

    /// A segment of two looks, whose slot opens after that many more slot upgrades.
    static BodyPart& MakePart(int upgradesAway) {
        // The root stays inactive until the fields are filled in, so nothing below it becomes
        // active half wired.
        GameObject& root = Scenes::Persistent().CreateObject("Body").SetActive(false);
        LimbSlot& slot = root.CreateChild("Slot").Add<LimbSlot>();
        // Counted from the present slot power: 0 gives a slot that is open now, 1 a slot that the
        // next upgrade opens.
        slot.slotUnlockPower = AlienSlotManager::SlotPower() + upgradesAway;
        BodyPart& part = root.CreateChild("Segment").Add<BodyPart>();
        part.slots = {slot};
        part.originalPos = root.CreateChild("Running place", {0, 1, 2});
        part.limbsParent = root.CreateChild("Limbs");
        part.bodyVisual = part.Owner().CreateChild("Visual");
        for (int look : {0, 1}) part.models.push_back(content::AddBodyModel(*part.bodyVisual, root, look, {}));
        root.SetActive(true);
        return part;
    }
};

TEST_F(BodyPartTest, ItIsSolidFadedOrHiddenByItsSlots) {
    struct Case {
        int upgradesAway;
        bool isArmGate;
        /// 0 when hidden.
        float alpha;
    };
    // An open slot is solid, one upgrade away is faded to 0.3, and two away is hidden. At an arm
    // gate even one away is hidden.
    for (const Case& test : {Case{0, false, 1}, {1, false, 0.3f}, {1, true, 0}, {2, false, 0}}) {
        SCOPED_TRACE(fmt::format("{} away, arm gate {}", test.upgradesAway, test.isArmGate));
        BodyPart& part = MakePart(test.upgradesAway);
        part.Init(1, test.isArmGate);
        // Init was given look 1, so look 0 must be switched off.
        EXPECT_FALSE(part.models[0]->visual->IsActiveSelf());
        const BodyModel& model = *part.models[1];
        const float alpha = model.renderers[0]->OwnMaterials()[0]->MainColor().a;
        EXPECT_FLOAT_EQ(model.visual->IsActiveInHierarchy() ? alpha : 0, test.alpha);
        // Fading must touch only the model's own materials. A change to the shared one would fade
        // whatever else is drawn with it.
        EXPECT_EQ(part.models[0]->renderers[0]->SharedMaterials()[0]->MainColor().a, 1);
    }
}

TEST_F(BodyPartTest, OnlyAnOpenSegmentJoinsTheRunAndCarriesItsLimbs) {
    BodyPart& open = MakePart(0);
    BodyPart& faded = MakePart(1);
    for (BodyPart* part : {&open, &faded}) {
        part->Init(0, false);
        part->StartRun(false);
    }
    // Long enough for the open segment to arrive at its running place.
    RunSeconds(0.6);
    EXPECT_FALSE(faded.Owner().IsActiveSelf());
    EXPECT_LT(Distance(open.Owner().Position(), open.originalPos->Position()), 1e-4f);
    // The limbs' parent rises to 1, the height of the running place at {0, 1, 2}.
    EXPECT_FLOAT_EQ(open.limbsParent->LocalPosition().y, 1);
    EXPECT_GT(open.bodyVisual->LocalPosition().z, 0.01f);
}

}  // namespace
