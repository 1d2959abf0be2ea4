/*
 * Runs the friend selector, from asking Facebook for friends to sending the request. m_cachedList
 * keeps the answer; offerCachedList copies it, without the excluded uids, to m_restList, and
 * m_showList is the part that the search found. Choosing moves a row out of both into
 * m_selectedList, and giving it back does the reverse. render then brings the counts, tables and
 * button text up to date. selectMode decides which friends are asked for, what the button says and
 * which action performRequest starts, so it must be set before the dialog becomes active.
 */
#include "View/Dlg/FriendSelect/FriendSelectUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "Controller/QVGiftController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Text/Label.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/StringUtil.h"
#include "View/Dlg/FriendSelect/FriendSelectItems.h"
#include "View/Dlg/InputBox.h"
#include "View/Dlg/QVTableViewExt.h"

namespace Tolvane {
namespace {

constexpr std::size_t kMaxSelected = 50;
constexpr char kTimesSentKey[] = "send_gift_times";

// The pointer leads into the vector itself, so it should not be used after a change to that list.
const FriendSelectUI::Row* rowAt(const std::vector<FriendSelectUI::Row>& rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

std::string itemName(int itemId) {
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
    return record ? localized(record->name) : "";
}

}  // namespace

FriendSelectUI::FriendSelectUI() : SharedDialog("friendSelector.ccbi", "FriendSelectUI") {
    setAllowCleanOnClose(false);
}

FriendSelectUI::~FriendSelectUI() = default;

void FriendSelectUI::bind(LayoutBindings& layout) {
    layout.member("m_canSelectNum", m_candidateCount);
    layout.member("m_selectedNum", m_selectedCount);
    layout.member("m_askBtnTTF", m_actionLabel);
    layout.member("m_selectItemLayer", m_candidateHolder);
    layout.member("m_selectedItemLayer", m_selectedHolder);
    layout.member("m_serchLayer", m_searchHolder);
    layout.button("onCloseBtn", this, &FriendSelectUI::onCloseButtonClick);
    layout.button("onSelectAllBtn", this, &FriendSelectUI::onSelectAllBtn);
    layout.button("onAskBtn", this, &FriendSelectUI::onAskBtn);
}

void FriendSelectUI::initialize() {
    m_isListLoaded = false;
    m_selectTable = QVTableViewExt<FriendSelectItem>::create(m_candidateHolder, {20, -15});
    m_selectedTable = QVTableViewExt<FriendSelectedItem>::create(m_selectedHolder, {25, -5});
    m_searchBox = addInputBox(m_searchHolder, {.name = "searchBox",
                                               .position = {220, 15},
                                               .size = {400, 44},
                                               .background = "fsSearchBg.png",
                                               .fontSize = 30,
                                               .placeholder = localized("freegift_inputName"),
                                               .maxLength = 50});
    m_searchBox->setDelegate(this);
}

void FriendSelectUI::onActive() {
    // A loaded list of players serves again, from ask to send for example. The rainbowhorse list
    // is never marked as loaded, so that mode asks each time, and so does the next one after it.
    if (!m_isListLoaded || !wantsPlayers()) askFacebook();
    offerCachedList();
    m_searchBox->setText("");
}

void FriendSelectUI::askFacebook() {
    m_isListLoaded = false;
    // Emptied at once, so the last mode's friends are not offered while the answer is awaited.
    m_cachedList.clear();
    SafeNotificationCenter::shared()->addObserver(this, &FriendSelectUI::onFriendsList, Notification::kFBFriendsList);
    wantsPlayers() ? QVUtilies::getFBAppFriendList(friendLimit) : QVUtilies::getNoFBAppFriendList(friendLimit);
}

void FriendSelectUI::onFriendsList(QVFacebookRequestResult* result) {
    if (!result) return;
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFBFriendsList);
    m_isListLoaded = wantsPlayers();
    for (const _QVFriendInfoEntity& person : result->getFriendList()) {
        m_cachedList.push_back({person.getUserName(), person.getUid()});
    }
    offerCachedList();
}

void FriendSelectUI::offerCachedList() {
    // Whole uids are compared: 12,7 excludes 12 and 7 but not 127.
    const std::vector<std::string> excluded = splitText(excludeUids, ',');
    m_restList = m_cachedList;
    std::erase_if(m_restList, [&](const Row& row) { return std::ranges::count(excluded, row.uid) > 0; });
    m_showList = m_restList;
    m_selectedList.clear();
    render();
}

void FriendSelectUI::onReturn(EditBox* box) {
    const std::string wanted = StringUtil::lowered(box->getText());
    // Filters m_restList rather than the last result, so a shorter search brings rows back. Case
    // is ignored: LE finds both Maple and lemon.
    m_showList = m_restList;
    std::erase_if(m_showList,
                  [&](const Row& row) { return StringUtil::lowered(row.name).find(wanted) == std::string::npos; });
    render();
}

const FriendSelectUI::Row* FriendSelectUI::getCurSelectItemByIdx(int index) const {
    return rowAt(m_showList, index);
}

const FriendSelectUI::Row* FriendSelectUI::getCurSelectedItemByIdx(int index) const {
    return rowAt(m_selectedList, index);
}

bool FriendSelectUI::choose(int index) {
    const Row* row = getCurSelectItemByIdx(index);
    if (!row || m_selectedList.size() >= kMaxSelected) return false;
    // Copied before the erases, because row points into m_showList. They compare against the copy,
    // which neither of them moves.
    m_selectedList.push_back(*row);
    std::erase(m_restList, m_selectedList.back());
    std::erase(m_showList, m_selectedList.back());
    return true;
}

void FriendSelectUI::selectItemByIdx(int index) {
    if (choose(index)) render();
}

void FriendSelectUI::deleteItemByIdx(int index) {
    const Row* row = getCurSelectedItemByIdx(index);
    if (!row) return;
    // Added to the other lists before the erase, since row points into m_selectedList. The friend
    // lands at their end, not at the old place.
    m_restList.push_back(*row);
    m_showList.push_back(*row);
    m_selectedList.erase(m_selectedList.begin() + index);
    render();
}

void FriendSelectUI::onSelectAllBtn() {
    // Each chosen row leaves m_showList, so the next one is at 0. With 60 different friends shown
    // and none chosen, 50 are taken and 10 stay.
    while (choose(0)) {
    }
    render();
}

void FriendSelectUI::render() {
    const int candidates = static_cast<int>(m_showList.size());
    const int selected = static_cast<int>(m_selectedList.size());
    m_candidateCount->setString(std::to_string(candidates));
    m_selectedCount->setString(std::to_string(selected));
    m_selectTable->setProperty(candidates, ScrollDirection::Vertical, {438, 255}, {438, 85});
    m_selectedTable->setProperty(selected, ScrollDirection::Vertical, {296, 310}, {296, 55});
    // An unknown mode gives null and keeps the text as it is.
    if (const char* key = actionTextKey()) m_actionLabel->setString(localized(key));
}

const char* FriendSelectUI::actionTextKey() const {
    // With nothing chosen, the button of send and ask announces the select-all that onAskBtn then
    // does.
    const bool hasChosen = !m_selectedList.empty();
    if (selectMode == "send") return hasChosen ? "freegift_send" : "freegift_selectAllandSend";
    if (selectMode == "ask") return hasChosen ? "freegift_askGift" : "freegift_selectAllandAsk";
    if (selectMode == "invite") return "EventFriend_Title";
    return selectMode == "rainbowhorse" ? "freegift_send" : nullptr;
}

void FriendSelectUI::onAskBtn() {
    if (m_selectedList.empty()) onSelectAllBtn();
    // Still empty means that no candidate is shown, so nothing is sent and the dialog stays open.
    if (m_selectedList.empty()) return;

    std::vector<std::string> uids;
    for (const Row& row : m_selectedList) uids.push_back(row.uid);
    // Runs before the Facebook post, which needs the message it returns. The controllers take the
    // uids as one text, such as 12,7, and Facebook takes the vector.
    const std::string message = performRequest(fmt::format("{}", fmt::join(uids, ",")));
    // Counts requests, not friends: 50 friends in one go add 1.
    QVStaticData::shared()->setInt(kTimesSentKey, QVStaticData::shared()->getInt(kTimesSentKey) + 1);
    QVUtilies::postFBSelectedFriendList(uids, message);
    close();
}

std::string FriendSelectUI::performRequest(const std::string& uids) {
    if (selectMode == "ask") {
        QVGiftController::shared()->doRequestAction(uids, giftItemId);
        return localized("freegift_comfirmCellMsg", itemName(giftItemId));
    }
    if (selectMode == "send") {
        QVGiftController::shared()->doSendAction(uids, giftItemId);
        return giftItemId == ItemId::kCoin ? localized("freegift_giftRequestCoinMsg")
                                           : localized("freegift_giftRequestMsg", itemName(giftItemId));
    }
    if (selectMode == "invite") {
        QVGlobalActivityController::shared()->doInviteAction(uids);
        return localized("EventFriend_Request");
    }
    // The last mode calls no controller and just builds a message that carries the player's
    // gameuid; an unknown mode gets an empty text.
    if (selectMode != "rainbowhorse") return {};
    return fmt::format("{}{}:{}", localized("rainbowHorseAct9"), localized("MyGameIDTip"), activePlayer()->gameuid);
}

}  // namespace Tolvane
