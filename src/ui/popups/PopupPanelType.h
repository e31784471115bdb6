/*
 * Gives each popup kind a fixed number, by which the popup manager finds the matching panel and
 * which it logs when none is registered.
 */
#pragma once

/// The kinds of popup. 5 is reserved.
enum class PopupPanelType {
    ArmGateBaseLevelUpgrade = 0,
    NewLegBaseLevelUpgrade = 1,
    NoAdsPurchase = 2,
    NoAdsLimitedPurchase = 3,
    SpecialOfferPurchase = 4,
    Collectable = 6,
    First10thArmGift = 7,
    Timeshift = 8,
    SpecialEvent = 9,
    MoneyMultiplierUpgrade = 10,
    MiniAlienPurchase = 11,
    MiniAlienAdOffer = 12,
    ExtraLegOffer = 13,
    MiniAlienNoAdsPurchase = 14,
    FreeLimbOffer = 15,
};
