/*
 * Gives ad requests one shared spelling for each placement, with a prefix that tells rewarded from
 * interstitial ones. The constants are plain C strings, so two of them cannot be joined with +
 * unless one side becomes a std::string first.
 */
#pragma once

/// The placement names that ads are requested for.
namespace AdConstants {

/// The caller appends the upgrade's id.
inline constexpr const char* RewardedAd_Upgrade = "rewarded_add_upgrade";
inline constexpr const char* RewardedAd_LevelEndMultiplier = "rewarded_add_levelendmultiplier";
inline constexpr const char* RewardedAd_UpgradeNewLegBaseLevel = "rewarded_add_upgradenewlegbaselevel";
inline constexpr const char* RewardedAd_UpgradeNewArmGateBaseLevel = "rewarded_add_upgradenewarmgatebaselevel";
inline constexpr const char* RewardedAd_SpecialLevelTryAgain = "rewarded_add_specialleveltryagain";
inline constexpr const char* RewardedAd_MoneyMultiplier = "rewarded_add_moneymultiplier";
// The capital A belongs to the name, though the other names are all lower case.
inline constexpr const char* RewardedAd_MiniAlien = "rewarded_add_miniAlien";
// The word order is endlevel here but levelend in the rewarded multiplier, so neither name can be
// derived from the other.
inline constexpr const char* InterstitialAd_EndLevelRewardNoThanks = "interstitial_add_endlevelrewardnothanks";
inline constexpr const char* InterstitialAd_EndLevelRewardSkipit = "interstitial_add_endlevelrewardskipit";

}  // namespace AdConstants
