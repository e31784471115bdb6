#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "player/LimbTypes.h"

/// Puts the stored progress into a known state, or captures the present one. It shows at the next level load.
class SaveDataAdjuster : public MonoSingleton<SaveDataAdjuster> {
public:
    struct PlayerData {
        float Money = 0;
        int CurrentLevel = 0;
        int ArmSpeedLevel = 1;
        int RangeLevel = 1;
        int SlotLevel = 1;
        int LegCount = 1;
        /// One for each slot of the merge area.
        std::vector<LimbTypes> LegData;
    };

    std::vector<PlayerData> playerDatas;

    void Save(int id) const;
    void SaveAllData() const { Save(0); }
    void ChangeMod(int modId) const { Save(modId); }
    /// Into the first preset.
    void LoadAllData();

    void Inspect(Inspector& inspector) override;
};
