#pragma once

#include <vector>

#include "platform/core/Object.h"

/// Holds the stored limbs, in the slots and claimed, to the ways in which they may change from one frame to the next. Merges
/// and moves keep their worth, the sum of 2^(level - 1); a purchase, a grant or a rise of the arm level adds exactly its own,
/// and a claimed limb that is placed may only take the place of a weaker one. Anything else is logged as an error, and so is a
/// slot that shows another limb than it stores.
class LimbLedger : public Object {
public:
    LimbLedger();

    /// After each frame.
    void Frame();

private:
    void CheckClaims(const std::vector<int>& claimed);
    void CheckSlots(const std::vector<int>& slots, const std::vector<int>& placed);
    /// The merge area shows what is stored.
    void CheckShown();

    bool started = false;
    bool wasLaidOut = false;
    std::vector<int> slotsBefore;
    std::vector<int> claimedBefore;
    int chapterBefore = 0;
    // What happened in this frame.
    int limbsBought = 0;
    bool experienceChanged = false;
    /// Granted limbs that go to the claim.
    std::vector<int> grantedToClaim;
    /// The free limb, which goes to a slot or, in a bonus level, to the claim.
    int freeLimb = 0;
};
