#pragma once

#include "Core/Parse.h"
#include "Tutorial/QVTAction.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Shop/ShopUI.h"

namespace Tolvane {

// "showTwink:name,itemId,tab" opens the shop, and once that is open turns it to the item.
class QVTAShowTwink : public QVTAction {
public:
    Verdict checkAction(const std::string&) override {
        if (!ShopUI::shared()->getParent()) m_applied.clear();
        return skipIf(UIUtil::getCursorDragging());
    }
    void enterAction() override {
        ShopUI* shop = ShopUI::shared();
        if (!shop->getParent()) return QVPopupManager::shared()->showPopup(shop);
        if (std::exchange(m_applied, m_argument) == m_argument) return;
        shop->scrollToItem(toInt(piece(2)), toInt(piece(1)), false);
    }

private:
    std::string m_applied;
};

}  // namespace Tolvane
