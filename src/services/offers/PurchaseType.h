/*
 * Lists the offers and sorts them into packs and bundles by comparing enum values, so each
 * numbered group must stay contiguous and in order.
 */
#pragma once

#include <string_view>

/// The shop's offers.
enum class PurchaseType {
    NoAds,
    LimitedNoAds,
    Skip1,
    Skip2,
    Skip3,
    Skip4,
    Skip5,
    Skip6,
    Money1,
    Money2,
    Money3,
    Money4,
    Money5,
    Money6,
    SpecialOffer,
    Bundle1,
    Bundle2,
    Bundle3,
    Bundle4,
    Bundle5,
    Bundle6,
    MiniAlien,
    MiniAlienNoAds
};

// Derived from the last enumerator: an offer added after it must be named here instead, or the
// count falls short.
inline constexpr int PurchaseTypeCount = int(PurchaseType::MiniAlienNoAds) + 1;

constexpr bool IsSkipItPack(PurchaseType type) { return type >= PurchaseType::Skip1 && type <= PurchaseType::Skip6; }
constexpr bool IsMoneyPack(PurchaseType type) { return type >= PurchaseType::Money1 && type <= PurchaseType::Money6; }
constexpr bool IsBundle(PurchaseType type) { return type >= PurchaseType::Bundle1 && type <= PurchaseType::Bundle6; }

std::string_view ToString(PurchaseType type);
