#pragma once

#include <array>

#include "View/Dlg/FreeGiftBox/SignInMonth.h"
#include "View/Dlg/SharedDialog.h"

namespace engine {
class EditBox;
}

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;
class TableViewContainer;

// The gift box: a tab for the monthly sign-in, a tab for gift codes, and buttons to send gifts to friends or to ask
// for them.
class QVFreeGiftBoxLayer : public SharedDialog<QVFreeGiftBoxLayer> {
public:
    QVFreeGiftBoxLayer();

    // The map view that opened the dialog.
    QVIsoEntity* getBuilding() const { return m_building; }
    QVFreeGiftBoxLayer* setBuilding(QVIsoEntity* building);

    // For the calendar's cells
    std::vector<SignInMonth::Day> getSiginListByIdx(int row) const;
    // Lets the monthly reward be taken if it is due.
    void onUpdateBtn();

    // The list of the gifts on offer, which no tab shows
    TableViewContainer* getGiftListView();
    std::vector<int> getCurListByIdx(int row) const;
    void updateRightLayer(int /*giftId*/) {}

private:
    enum Tab { kSignInTab = 103, kGiftCodeTab = 104 };  // also the tags of their buttons
    static constexpr std::size_t kShownRewards = 4;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void dispose() override { m_giftListView.reset(); }

    void chooseTab();
    void showTab();
    void onTabBtn(Node* sender);
    void selectFriends(const char* mode, const std::string& servedUids);
    void onConClick();

    void showCalendar();
    void onReceiveBtn();

    // QVFreeGiftBoxLayerCode.cpp
    void bindGiftCode(LayoutBindings& layout);
    void createCodeInput();
    void showStoreChannelTexts();
    void onCdKeyConfirmBtn();
    void sucCallBack(QVNetResult* result);
    void allowAnotherCode();
    void rewardAction(const std::string& rewards);
    void _showRewardPanel();
    void _populateRewardPanel();
    void _rewardBtnClickHandler();
    void _setCDKeyLayerVisible(bool visible);

    WeakPtr<QVIsoEntity> m_building;
    Tab m_tab = kSignInTab;
    RefPtr<ControlButton> m_signInTabButton;
    RefPtr<ControlButton> m_codeTabButton;

    std::vector<int> m_offeredGifts;
    int m_selectedGiftId = 0;
    RefPtr<TableViewContainer> m_giftListView;

    std::vector<SignInMonth::Day> m_days;
    RefPtr<Node> m_signInLayer;
    RefPtr<Node> m_calendarHolder;
    RefPtr<TableViewContainer> m_calendar;
    RefPtr<Label> m_monthLabel;
    RefPtr<Node> m_rays;
    RefPtr<ControlButton> m_receiveButton;

    std::vector<ItemAmount> m_codeRewards;  // paid, but not yet flown to the HUD
    RefPtr<Node> m_codeLayer;
    RefPtr<Node> m_codeInputLayer;
    RefPtr<EditBox> m_codeInput;
    RefPtr<ControlButton> m_confirmButton;
    RefPtr<Node> m_confirmLabel;
    RefPtr<Sprite> m_codePicture;
    RefPtr<Label> m_codeHeading;
    RefPtr<Label> m_codeHint;
    RefPtr<Node> m_fanPageButton;
    RefPtr<Node> m_fanPageLabel;
    RefPtr<Node> m_rewardPanel;
    std::array<RefPtr<Sprite>, kShownRewards> m_rewardPictures;
    std::array<RefPtr<Label>, kShownRewards> m_rewardCounts;
};

}  // namespace Tolvane
