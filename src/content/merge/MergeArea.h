#pragma once

class Scene;

namespace content {

struct InterfaceLayers;

/// Sixteen arms, four legs and five in storage, in that order.
inline constexpr int MergeSlotCount = 25;
/// The slot power at which the slot of that number opens.
int SlotUnlockPower(int number);

/// The slots on the alien and on the floor, the buttons and the experience bar, the cursor and the tutorial.
/// The alien must be in the scene already.
void AddMergeArea(Scene& scene);

/// The console's width, in the units of its canvas, when it spans the floor below the pad.
inline constexpr float MergeConsoleWidth = 1020;
/// On a screen too narrow for a column of buttons beside a full console, the console stands between the two columns, its
/// storage slots closer together and its buttons smaller. It takes its full width again when `narrow` is false.
void NarrowMergeConsole(bool narrow);

/// The merge area's part of the screen interface, with the currency counters.
void AddMergeHud(InterfaceLayers& layers);

/// The object in the screen interface on which a prize of the experience bar is shown off.
inline constexpr const char* PrizeStageName = "PrizeStage";

}  // namespace content
