/*
 * Names the nine lists in one place, so that gathering records and adding them go through the
 * lists in the same order.
 */
#include "game/levels/LevelLayoutData.h"

namespace {

template <class Layout, class F> void ForEachList(Layout& layout, F visit) {
    [&](auto&... lists) { (visit(lists), ...); }(layout.armGateData, layout.levelEndData, layout.boosterData,
                                                 layout.humanGroupData, layout.gateData, layout.ufoData, layout.moneyData,
                                                 layout.obstacleData, layout.wallData);
}

}  // namespace

std::vector<const LevelLayoutData::Record*> LevelLayoutData::GetAllData() const {
    // The pointers lead into the lists themselves, so they hold only until a list grows or the
    // layout goes.
    std::vector<const Record*> records;
    ForEachList(*this, [&](const auto& list) {
        for (const Record& record : list) records.push_back(&record);
    });
    return records;
}

void LevelLayoutData::AddData(const std::vector<std::unique_ptr<Record>>& records) {
    ForEachList(*this, [&]<class T>(std::vector<T>& list) {
        // Goes through the records anew for each list, so that those of one type keep their order.
        for (const auto& record : records)
            if (const T* match = dynamic_cast<const T*>(record.get())) list.push_back(*match);
    });
}
