/*
 * Checks that three cooldowns whose stored start lies in the future run their full length from
 * now. The table gives them one shape, a way to store the start and a way to read the time left,
 * so the same steps serve them all.
 */
#include "framework/TKPlayerPrefs.h"
#include "game/bonus/BonusLevelManager.h"
#include "services/offers/TarvoIap.h"
#include "support/EngineTest.h"
#include "ui/shop/UiShopFreeMoney.h"

namespace {

using namespace std::chrono_literals;

class CooldownsTest : public EngineTest {};

TEST_F(CooldownsTest, AStartAheadOfTheClockCountsAsNow) {
    const BonusLevelManager& event = GameObject::Create("Event").Add<BonusLevelManager>();
    struct Cooldown {
        const char* name;
        TimeSpan length;
        std::function<void(DateTime)> start;
        std::function<TimeSpan()> left;
    };
    // OfferTimeElapsed stands here as time left, and the checks below hold it to counting down
    // like the others.
    const Cooldown cooldowns[] = {
        {"special event", 14h, [](DateTime time) { TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", time); },
         [&] { return event.TimeLeftForBonusLevel(); }},
        {"free money", 12h, UiShopFreeMoney::SetOfferGainTime, UiShopFreeMoney::OfferTimeElapsed},
        {"special offer", 4h, TarvoIap::SetSpecialOfferShowTime, TarvoIap::SpecialOfferTimeLeft},
    };
    // A clock set back a day since the start, and a start stored years ahead.
    for (const Cooldown& cooldown : cooldowns)
        for (TimeSpan ahead : {TimeSpan(24h), TimeSpan(std::chrono::years(7))}) {
            SCOPED_TRACE(fmt::format("{}, {} days ahead", cooldown.name, ahead / 24h));
            cooldown.start(WallClock::UtcNow() + ahead);
            EXPECT_EQ(cooldown.left(), cooldown.length);
            // A start that was merely capped when read would fail here. For the special event set
            // 24 hours ahead, it would still lie 10 hours and a second in the future and show the
            // full 14 hours. It must count from now instead.
            WallClock::Set(WallClock::UtcNow() + cooldown.length - 1s);
            EXPECT_EQ(cooldown.left(), 1s);
            WallClock::Set(WallClock::UtcNow() + 1s);
            EXPECT_EQ(cooldown.left(), TimeSpan::zero());
        }
}

}  // namespace
