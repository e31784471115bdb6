#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"

/// The objects that a system works on, in order of joining. Members may join, leave or die during a walk;
/// one that joins then is visited by the next walk.
template <class T> class Roster {
public:
    void Add(T& member) {
        if (places.try_emplace(member.InstanceId(), entries.size()).second) entries.push_back({member, member.InstanceId()});
    }

    void Remove(const T& member) {
        auto place = places.find(member.InstanceId());
        if (place == places.end()) return;
        entries[place->second] = {};
        places.erase(place);
        if (++gaps > entries.size() / 2) CloseGaps();
    }

    template <class F> void ForEach(F&& visit) {
        // Gaps left by members that leave during a walk are closed once the outermost walk is over.
        struct Walk {
            Roster& roster;
            ~Walk() {
                if (--roster.walks == 0 && roster.gaps > roster.entries.size() / 2) roster.CloseGaps();
            }
        } walk{*this};
        ++walks;
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

    /// The places that a walk goes over, gaps included.
    size_t Places() const { return entries.size(); }

private:
    struct Entry {
        Ref<T> member;
        int id = 0;
    };

    void CloseGaps() {
        if (walks > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        places.clear();
        for (size_t i = 0; i < entries.size(); ++i) places[entries[i].id] = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::unordered_map<int, size_t> places;
    size_t gaps = 0;
    int walks = 0;
};
