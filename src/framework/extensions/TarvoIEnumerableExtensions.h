/*
 * Picks, draws by weight, shuffles and removes list elements at random. The picks that take a
 * predicate first copy the matches into a vector and then draw from that copy. Weighted picks turn
 * the elements into a list of weights, draw an index from it and map that index back to the
 * element. `Random::Range` is used with an upper bound that is itself never drawn, so a list's
 * size serves as the bound.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "platform/core/Random.h"

/// Random picks and clean-ups on lists. A pick from nothing gives the element type's default value.
namespace TarvoIEnumerableExtensions {

template <class List> using ElementOf = typename List::value_type;

template <class List> bool HasIndex(const List& list, int index) { return index >= 0 && size_t(index) < list.size(); }

// Copies the matches in list order. An index into the result is not an index into `list`.
template <class List, class Predicate> std::vector<ElementOf<List>> Where(const List& list, Predicate predicate) {
    std::vector<ElementOf<List>> matches;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matches), predicate);
    return matches;
}

template <class List> ElementOf<List> GetRandom(const List& list) {
    return list.empty() ? ElementOf<List>{} : list[size_t(Random::Range(0, int(list.size())))];
}

template <class List, class Predicate> ElementOf<List> GetRandom(const List& list, Predicate predicate) {
    return GetRandom(Where(list, predicate));
}

/// The index of the first element that equals a random match; -1 without a match.
template <class List, class Predicate> int GetRandomIndex(const List& list, Predicate predicate) {
    const auto matches = Where(list, predicate);
    if (matches.empty()) return -1;
    // The search goes by value, so duplicates lead to the first of them. If all of {5, 7, 5}
    // match, index 0 comes up for two draws of three, and index 2 never.
    return int(std::find(list.begin(), list.end(), GetRandom(matches)) - list.begin());
}

/// An index drawn by weight, with the first weighing one more than it says; -1 for no weights.
inline int GetPriorityRandomIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    // The added 1 makes the total itself a possible draw. Weights {2, 3} give draws 0 to 5: 0, 1
    // and 2 fall to index 0, and 3, 4 and 5 to index 1. Weights that are all 0 give draw 0, and so
    // index 0.
    const int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= draw) return int(i);
    }
    // Weights of 0 or more never lead here, because their full sum is also the highest draw.
    return -1;
}

template <class List, class Weigh> ElementOf<List> GetRandomPriority(const List& list, Weigh priorityPredicate) {
    std::vector<int> weights;
    std::transform(list.begin(), list.end(), std::back_inserter(weights), priorityPredicate);
    const int index = GetPriorityRandomIndex(weights);
    // An empty list gives index -1, which becomes the default value here.
    return HasIndex(list, index) ? list[size_t(index)] : ElementOf<List>{};
}

template <class List, class Predicate, class Weigh>
ElementOf<List> GetRandomPriority(const List& list, Predicate selectPredicate, Weigh priorityPredicate) {
    // The weights are taken from the filtered copy, so their indexes fit the list from which the
    // element is then taken.
    return GetRandomPriority(Where(list, selectPredicate), priorityPredicate);
}

template <class List> void Shuffle(List& list) {
    // Fills the places from the back, each with a random element of the part not yet settled. The
    // range includes place n - 1, so an element may also stay where it is.
    for (int n = int(list.size()); n > 1; --n) std::iter_swap(list.begin() + Random::Range(0, n), list.begin() + (n - 1));
}

template <class List> ElementOf<List> RemoveRandom(List& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto place = list.begin() + Random::Range(0, int(list.size()));
    // Moved out first, because erasing ends the element and invalidates `place`.
    ElementOf<List> item = std::move(*place);
    list.erase(place);
    return item;
}

template <class List> void RemoveNullEntries(List& list) {
    std::erase_if(list, [](const auto& entry) { return !entry; });
}

/// The last entry that is not empty and matches.
template <class List, class Predicate> ElementOf<List> FindLastWithNull(const List& list, Predicate match) {
    // The search runs from the back, and the emptiness test comes first, so `match` is never
    // called with an empty entry.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry && match(entry); });
    return found == list.rend() ? ElementOf<List>{} : *found;
}

}  // namespace TarvoIEnumerableExtensions

using TarvoIEnumerableExtensions::GetRandom;
using TarvoIEnumerableExtensions::HasIndex;
using TarvoIEnumerableExtensions::RemoveRandom;
using TarvoIEnumerableExtensions::Shuffle;
