#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVNetResult;

// Shows the offers and reminders that greet the player one after the other, and decides on the HUD's offer buttons.
// Its queue and its switches are those of the first login of a run.
class QVActivityManager : public Shared<QVActivityManager> {
public:
    // The steps that a dialog finishes.
    static constexpr char kSevenDaysStep[] = "sevenDaysAct";
    static constexpr char kCompensationStep[] = "farmlandCompen";
    static constexpr char kNewspaperStep[] = "showNews";

    bool init() override;

    // Runs the first step that is left; called whenever a farm has been built.
    void start();
    // Takes the step off the queue and runs the next.
    void finish(std::string_view step);

    // Steps that others run out of turn
    void firstClickWishWell();
    void guideActivity();
    void doEvaluateAct();

    // What the steps have fetched; none before that
    Dictionary* getFarmPromotionData() const { return m_promotionData; }
    void setFarmPromotionData(Dictionary* data) { m_promotionData = data; }
    Dictionary* getFarmSpecialTenData() const { return m_tenDayData; }
    void setFarmSpecialTenData(Dictionary* data) { m_tenDayData = data; }

    // The HUD's offers. While a cash discount runs, its button is shown, and with `show` its dialog.
    void doCashDiscountAct(bool show);
    void doCashDiscountActNew(bool show);
    void doFirstRecharge();
    void closeFirstRecharge() { m_offersFirstRecharge = false; }
    void closeFirstBuyPackage();
    void closeRechargePig() { m_offersRechargePig = m_switches->intValue("PayActivity") == 2; }
    bool offersFirstRecharge() const { return m_offersFirstRecharge; }
    bool offersFirstBuyPackage() const { return m_offersFirstBuyPackage; }
    bool offersRechargePig() const { return m_offersRechargePig; }

    // Facebook
    static bool isCanShowFbRelated();
    // Offers to bind Facebook, if that suits the occasion; for the types see FacebookReward.
    void showFBbindPopup(int type);

private:
    struct Step {
        const char* name;
        void (QVActivityManager::*run)();
    };

    void LimitActivity();
    void doClickSlit();
    void tenDaySpecial();
    void onTenDayData(QVNetResult* result);
    void doSevenDaysAct();
    void doGuideActivity();
    void getPromotionSuc(QVNetResult* result, const std::string& facebookUid);
    void evaluateActOK();
    void evaluateActCancel() { postponeRating(1); }
    void evaluateActClose() { postponeRating(2); }
    void postponeRating(int state);
    void doFarmlandCompenAct();
    void showNewspaper();

    // QVActivityManagerOffers.cpp
    void updateFirstRecharge();
    void updateFirstBuyPackage();

    std::vector<Step> m_queue;
    RefPtr<Dictionary> m_switches;
    RefPtr<Dictionary> m_promotionData;
    RefPtr<Dictionary> m_tenDayData;
    bool m_offersFirstRecharge = false;
    bool m_offersFirstBuyPackage = false;
    bool m_offersRechargePig = false;
};

}  // namespace Tolvane
