#pragma once

#include <map>
#include <memory>

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVHeadImgNode;
class QVLevelDefault;
class QVNetResult;
struct GuiWidgets;

// The HUD: the player's counters, the buttons over the farm and a few short notices. It lies in the UI layer, past the
// popup manager, and lives as long as the game. Whatever draws does nothing until show() has read the layout.
class Gui : public SharedDialog<Gui, QVPopup> {
public:
    Gui();
    ~Gui() override;

    // Showing
    void show(Node* container);
    // Pins the corner groups and the notices to the window's edges.
    void fitResolution();
    // The corners hide under a modal popup.
    void hideAllGui();
    void showAllGui();
    bool getAllGuiIsShow() const { return m_allShown; }
    void setAllGuiIsShow(bool shown) { m_allShown = shown; }
    // Switches between the buttons of the own farm and those of a visit.
    void updateGohomeBtn();
    // The friend button, and at home the shop button.
    void setButtonsVisible(int group, bool visible);
    // The tutorials' highlight step; every frame, despite the name.
    void doOnGameTick();
    // A finger that goes down on anything the HUD draws is the HUD's, so that the map beneath never sees it; its
    // buttons have taken theirs before.
    bool onTouchBegan(Touch* touch) override;

    // Counters
    void updateGui();
    void updateCoinDisplay();
    void updatePointDisplay();
    void updateLevel(int level);
    // Also raises the player's level as far as the experience reaches, and pays the rewards.
    void updateLevelBar();
    void changeCharmBar();
    void setFarmName(const std::string& name);
    void showHeadImg();
    // The shop button's badge.
    void showUnlockItemTip();
    void hideUnlockItemTip();
    // Fills a bar by its children's tags: 1 the fill, scaled up to the x scale of 100; 2 and 4 "value/max", the former
    // with the suffix; 3 the name. The layout piece `gauge` is such a bar.
    static void updateProgressBar(Node* bar, float value, float max, const std::string& name = "null",
                                  const std::string& suffix = "");

    // Offers. Switching one off also tells the activity manager.
    void updateFirstRechargeBtn(bool pulsing);
    void updateBuyGiftBagBtn(bool shown);
    // Shows or hides the gift-bag button and leaves the offer as it is.
    void showBuyGiftBagBtn(bool shown);
    void setLikeBtnVisible(bool visible);
    // Counts down to the end time that CashDiscountUI holds.
    void showCashDiscountBtn();
    void hideCashDiscountBtn();
    void updateCashDiscount();
    void onGameTick() override;

    // Notices. A storage's kind is "crop" or "machine"; the strip also knows "trainScore".
    void showStorageLayer(std::string_view kind, int count, int capacity);
    void showFullStorageLayer(std::string_view kind);
    void showEnergyRemind();
    // Once an achievement, until its reward is taken.
    void showAchievementFinishLayer(int achievementId, int level);
    void showAchieveTipAni(const std::string& title, const std::string& text);
    void destroyAchieveTip();

    // Reward targets, by their HudTarget names. An unknown one is at (0, 0) and does not pulse.
    Point getTargetPos(std::string_view target) const;
    float getTargetHeight(std::string_view target) const;
    void doTargetAction(std::string_view target);
    // A shower of coins that flies to the counter.
    void playCoinRewardAni();

    // The panel of the visited friend
    void updateVisitFriendLayer();
    void onVisitFriendClick();
    void deleteFriendCmd();

    // Buttons that other code presses too, or that the layout does not have
    void onShopBtn();
    void onFriendBtn();
    void onGoHomeBtn();
    void onNextDayBtnclick();
    void onHerdingDogBtnClick();

    void addOrderBack(QVNetResult* result);
    static void fitLabelBg(Sprite* background, const std::string& text, float width);

    // The HUD has no such elements any more, but their features still report to it.
    void updateActivityBtn(int /*index*/, bool /*shown*/) {}
    void updateNextDayLayer(bool /*shown*/) {}
    void updateNextDayLeftTime(const std::string& /*text*/) {}
    void updateHerdingDogBtn(bool /*shown*/) {}
    void updateSaleButtonTip() {}
    void updateEnergyBar() {}
    void isVisiablePig() {}
    void disableRewardPidBtn() {}
    void randomRewardPidBtn() {}
    void disableCdKeyBtn() {}

private:
    static constexpr int kTicketLevel = 10;

    // Gui.cpp
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void purgePopup() override {}
    void onReloadCCB() override {}
    void observeBars();
    void autoShowAllGui();
    void blinkIfAsked(const std::string& name, Node* button);

    // GuiButtons.cpp
    void bindButtons(LayoutBindings& layout);
    void onUpgradeBtnClick();

    // GuiCounters.cpp
    bool drawLevelBars();
    void announceLevel(int level);
    void enterLevel(int level);
    static void initRewardData(const QVLevelDefault& level);
    static void giveRewards(const QVLevelDefault& level);

    // GuiNotices.cpp
    void showStorageStrip(std::string_view kind, int count, int capacity, bool isFull);
    void remindLayerCB(Node* notice);
    void disPoseStorageLb();
    Node* targetOf(std::string_view target) const;

    std::unique_ptr<GuiWidgets> m_ui;  // none before show()
    RefPtr<QVHeadImgNode> m_headImage;
    WeakPtr<Node> m_achieveTip;
    float m_resolutionRate = 1;
    bool m_allShown = true;
    bool m_isRaisingLevel = false;
    std::string m_blinkingButton;
    int m_stripStorageId = 0;  // the storage that the strip showed last
    std::string m_fullStorageKind;
    std::map<std::string, float, std::less<>> m_targetScales;  // as they were before the first pulse
};

}  // namespace Tolvane
