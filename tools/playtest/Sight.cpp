#include "tools/playtest/Sight.h"

#include <unordered_map>

#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/TypeName.h"
#include "ui/panels/UIManager.h"

namespace {

bool IsScreenClass(std::string_view name) {
    if (name == "UiPopupPanelManager" || name == "UiTarvoUpgradePanel" || name == "UiShopScrollPanel") return false;
    return name.starts_with("UiPanel") || name.starts_with("UiPop") || name.starts_with("UIPop") || name.ends_with("Panel") ||
           name == "UiShopPanelManager" || name == "UiMapManager" || name == "UiCollectableManager" ||
           name == "LevelEndBonusReward";
}

}  // namespace

const std::string& ScreenClassOf(const Component& component) {
    // Working out a name is slow, and this is asked for every component above every text and button.
    static std::unordered_map<const std::type_info*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(&typeid(component));
    if (isNew) {
        if (std::string name = TypeName(typeid(component)); IsScreenClass(name)) entry->second = std::move(name);
    }
    return entry->second;
}

bool IsBehindCurtain() {
    if (UiLoadingBlackout::IsActive() || GameManager::CurrentState() == GameStates::LoadingLevel) return true;
    // The curtain starts closed, without having faded in.
    return UIManager::Instance()->loadingBlackout->GetComponent<CanvasGroup>()->alpha > 0;
}
