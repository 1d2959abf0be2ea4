#pragma once

#include "Prelude.h"

namespace Tolvane {

// Shows the activities and offers that greet the player, one after the other.
class QVActivityManager : public Shared<QVActivityManager> {
public:
    void start() { NOT_BUILT(); }
    void finish(std::string_view /*step*/) { NOT_BUILT(); }
    void guideActivity() { NOT_BUILT(); }
    void showFBbindPopup(int /*occasion*/) { NOT_BUILT(); }
    Dictionary* getFarmSpecialTenData() const { return m_farmSpecialTenData; }
    void setFarmSpecialTenData(Dictionary* data) { m_farmSpecialTenData = data; }
    void closeFirstRecharge() { NOT_BUILT(); }
    void closeFirstBuyPackage() { NOT_BUILT(); }
    void closeRechargePig() { NOT_BUILT(); }
    void doCashDiscountAct(bool) { NOT_BUILT(); }
    void doCashDiscountActNew(bool) { NOT_BUILT(); }
    void firstClickWishWell() { NOT_BUILT(); }
    void doEvaluateAct() { NOT_BUILT(); }
    static bool isCanShowFbRelated() {
        NOT_BUILT();
        return false;
    }

private:
    RefPtr<Dictionary> m_farmSpecialTenData;
};

}  // namespace Tolvane
