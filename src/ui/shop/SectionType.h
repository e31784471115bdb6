#pragma once

/// The blocks of the shop screen.
enum class SectionType { NoAds, Bundle, SkipIts, MoneyOffer, SpecialOffer, FreeOffer };
