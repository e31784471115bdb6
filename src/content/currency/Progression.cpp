/*
 * Turns the tuning files for currencies and upgrades into cached tables, and gives those tables to
 * the managers and to the pool. UpgradeAssets and CurrencyRecords each load on the first call and
 * return the same data afterwards, so LoadProgressionTuning needs no more than to call them. The
 * three Build functions do not run while the records are made: they are stored in templates and
 * run when a template builds an object.
 */
#include "content/currency/Progression.h"

#include "content/currency/Counters.h"
#include "content/effects/Effects.h"
#include "content/ui/Kit.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/currency/CurrencyFlow.h"
#include "progression/currency/CurrencyFlowObject.h"
#include "progression/currency/CurrencyFlowParticle.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/UiSkipitAnimation.h"
#include "progression/upgrades/TarvoUpgradeManager.h"

namespace content {
namespace {

using Upgrades = std::vector<std::shared_ptr<const TarvoUpgrade>>;

/// What a new player may start with.
constexpr FieldRange StartRanges[] = {{"Money", 0, 1e9f}, {"Coin", 0, 1e9f}, {"Diamond", 0, 1e9f}, {"Skipit", 0, 1000}};

// Each of these must occur exactly once in the upgrades file. A type that is not listed here may
// be absent or repeated without failing the load, so a newly used upgrade has to be added.
constexpr std::array UpgradesInUse{UpgradeType::ArmSpeed,  UpgradeType::Range,    UpgradeType::WeaponYear,
                                   UpgradeType::SlotCount, UpgradeType::LegCount, UpgradeType::PermanentGateArmBaseLevel};

const Upgrades& UpgradeAssets() {
    return *Assets::Cached<Upgrades>("upgrades", [] {
        const DataValue data = DataValue::Load("tuning/Upgrades.json");
        Upgrades upgrades;
        for (const DataValue& item : data.Items()) upgrades.push_back(std::make_shared<TarvoUpgrade>(TarvoUpgrade::Read(item)));
        for (UpgradeType type : UpgradesInUse) {
            // Catches a missing upgrade (count 0) as well as a duplicate (count 2 or more), so
            // that a lookup by type has one answer.
            if (std::ranges::count(upgrades, type, &TarvoUpgrade::type) != 1)
                data.Fail(fmt::format("needs exactly one {}", ToString(type)));
        }
        return upgrades;
    });
}

void BuildCanvasCoin(GameObject& root, CurrencyType type) {
    CurrencyFlow& coin = root.SetLayer("UI").Add<CurrencyFlow>();
    // Twinkle and picture both hang below this child, so a swerve moves them together and leaves
    // the root's own path alone.
    coin.distortionRoot = root.CreateChild("Swerve");
    coin.distortionMax = 260;
    // The curve is 0 at both ends and peaks at 0.3, so the sideways swerve has vanished again when
    // the flight ends.
    coin.distortionCurve = Curve::Smooth({{0, 0}, {0.3f, 1}, {1, 0}});
    coin.sparkleParticle = AddTwinkle(*coin.distortionRoot, Color::Hex(0xFFF3B0), 0.4f, CanvasEffectScale);
    kit::Picture(*coin.distortionRoot, CurrencyIcon(type), kit::Sized(104, 104));
}

void BuildWorldCoin(GameObject& root, CurrencyType type) {
    CurrencyFlowObject& coin = root.Add<CurrencyFlowObject>();
    coin.currencyType = type;
    coin.rotationType = CurrencyFlowObject::RotationType::Partial;
    coin.canLevitate = true;
    coin.levitateAmount = 0.25f;
    coin.levitateDuration = 1.5f;
    coin.visual = root.CreateChild("Visual").SetLocalScale(0.6f);
    coin.visual->Add<SpriteRenderer>().sprite = Sprite::Get(CurrencyIcon(type));
}

void BuildCoinBurst(GameObject& root, CurrencyType type) {
    ParticleSystem& coins = AddParticles(root, "Coins");
    coins.sprite = Sprite::Get(CurrencyIcon(type));
    // Emission lasts a tenth of a second, while each coin lives for 4 seconds, so the coins leave
    // as one burst and then fall.
    coins.duration = 0.1f;
    coins.shape = EmitterShape::Cone(40, 0.3f);
    coins.lifetime = 4;
    coins.startSpeed = {7, 12};
    coins.startSize = 0.6f;
    coins.drag = 4;
    coins.gravityModifier = 1;
    CurrencyFlowParticle& burst = root.Add<CurrencyFlowParticle>();
    burst.currencyType = type;
    burst.particle = coins;
}

template <class T> Template<T> TemplateFor(CurrencyType type, std::string_view kind, void (*build)(GameObject&, CurrencyType)) {
    // The name joins currency and kind, as in "MoneyFlow", which keeps the pool's templates apart.
    // The lambda copies type and build, because it is called long after this function has
    // returned.
    return {fmt::format("{}{}", ToString(type), kind), [=](GameObject& root) { build(root, type); }};
}

const std::vector<Currency>& CurrencyRecords() {
    return *Assets::Cached<std::vector<Currency>>("currencies", [] {
        const DataValue startAmounts = DataValue::Load("tuning/Currencies.json");
        // One record for each enum value, stored at the index of that value.
        std::vector<Currency> currencies(CurrencyTypeNames.size());
        for (size_t i = 0; i < currencies.size(); ++i) {
            Currency& currency = currencies[i];
            const CurrencyType type = currency.CurrencyType = CurrencyType(i);
            currency.flow = TemplateFor<CurrencyFlow>(type, "Flow", BuildCanvasCoin);
            currency.flowObject = TemplateFor<CurrencyFlowObject>(type, "FlowObject", BuildWorldCoin);
            currency.flowParticle = TemplateFor<CurrencyFlowParticle>(type, "FlowParticle", BuildCoinBurst);
            // A currency that the file leaves out gets no start amount. One listed with 0 still
            // sets addStartAmount. The same name picks the row of StartRanges, which allows up to
            // 1000 for Skipit and 1e9 for the others.
            if (startAmounts.Find(ToString(type))) {
                currency.addStartAmount = true;
                currency.startAmount = startAmounts.Float(ToString(type), StartRanges);
            }
        }
        return currencies;
    });
}

Template<UiSkipitAnimation> TicketTemplate(const char* key, Layer layer) {
    return {key, [layer](GameObject& root) {
                UiSkipitAnimation& ticket = root.SetLayer(layer).Add<UiSkipitAnimation>();
                ticket.visual = root.CreateChild("Visual");
                ticket.icon = kit::Picture(*ticket.visual, CurrencyIcon(CurrencyType::Skipit), kit::Sized(100, 100)).Owner();
                // Runs on unscaled time, so that the burst still plays while the game's time is
                // slowed or stopped.
                ticket.useParticle = OnUnscaledTime(AddSparkleBurst(*ticket.visual, palette::Ad, 1.5f * CanvasEffectScale));
            }};
}

}  // namespace

// Calls both loaders for their side effect: a bad file is reported here and not in the middle of
// building a scene.
void LoadProgressionTuning() {
    UpgradeAssets();
    CurrencyRecords();
}

void AddProgression(Scene& scene) {
    scene.CreateObject("CurrencyManager").Add<CurrencyManager>([](CurrencyManager& manager) {
        manager.allCurrencies = CurrencyRecords();
    });
    scene.CreateObject("TarvoUpgradeManager").Add<TarvoUpgradeManager>().upgrades = UpgradeAssets();
}

std::vector<Template<PoolableObject>> CurrencyTemplates() {
    std::vector<Template<PoolableObject>> items{TicketTemplate(UiSkipitAnimation::ScreenKey, "UI"),
                                                TicketTemplate(UiSkipitAnimation::WorldKey, {})};
    // Adds three templates for each currency to the two tickets, so four currencies give 2 + 3 * 4
    // = 14.
    for (const Currency& currency : CurrencyRecords())
        items.insert(items.end(), {currency.flow, currency.flowObject, currency.flowParticle});
    return items;
}

}  // namespace content
