/*
 * Looks up an offer's name by its enum value, so the names must keep the enumerators' order.
 */
#include "services/offers/PurchaseType.h"

#include <array>

std::string_view ToString(PurchaseType type) {
    static constexpr std::array<std::string_view, PurchaseTypeCount> Names{
        "NoAds",   "LimitedNoAds", "Skip1",   "Skip2",   "Skip3",   "Skip4",     "Skip5",         "Skip6",
        "Money1",  "Money2",       "Money3",  "Money4",  "Money5",  "Money6",    "SpecialOffer",  "Bundle1",
        "Bundle2", "Bundle3",      "Bundle4", "Bundle5", "Bundle6", "MiniAlien", "MiniAlienNoAds"};
    // The cast makes a negative value huge, so one comparison covers both ends.
    return size_t(type) < Names.size() ? Names[size_t(type)] : "Unknown";
}
