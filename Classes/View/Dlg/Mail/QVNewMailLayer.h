#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/ThanksLetter/ThanksLetters.h"

namespace Tolvane {

class QVFreeGiftComfirmCell;
class TableViewContainer;
template <class Cell>
class QVTableViewExt;

// The mail box: messages about visitors, thanks letters, friend requests and free gifts, a tab for each.
class QVNewMailLayer : public SharedDialog<QVNewMailLayer> {
public:
    enum Tab { kMessagesTab = 100, kLettersTab, kFriendsTab, kGiftsTab };
    enum class GiftKind { Received = 1, Request };

    QVNewMailLayer();
    ~QVNewMailLayer() override;

    // Past the level that the tab's button asks for. Any other number is ignored.
    void jumpToTab(int tab);

    // For the rows
    const std::vector<RefPtr<Dictionary>>& getThiefData() const { return m_messages; }
    const std::vector<ThanksLetter>& getGiftCardData() const { return m_letters; }
    // Draws the current tab's list anew.
    void refreshItemLayer();
    void updateGetRewardInfoTip(int count);
    void enableGetRewardBtn();
    void disableGetRewardBtn();
    static void giveRewardTip();
    static void OldFriendTip();

    // Free gifts. None beyond the list.
    static const Dictionary* getComfirmDataIndex(int row, GiftKind kind);
    // Accepts a gift or grants a request, or declines either.
    void confirmGiftIndex(int row, GiftKind kind);
    void cancelGiftIndex(int row, GiftKind kind);
    // Whether the first gift's button can be pressed.
    void setGiftCellState(bool enabled);
    // 0 once a gift may be accepted.
    static int secondsUntilNextGift();

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    void gatherLists();
    void showTab();
    void showGiftPage(bool received);
    void showGiftWait();
    template <class Cell>
    void showList(std::size_t count, float rowHeight);

    void onTabBtn(Node* sender);
    void onControlAllBtn();
    void onExchangeGiftBtn();
    void onReceiveClick();
    static void acceptGift(int row);
    void speedUpGift();

    int m_tab = kFriendsTab;
    std::vector<RefPtr<Dictionary>> m_messages;
    std::vector<ThanksLetter> m_letters;

    std::array<RefPtr<ControlButton>, 4> m_tabButtons;
    RefPtr<Label> m_titleLabel;
    RefPtr<Node> m_listHolder;
    RefPtr<Node> m_lettersPage;
    RefPtr<Node> m_exchangeButton;
    RefPtr<Node> m_friendsPage;
    RefPtr<ControlButton> m_rewardButton;
    RefPtr<Label> m_rewardLabel;

    RefPtr<Node> m_giftsPage;
    RefPtr<Node> m_receivedPage;
    RefPtr<Node> m_requestsPage;
    RefPtr<ControlButton> m_receivedButton;
    RefPtr<ControlButton> m_requestsButton;
    RefPtr<Node> m_receivedHolder;
    RefPtr<Node> m_requestsHolder;
    RefPtr<QVTableViewExt<QVFreeGiftComfirmCell>> m_receivedList;
    RefPtr<TableViewContainer> m_requestsList;
    RefPtr<Node> m_waitGroup;
    RefPtr<Label> m_waitLabel;
    RefPtr<Node> m_readyLabel;
};

}  // namespace Tolvane
