#pragma once

#include <vector>

#include "framework/MonoSingleton.h"

/// Keeps the levels from which the two upgrade offers may next be made. Every answer pushes the next offer further out.
class OfferManager : public MonoSingleton<OfferManager> {
public:
    /// Entry i is the stored game level from which the arm gates may be raised from level i + 1. Never empty.
    std::vector<int> armGateUpgradeOfferLevels;
    /// The same for the arm level, counted in limbs bought.
    std::vector<int> nextLegUpgradeOfferLevels;

    void DecideOffer();
    bool WillOfferArmGateUpgrade() const;
    bool WillOfferBuyLegUpgrade() const;
    /// An accepted upgrade has been raised already.
    void ArmGateUpgradeOfferResult(bool isAccepted);
    void LegUpgradeOfferResult(bool isAccepted);

    static int currentArmGateUpgradeLevel();
    static int currentLegUpgradeLevel();

private:
    void Start() override;
};
