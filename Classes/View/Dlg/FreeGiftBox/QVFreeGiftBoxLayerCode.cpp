// The gift box's tab for gift codes.

#include <algorithm>

#include "Controller/QVTextureController.h"
#include "Net/QVNetCommand.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"
#include "Widget/EditBox.h"

namespace Tolvane {

namespace {

// Both the limit of the edit box and the least that onCdKeyConfirmBtn accepts.
constexpr int kCodeLength = 11;
constexpr int kCodeAccepted = 1;

// Where the reward panel puts its pictures, by how many there are, and how far beside them their counts.
struct RewardRow {
    float firstX;
    float step;
    float countOffset;
};
// Entry n - 1 serves n rewards. Three rewards use {130, 190, 0}, which puts the pictures at 130,
// 320 and 510 with the counts at the same x; with four, each count sits 30 to the right of its
// picture.
constexpr RewardRow kRewardRows[] = {{330, 0, 30}, {210, 200, 0}, {130, 190, 0}, {90, 150, 30}};

bool isOnGooglePlay() {
    return SNSPlatform::shared()->isGoogleOrIosChannal();
}

void showCodeRefused() {
    QVShowScrollingText::create(localized("cdKeyRewardFail"), {}, QVShowScrollingText::kFadeInterval, {255, 0, 0});
}

}  // namespace

void QVFreeGiftBoxLayer::bindGiftCode(LayoutBindings& layout) {
    layout.member("cdKeyLayer", m_codeLayer);
    layout.member("cdKeyInputLayer", m_codeInputLayer);
    layout.member("cdKeyConfirmBtn", m_confirmButton);
    layout.member("cdKeyConfirmTTF", m_confirmLabel);
    layout.member("m_iconImg", m_codePicture);
    layout.member("addConcernTradeTTF", m_codeHeading);
    layout.member("m_attentioncn2TTF", m_codeHint);
    layout.member("okBtn", m_fanPageButton);
    layout.member("CashNumTTF", m_fanPageLabel);
    layout.member("cdrewardLayer", m_rewardPanel);
    layout.members("cdrewardImg", m_rewardPictures);
    layout.members("cdrewardTF", m_rewardCounts);
    layout.button("onCdKeyConfirmBtn", this, &QVFreeGiftBoxLayer::onCdKeyConfirmBtn);
    layout.button("onrewardBtnClick", this, &QVFreeGiftBoxLayer::_rewardBtnClickHandler);
}

// Needs bind to have filled m_codeInputLayer and m_confirmButton.
void QVFreeGiftBoxLayer::createCodeInput() {
    m_codeInput = EditBox::create({240, 56}, QVTextureController::shared()->createScale9Sprite("cdKeyInput.png"));
    m_codeInput->setFontName("CCBackBeatRegular.ttf");
    m_codeInput->setFontSize(QVLocalization::shared()->getLanguge() == "zh_cn" ? 20 : 12);
    m_codeInput->setFontColor(colors::kBlack);
    m_codeInput->setMaxLength(kCodeLength);
    m_codeInput->setPlaceHolder(localized("cdKeyInput"));
    m_codeInput->setPosition(200, 28);
    m_codeInputLayer->addChild(m_codeInput);
    m_confirmButton->setTouchPriority(-200);  // ahead of the edit box, which takes the touch that ends its editing
}

void QVFreeGiftBoxLayer::showStoreChannelTexts() {
    showImage(m_codePicture, "cdKeyPigBgCn.png");
    // The fan page parts stay hidden later on too, as _setCDKeyLayerVisible shows them only where
    // isOnGooglePlay holds, and onActive calls this only where it does not.
    m_fanPageButton->setVisible(false);
    m_fanPageLabel->setVisible(false);
    m_codeHeading->setString("输入激活码领好礼！");
    m_codeHint->setString("在下方的输入框输入激活码后，点击确定按钮，奖励会发放到您的账户中哦！");
}

void QVFreeGiftBoxLayer::onCdKeyConfirmBtn() {
    std::string code = m_codeInput->getText();
    // The byte is taken as unsigned because isalnum is undefined for negative values, which
    // non-ASCII text can give in a plain char.
    const bool hasLetterOrDigit = std::ranges::any_of(code, [](unsigned char byte) { return std::isalnum(byte); });
    // "ABC123" is too short and eleven dashes have no letter or digit, so both are refused without
    // asking the server. The size is in bytes, not characters.
    if (!hasLetterOrDigit || code.size() < kCodeLength) return showCodeRefused();
    // Case does not matter to the player: "abc12345xyz" is sent as "ABC12345XYZ".
    for (char& byte : code) byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));

    QVNetCommand::create("reward/GetCDKeyRewardCmd")
        ->add("reward_key", code)
        ->onSuccess(this, &QVFreeGiftBoxLayer::sucCallBack)
        ->onFail(this, &QVFreeGiftBoxLayer::allowAnotherCode)
        ->send();
    // Keeps a second request from starting while this one is under way. A refusal or failure
    // enables the button through allowAnotherCode, a reward through _setCDKeyLayerVisible.
    if (isOnGooglePlay()) m_confirmButton->setEnabled(false);
}

// A successful request is not yet an accepted code: only kCodeAccepted pays. Any other reply frees
// the button, and the refusal text appears only if the reply brought result data.
void QVFreeGiftBoxLayer::sucCallBack(QVNetResult* result) {
    if (result->reply().intValue("code") == kCodeAccepted) return rewardAction(result->reply().text("rewards"));
    if (result->getResultData()) showCodeRefused();
    allowAnotherCode();
}

void QVFreeGiftBoxLayer::allowAnotherCode() {
    m_confirmButton->setEnabled(true);
}

void QVFreeGiftBoxLayer::rewardAction(const std::string& rewards) {
    if (isOnGooglePlay()) m_codeInput->setEnabled(false);
    m_codeRewards = ItemAmount::parseList(rewards);
    // Everything is granted before the list is cut to what the panel can picture: of six rewards
    // six are paid, but four are shown and flown.
    for (const ItemAmount& reward : m_codeRewards) grantItem(reward);
    if (m_codeRewards.size() > kShownRewards) m_codeRewards.resize(kShownRewards);

    // With one reward or none the panel is skipped; the handler flies what there is and brings the
    // input back.
    if (m_codeRewards.size() <= 1) return _rewardBtnClickHandler();
    _showRewardPanel();
    _populateRewardPanel();
}

void QVFreeGiftBoxLayer::_showRewardPanel() {
    m_tab = kGiftCodeTab;
    // Comes before the panel is raised, because showTab closes a visible one.
    showTab();
    _setCDKeyLayerVisible(false);
}

void QVFreeGiftBoxLayer::_populateRewardPanel() {
    // The list must hold 1 to kShownRewards entries here, or the index leaves the table.
    // rewardAction ensures it by cutting longer lists and sending shorter ones elsewhere.
    const RewardRow& row = kRewardRows[m_codeRewards.size() - 1];
    for (std::size_t index = 0; index < kShownRewards; ++index) {
        Sprite* picture = m_rewardPictures[index];
        Label* count = m_rewardCounts[index];
        picture->setVisible(index < m_codeRewards.size());
        count->setVisible(picture->isVisible());
        // Past the end of the list there is no reward to read, so the hidden slots stop here.
        if (!picture->isVisible()) continue;
        showImage(picture, iconOf(m_codeRewards[index].id));
        picture->setScale(0.6f);
        picture->setPositionX(row.firstX + row.step * static_cast<float>(index));
        count->setString(fmt::format("X {}", m_codeRewards[index].count));
        count->setPositionX(picture->getPositionX() + row.countOffset);
    }
}

void QVFreeGiftBoxLayer::_rewardBtnClickHandler() {
    const QVStaticData* settings = QVStaticData::shared();
    QVUtilies::fbPublishStory(localized("gameName"), localized("IDFeedTitle"), localized("cdkeydlg2"),
                              settings->stringFromKey("google_play_link"), settings->stringFromKey("feed_trade_pic"),
                              "QVFansActivity");
    QVShowScrollingText::showKey("shareSend");
    // The member is emptied while the loop walks the list that exchange returns, so another press
    // finds nothing left to fly. The rewards themselves were granted in rewardAction.
    for (std::size_t index = 0; const ItemAmount& reward : std::exchange(m_codeRewards, {})) {
        if (!getNode()) break;  // the reply came after the dialog had given up its layout
        // The start follows the picture's place in the row: one at x 210 starts from 510 in the
        // layout, converted to world space. The list has at most kShownRewards entries, so index
        // stays within the pictures.
        const Point start = getNode()->convertToWorldSpace({m_rewardPictures[index++]->getPositionX() + 300, 530.8f});
        flyToHud({reward, hudTargetOf(reward.id), start});
    }
    _setCDKeyLayerVisible(true);
}

// The input and the reward panel take turns.
void QVFreeGiftBoxLayer::_setCDKeyLayerVisible(bool visible) {
    // The members are RefPtrs to different types; naming Node* gives the loop one common type.
    for (Node* part : std::initializer_list<Node*>{m_codeInputLayer, m_confirmButton, m_confirmLabel, m_codeHeading,
                                                   m_codePicture, m_codeHint}) {
        part->setVisible(visible);
    }
    m_fanPageButton->setVisible(visible && isOnGooglePlay());
    m_fanPageLabel->setVisible(visible && isOnGooglePlay());
    m_rewardPanel->setVisible(!visible);
    // Cleared in both directions, so a used code does not reappear with the input.
    m_codeInput->setText("");
    m_codeInput->setPlaceHolder("CDKEY");
    // Back from the rewards the tab takes the next code, as the box keeps its layout between showings.
    if (visible) {
        // Lifts the lock that rewardAction put on the input; the next call lifts the one that
        // onCdKeyConfirmBtn put on the button.
        m_codeInput->setEnabled(true);
        allowAnotherCode();
    }
}

}  // namespace Tolvane
