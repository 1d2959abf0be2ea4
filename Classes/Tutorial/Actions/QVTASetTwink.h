#pragma once

#include "Core/Parse.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTAction.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/Shop/ShopUI.h"

namespace Tolvane {

// "setTwink:name,value" makes a button blink through the tutorials' board. "ShopUI,itemId,tab" also turns the shop
// to that item, and "ClickTips,0" closes the tool menu.
class QVTASetTwink : public OncePerArgument {
public:
    void enterAction() override {
        if (piece(0) == "ShopUI") turnShop();
        if (m_argument == "ClickTips,0") ClickTips::shared()->close();
        QVTAConfig::shared()->setAction(m_argument);
    }

private:
    void turnShop() const {
        if (countPieces(m_argument) != 3) return ShopUI::shared()->setcurrentItemId(0);
        ShopUI::shared()->scrollToItem(toInt(piece(2)), toInt(piece(1)), false);
    }
};

}  // namespace Tolvane
