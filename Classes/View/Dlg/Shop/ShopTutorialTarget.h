#pragma once

#include <optional>

#include "Model/QVGameSession.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"

namespace Tolvane {

// What the newbie tutorial wants the player to pick in the shop.
struct ShopTutorialTarget {
    static std::optional<ShopTutorialTarget> current() {
        const auto parts = CommUtil::splitStr(QVTAConfig::shared()->getActionState("ShopUI"), ",");
        if (!gameSession()->useGuide1 || parts.size() != 2) return {};
        return ShopTutorialTarget{toInt(parts[0]), toInt(parts[1])};
    }

    int itemId = 0;
    int tab = 0;
};

}  // namespace Tolvane
