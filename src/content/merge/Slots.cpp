/*
 * Builds the limb slots of the merge area, on the body and in storage, and the cursor that carries
 * a limb between them. Both kinds of slot come from AddSlot, which sets the look, the lock and the
 * tutorial rules; the callers then add the linked limb, the badge and the touch target. One
 * numbering ties it together: a slot's number decides its unlock power and its tutorial role, and
 * for a body slot it is also the id of the limb place. AddBodySlots asks LimbManager for the
 * limbs, so the manager must be there first.
 */
#include "content/merge/Slots.h"

#include "content/alien/LimbPlaces.h"
#include "content/alien/Limbs.h"
#include "content/effects/Effects.h"
#include "content/merge/MergeArea.h"
#include "content/ui/Kit.h"
#include "platform/physics/Physics.h"
#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"
#include "progression/merge/CursorLegs.h"
#include "progression/merge/LimbSlot.h"
#include "progression/merge/LimbSlotVisualController.h"

namespace content {
namespace {

// Slots are numbered as the limb places are: arms, then legs. Storage follows.
constexpr int StorageCount = MergeSlotCount - ArmPlaceCount - LegPlaceCount;
// An index counts from 0 within its own kind, so Leg(0) is the number straight after the last arm.
constexpr int Arm(int index) { return index; }
constexpr int Leg(int index) { return ArmPlaceCount + index; }
constexpr int Storage(int index) { return ArmPlaceCount + LegPlaceCount + index; }

/// After the first arm, leg and storage slot, which are open from the start.
constexpr std::array UnlockOrder{Arm(1),     Storage(1), Arm(2),     Leg(1),  Arm(3),  Storage(2), Arm(4),  Arm(5),
                                 Arm(6),     Arm(7),     Storage(3), Leg(2),  Arm(8),  Arm(9),     Arm(10), Arm(11),
                                 Storage(4), Leg(3),     Arm(12),    Arm(13), Arm(14), Arm(15)};
/// A new player's slot power is 1.
constexpr int FirstUnlockPower = 2;

// Turns a length in the world into canvas units: 0.72 would become 100.
constexpr float BodySlotSize = LimbSlotDiameter / MergeCanvasUnit;
constexpr float StorageSlotSize = 140;
constexpr float StoragePitch = 192;
constexpr float NarrowStoragePitch = 134;
constexpr float NarrowStorageScale = 0.86f;
constexpr Color SlotColor = Color::Hex(0xF3F0FF);

// Centres the row on 0. Five slots at a pitch of 192 would stand at -384, -192, 0, 192 and 384.
float StorageX(int index, float pitch) { return (float(index) - float(StorageCount - 1) / 2) * pitch; }

/// A locked slot shows once the body is long enough for it, or when it is the next to open.
int VisiblePower(const LimbPlace& place) {
    // Starts one below the slot's own unlock power, then drops to the lowest unlock power among
    // places at the same or a higher stretch level. A slot that opens at 8 shows from 7, or from 5
    // if a place at least as far along the body opens at 5. A slot open from the start gets -1 or
    // less than any real power, so it is never held back.
    int power = SlotUnlockPower(place.id) - 1;
    for (const LimbPlace& other : LimbPlaces())
        if (other.stretchLevel >= place.stretchLevel) power = std::min(power, SlotUnlockPower(other.id));
    return power;
}

/// Off a flat canvas, so that no limb covers it.
void Raise(GameObject& object, float height) {
    // The height is in world units and is divided into canvas units: 0.5 becomes about 69. Back is
    // the canvas's own axis, which points up once the canvas lies flat. The height is added to the
    // present position, so set the position first.
    object.SetLocalPosition(object.LocalPosition() + vec::Back * height / MergeCanvasUnit);
}

// The plate starts inactive and its label is a child, so the two appear together. The caller's
// height has to clear whatever model stands on the slot.
LimbLevelBadge AddBadge(GameObject& parent, Vec2 position, float size, float height) {
    Image& plate = kit::Picture(parent, "merge/badge", kit::At(position.x, position.y, size, size));
    Raise(plate.Owner().SetActive(false), height);
    return {plate, kit::Label(plate.Owner(), "", kit::At(0, size * 0.04f), size * 0.72f), palette::LimbLevels};
}

void AddTouchTarget(LimbSlot& slot, const char* layer, float size) {
    GameObject& root = slot.Owner().SetLayer(layer).SetTag(layer);
    root.Add<Rigidbody>();
    // A trigger, so it can be found by touch without pushing other bodies. The radius is in canvas
    // units, like the slot's size.
    slot.slotCollider = root.Add<SphereCollider>([&](SphereCollider& sphere) {
        sphere.isTrigger = true;
        sphere.radius = size / 2;
    });
}

void SetTutorialSteps(LimbSlot& slot, int number) {
    // Each step is a bit of its own, so sets are joined with a bitwise or. Every slot may be used
    // in the free steps. In the merge steps a limb can leave only the first storage slot, and can
    // land only on the first arm in MergeArm and the first leg in MergeLeg.
    const TutorialSteps freePlay{TutorialStep::WaitForNextLevel, TutorialStep::WaitForNextLevel2, TutorialStep::End};
    slot.tutorialStatesCanDrag = slot.tutorialStatesCanDrop = freePlay;
    if (number == Storage(0))
        slot.tutorialStatesCanDrag.bits |= TutorialSteps{TutorialStep::MergeArm, TutorialStep::MergeLeg}.bits;
    if (number == Arm(0)) slot.tutorialStatesCanDrop.bits |= int(TutorialStep::MergeArm);
    if (number == Leg(0)) slot.tutorialStatesCanDrop.bits |= int(TutorialStep::MergeLeg);
}

LimbSlot& AddSlot(GameObject& parent, int number, Vec2 position, float size, std::string_view shape) {
    GameObject& root = kit::Node(parent, fmt::format("Slot{}", number), kit::At(position.x, position.y, size, size));
    LimbSlot& slot = root.Add<LimbSlot>();
    slot.slotUnlockPower = SlotUnlockPower(number);
    SetTutorialSteps(slot, number);

    LimbSlotVisualController& look = root.Add<LimbSlotVisualController>();
    look.normalColor = SlotColor;
    look.highlightedColor = Color::Hex(0x8CFF66);
    look.lockColor = palette::Warning;
    look.slotOutline = kit::Picture(root, "ui/glow", kit::Sized(size * 2.1f, size * 2.1f));
    look.slotImage = slot.slotImage = kit::Picture(root, fmt::format("merge/{}_open", shape), kit::Fill(), SlotColor);
    slot.slotVisualController = look;
    // Taken from the image just made, so it must be read before anything swaps the sprite.
    slot.slotOpenSprite = slot.slotImage->sprite;
    slot.slotClosedSprite = Sprite::Get(fmt::format("merge/{}_closed", shape));
    slot.unlockImage = kit::Picture(root, "ui/lock", kit::Sized(size * 0.56f, size * 0.56f));
    slot.unlockParticle = AddSparkleBurst(root, palette::Money, size);
    Raise(slot.unlockParticle->Owner(), 0.5f);
    return slot;
}

/// A child with the world's axes and lengths, for models that stand on a flat canvas.
GameObject& AddStand(GameObject& parent) {
    // Undoes AddFlatCanvas: -90 cancels its turn of 90, and a scale of about 138.9 cancels 0.0072.
    // Change either one there and this must follow.
    return parent.CreateChild("Stand").SetLocalEuler({-90, 0, 0}).SetLocalScale(1 / MergeCanvasUnit);
}

}  // namespace

int SlotUnlockPower(int number) {
    // A number that is not in the list gives 0, which means open from the start. Otherwise the
    // position counts: Arm(1) opens at 2, Storage(1) at 3, and the last entry, Arm(15), at 23.
    const auto place = std::ranges::find(UnlockOrder, number);
    return place == UnlockOrder.end() ? 0 : FirstUnlockPower + int(place - UnlockOrder.begin());
}

CanvasGroup& AddFlatCanvas(GameObject& parent, std::string name, Vec3 position, Vec2 size) {
    GameObject& root = parent.CreateChild(std::move(name), position).SetLocalEuler({90, 0, 0});
    Canvas::AddWorld(root, size, MergeCanvasUnit);
    return root.Add<CanvasGroup>();
}

std::vector<Ref<LimbSlot>> AddBodySlots(GameObject& canvas) {
    std::vector<Ref<LimbSlot>> slots;
    for (const LimbPlace& place : LimbPlaces()) {
        // The canvas lies flat, so its y runs along the world's z.
        const Vec2 position = Vec2(place.position.x, place.position.z) / MergeCanvasUnit;
        LimbSlot& slot = AddSlot(canvas, place.id, position, BodySlotSize, place.isArm ? "arm" : "leg");
        slot.linkedLimbId = place.id;
        slot.linkedLeg = LimbManager::Instance()->FindLimb(place.id);
        slot.bodyStretchLevel = place.stretchLevel;
        slot.slotVisiblePower = VisiblePower(place);
        // Body slots that are open from the start begin with a limb of the first type; the others
        // begin empty.
        slot.defaultLegType = slot.slotUnlockPower == 0 ? LimbTypes::Type1 : LimbTypes::None;
        slot.badge = AddBadge(slot.Owner(), {}, 66, 0.1f);
        if (place.id == Leg(0)) {
            slot.tutorialLockedImage = kit::Picture(slot.Owner(), "ui/lock", kit::Sized(70, 70));
            slot.tutorialLockedImage->Owner().SetActive(false);
        }
        AddTouchTarget(slot, LimbSlot::BodyLayer, BodySlotSize);
        slots.push_back(slot);
    }
    return slots;
}

std::vector<Ref<LimbSlot>> AddStorageSlots(GameObject& parent) {
    std::vector<Ref<LimbSlot>> slots;
    for (int i = 0; i < StorageCount; ++i) {
        LimbSlot& slot = AddSlot(parent, Storage(i), {StorageX(i, StoragePitch), 0}, StorageSlotSize, "storage");
        // SpaceStorageSlots picks out storage slots by this type.
        slot.slotType = LimbSlotType::Bottom;
        GameObject& stand = AddStand(slot.Owner());
        // The curl leans to the left and the far side.
        stand.SetLocalPosition({14, -16, 0});
        // Must follow SetLocalPosition, which would wipe out the height.
        Raise(stand, 0.2f);
        slot.linkedLeg = AddLooseArm(stand);
        slot.badge = AddBadge(slot.Owner(), {44, -56}, 66, 0.6f);
        AddTouchTarget(slot, LimbSlot::StorageLayer, StorageSlotSize);
        slots.push_back(slot);
    }
    return slots;
}

void SpaceStorageSlots(const std::vector<Ref<LimbSlot>>& slots, bool narrow) {
    // Counts storage slots alone, so body slots may be mixed into the list, but the storage slots
    // must keep their order. Positions and scales are set outright, so calls can be repeated and
    // reversed. Narrow slots are 140 * 0.86 = 120.4 wide at a pitch of 134, which leaves 13.6
    // between them.
    int index = 0;
    for (Ref<LimbSlot> slot : slots) {
        if (slot->slotType != LimbSlotType::Bottom) continue;
        kit::RectOf(slot->Owner()).SetAnchoredX(StorageX(index++, narrow ? NarrowStoragePitch : StoragePitch));
        slot->Owner().SetLocalScale(narrow ? NarrowStorageScale : 1);
    }
}

CursorLegs& AddCursor(GameObject& parent) {
    GameObject& root = parent.CreateChild("Cursor");
    CursorLegs& cursor = root.Add<CursorLegs>();
    cursor.uiYPos = 2.2f;
    // The slots lie close together, and a fat cast would meet the nearer of two first.
    cursor.castRadius = 0.12f;
    cursor.heldArmVisual = AddLooseArm(root.CreateChild("Model").SetLocalScale(1.2f));
    // Above the limb, where the finger does not hide it.
    cursor.badge = AddBadge(AddFlatCanvas(root, "Badge", {}, {}).Owner(), {0, 120}, 76, 0.6f);
    return cursor;
}

}  // namespace content
