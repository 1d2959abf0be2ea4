// The HUD's set-up, what shows when, and its timers.

#include "View/Dlg/Gui/Gui.h"

#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Controller/QVInputController.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/GuiWidgets.h"
#include "View/Dlg/Offers/CashDiscountUI.h"
#include "View/Node/QVHeadImgNode.h"

namespace Tolvane {
namespace {

// Puts the HUD on the screen, decides which of its buttons and panels show at home, on a visit and
// under a modal popup, and drives the discount countdown and the tutorial's blinking. show() reads
// the layout and goes on to initialize() and fitResolution() once there is a node. Popup, shop and
// friend-bar notifications then switch visibility; the observers are registered in the
// constructor, before there are widgets, hence the many tests of m_ui. onGameTick() takes the HUD
// off the tick queue when no discount is left, while doOnGameTick() compares the tutorial's state
// with m_blinkingButton.
constexpr char kName[] = "Gui";  // in the tick queue and on the tutorial board
constexpr int kTouchPriority = 5;
constexpr int kSpecialOfferTag = 9999;
constexpr float kRecheckSeconds = 3;
constexpr float kPulseSeconds = 0.5f;

bool isVisiting() {
    return QVGameController::shared()->isVisitFriendHome();
}

void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

bool isPicture(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSliceSprite*>(&node) ||
           dynamic_cast<const Label*>(&node);
}

// The coins of a shower fly across the map and are no part of what covers it.
bool drawsAt(const Node& node, Point point, const Node* shower) {
    // An invisible node rules out its whole subtree, but a plain container or a transparent
    // picture does not, since its children may still draw. Children are asked even where the point
    // is outside their parent's box.
    if (!node.isVisible() || &node == shower) return false;
    if (isPicture(node) && node.getOpacity() > 0 && node.worldBoundingBox().contains(point)) return true;
    return std::ranges::any_of(node.getChildren(), [&](const Node* child) { return drawsAt(*child, point, shower); });
}

// Moves a group down until its part's top is no higher than the window's.
void keepBelowTop(Node& group, const Node& part, float windowHeight) {
    // With the part's top at 420 in a window 400 high, the group goes down by 20. The difference
    // is in world points and is applied in the coordinates of the group's parent, so that parent
    // must not be scaled.
    const float over = part.worldBoundingBox().maxY() - windowHeight;
    if (over > 0) group.setPositionY(group.getPositionY() - over);
}

// A fade on the strip's panel reaches its texts and icons through nodes that pass their opacity
// on. Children added after this walk are not covered.
void cascadeOpacity(Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (Node* child : node->getChildren()) cascadeOpacity(child);
}

// The discount's seconds left.
int discountTimeLeft() {
    // No offer object counts as no time left, which showCashDiscountBtn() and onGameTick() treat
    // like an offer that has run out.
    const CashDiscountUI* offer = CashDiscountUI::existing();
    return offer ? offer->endTime - CommUtil::getCurrentTime() : 0;
}

}  // namespace

Gui::Gui() : SharedDialog("gui.ccbi", kName, PopupTag::kHud) {
    setModal(false);
    SafeNotificationCenter::shared()->addObserver(this, &Gui::hideAllGui, Notification::kModelPopupOpened);
    SafeNotificationCenter::shared()->addObserver(this, &Gui::showAllGui, Notification::kModelPopupClosed);
    // A farm reached from the newspaper, a letter or a ranking may come before the friend list: the panel of its
    // owner is drawn again once the list says whether she is a friend.
    SafeNotificationCenter::shared()->addObserver(
        this,
        [this] {
            // The list can also arrive while the player is at home, where there is no owner's
            // panel to draw.
            if (isVisiting()) updateVisitFriendLayer();
        },
        Notification::kFriendListLoaded);
    observeBars();
}

Gui::~Gui() = default;

// The shop and the friend bar lie over the bottom corners.
void Gui::observeBars() {
    // The inner handler copies the name and both flags, because it runs long after this call has
    // returned. On a visit, closing the friend bar brings back the friend and go-home buttons but
    // leaves the shop button hidden.
    const auto observe = [this](const char* name, bool isFriendBar, bool isOpen) {
        const auto makeRoom = [=, this] {
            if (!m_ui) return;
            m_ui->friendButton->setVisible(!isOpen);
            m_ui->shopButton->setVisible(!isOpen && (!isFriendBar || !isVisiting()));
            if (isFriendBar && isVisiting()) m_ui->goHomeButton->setVisible(!isOpen);
        };
        SafeNotificationCenter::shared()->addObserver(this, makeRoom, name);
    };
    observe(Notification::kShopOpened, false, true);
    observe(Notification::kShopClosed, false, false);
    observe(Notification::kFriendBarOpened, true, true);
    observe(Notification::kFriendBarClosed, true, false);
}

// The scales and positions are set after initialize(), which has by then noted where the
// full-storage notice rests. The HUD joins the tick queue even without an offer; the first tick
// then finds no time left and takes it off again.
void Gui::show(Node* container) {
    removeFromContainer();
    setParentContainer(container);
    readCcbiFile();
    if (!getNode()) return;
    initialize();
    fitResolution();
    QVGameController::shared()->addGameTickQueue(kName, this);
}

bool Gui::onTouchBegan(Touch* touch) {
    return getNode() && m_ui && drawsAt(*getNode(), touch->getLocation(), m_ui->coinShower.get());
}

// The widgets must exist before the layout can fill them. The button handlers look m_ui up when
// pressed, so they work with whichever set is current.
void Gui::bind(LayoutBindings& layout) {
    m_ui = std::make_unique<GuiWidgets>();
    m_ui->bind(layout);
    bindButtons(layout);
}

void Gui::initialize() {
    GuiWidgets& ui = *m_ui;
    QVInputController::shared()->addTargetedTouchEnabledLayer(this, kTouchPriority, true);
    NotifyUtil::shared()->addObserver(this, &Gui::updateGui, Notification::kUpdatePlayerAccount);

    ui.settingsButton->setEnabled(false);
    // These start hidden and wait for their own feature to show them. For the strip this matters
    // twice, as showStorageStrip() takes a visible panel to mean that a fade is already running.
    setAllVisible({ui.settingsButton, ui.goHomeButton, ui.shopBadge, ui.shopBadgeCount, ui.likeButton, ui.visited.panel,
                   ui.strip.panel, ui.energyReminder, ui.discountPanel, ui.guideButton, ui.ticketButton,
                   ui.specialOfferButton, ui.giftBagPanel},
                  false);
    ui.messagePanel->setVisible(true);
    ui.firstRechargeButton->setVisible(!gameSession()->rechargeValue.empty());
    ui.storeCentrePanel->setVisible(QVUtilies::getMetaDataValue("SNS_CHANNEL") == "xiaomi");
    // A player who reaches the level later gets the bar from enterLevel().
    ui.ticketBar->setVisible(activePlayer()->level >= kTicketLevel);
    ui.specialOfferButton->setTag(kSpecialOfferTag);
    ui.specialOfferButton->runAction(pulseForever(1.1f, 1, kPulseSeconds));
    ui.firstRechargeButton->runAction(pulseForever(1.3f, 1.2f, kPulseSeconds));
    // Noted before the notice first rises, so that disPoseStorageLb() can put it back.
    ui.strip.fullNoticeRestY = ui.strip.fullNotice->getPositionY();
    cascadeOpacity(ui.strip.panel);

    setFarmName(activePlayer()->displayname);
    showHeadImg();
    QVActivityManager::shared()->closeRechargePig();
    gameSession()->setUnlockItemsInShop();
}

void Gui::fitResolution() {
    if (!m_ui) return;
    // The method can run again after a resize: the margin is read from the bottom left group,
    // which is pinned back to the same spot, and the strip's height is set afresh before
    // keepBelowTop() corrects it.
    const float rate = m_resolutionRate = UIUtil::getResolutionRate();
    const Size window = Director::shared()->getWinSize();
    const Point margin = m_ui->bottomLeft->getPosition();
    const float top = window.height - 100 * rate;
    // The notices' distance from the top shrinks in a small window but does not grow in a large
    // one. In a window 640 high the strip sits at 540 for a rate of 1 or 2, and at 620 for 0.5.
    const float noticeRate = std::min(rate, 1.f);

    const auto pin = [rate](Node* group, float x, float y) {
        group->setScale(rate);
        group->setPosition(x, y);
    };
    pin(m_ui->bottomLeft, margin.x, margin.y);
    pin(m_ui->bottomRight, window.width, margin.y);
    pin(m_ui->topLeft, margin.x, top);
    pin(m_ui->topRight, window.width - 250 * rate, top - 20);
    pin(m_ui->strip.panel, window.width / 2, window.height - 160 * noticeRate + 60);
    // The 60 points are not scaled, so that in a window lower than about 400 points the strip's top would be cut off.
    keepBelowTop(*m_ui->strip.panel, *m_ui->strip.background, window.height);
    pin(m_ui->energyReminder, window.width / 2, window.height - 80 * noticeRate);
}

void Gui::hideAllGui() {
    if (!m_ui) return;
    for (Node* corner : m_ui->corners()) corner->setVisible(false);
    m_allShown = false;
    // An opening is told a frame late, so the popup's closing may have been told already.
    schedule(&Gui::autoShowAllGui, kRecheckSeconds);
}

void Gui::showAllGui() {
    if (!m_ui) return;
    for (Node* corner : m_ui->corners()) corner->setVisible(true);
    m_allShown = true;
    unschedule(&Gui::autoShowAllGui);
}

void Gui::autoShowAllGui() {
    // The recheck ends itself if the HUD was shown meanwhile, for instance through
    // setAllGuiIsShow(), which only sets the flag. Otherwise it repeats until no modal popup is
    // current.
    if (m_allShown) return unschedule(&Gui::autoShowAllGui);
    const QVPopup* popup = QVPopupManager::shared()->getCurrentPopup();
    if (!popup || !popup->isModal()) showAllGui();
}

void Gui::updateGohomeBtn() {
    if (!m_ui) return;
    const bool visiting = isVisiting();
    setAllVisible({m_ui->shopButton, m_ui->levelBar, m_ui->portraitGroup, m_ui->messagePanel}, !visiting);
    setAllVisible({m_ui->goHomeButton, m_ui->visited.panel}, visiting);
    m_ui->friendButton->setVisible(true);
    // The badge is taken down first because showUnlockItemTip() does nothing when there are no new
    // items, and would leave an old count standing.
    hideUnlockItemTip();
    visiting ? updateVisitFriendLayer() : showUnlockItemTip();
}

void Gui::setButtonsVisible(int, bool visible) {
    if (!m_ui) return;
    m_ui->friendButton->setVisible(visible);
    // On a visit the shop button stays as updateGohomeBtn() left it, hidden.
    if (!isVisiting()) m_ui->shopButton->setVisible(visible);
}

void Gui::setLikeBtnVisible(bool visible) {
    if (m_ui) m_ui->likeButton->setVisible(visible);
}

void Gui::updateFirstRechargeBtn(bool pulsing) {
    // The offer is closed even when there is no layout yet. The pulse belongs to the add-cash
    // button, and the old one is stopped first so that two never run together.
    if (!pulsing) QVActivityManager::shared()->closeFirstRecharge();
    if (!m_ui) return;
    calmDown(m_ui->addCashButton);
    if (pulsing) m_ui->addCashButton->runAction(pulseForever(1.3f, 1, kPulseSeconds));
}

void Gui::updateBuyGiftBagBtn(bool shown) {
    if (!shown) QVActivityManager::shared()->closeFirstBuyPackage();
    showBuyGiftBagBtn(shown);
}

void Gui::showBuyGiftBagBtn(bool shown) {
    if (!m_ui) return;
    m_ui->giftBagPanel->setVisible(shown);
    calmDown(m_ui->giftBagButton);
    if (shown) m_ui->giftBagButton->runAction(pulseForever(1.1f, 1, kPulseSeconds));
}

void Gui::showCashDiscountBtn() {
    if (!m_ui || discountTimeLeft() < 1) return;
    m_ui->discountPanel->setVisible(true);
    // hideCashDiscountBtn() took the HUD off the queue, so a new offer has to put it back. The
    // direct tick fills the label at once instead of leaving the old time up until the next one.
    QVGameController::shared()->addGameTickQueue(kName, this);
    onGameTick();
}

void Gui::hideCashDiscountBtn() {
    QVGameController::shared()->removeGameTickQueue(kName);
    if (m_ui) m_ui->discountPanel->setVisible(false);
}

void Gui::updateCashDiscount() {
    QVActivityManager::shared()->doCashDiscountAct(false);
    QVActivityManager::shared()->doCashDiscountActNew(false);
}

void Gui::onGameTick() {
    const int secondsLeft = discountTimeLeft();
    // One second left is still shown; at zero the panel goes and the ticking stops.
    if (!m_ui || secondsLeft < 1) return hideCashDiscountBtn();
    m_ui->discountTimeLeft->setString(CommUtil::getClockTime(secondsLeft));
}

void Gui::doOnGameTick() {
    if (!m_ui) return;
    const bool visiting = isVisiting();
    // leaveBushForTutorial() posts "Gui,0" to end a highlight. It is answered below by calming all
    // three buttons, forgetting the name and posting "Gui,-1".
    const bool isCalledOff = QVTAConfig::shared()->getActionState(kName) == "0";
    if (visiting || isCalledOff) {
        calmDown(m_ui->shopButton);
        calmDown(m_ui->friendButton);
    }
    // A button that belongs to the other place, home or visit, is calmed on each call, so no blink
    // survives the change between them.
    if (!visiting || isCalledOff) calmDown(m_ui->goHomeButton);
    if (isCalledOff) {
        m_blinkingButton.clear();
        return QVTAConfig::shared()->setAction("Gui,-1");
    }

    if (visiting) return blinkIfAsked("GoHomeBtn", m_ui->goHomeButton);
    // Whatever hides one of the two hides the other.
    blinkIfAsked("ShopBtn", m_ui->shopButton);
    // This relies on both being hidden together: a hidden button clears m_blinkingButton, which
    // would restart the other one's blink every frame.
    blinkIfAsked("FriendBtn", m_ui->friendButton);
}

// The shop's badge is a child of its button, and blinks with it.
void Gui::blinkIfAsked(const std::string& name, Node* button) {
    // Forgetting the name lets the blink start anew once the button is back. While it is visible,
    // the remembered name keeps the per-frame call from restarting it: the first frame that asks
    // for "ShopBtn" starts the blink, and the next finds the name unchanged and does nothing.
    if (!button->isVisible()) {
        calmDown(button);
        m_blinkingButton.clear();
    } else if (QVTAConfig::shared()->getActionState(kName) == name && m_blinkingButton != name) {
        calmDown(button);
        CommUtil::twinkSprite(button, 0.5f, 1.2f);
        m_blinkingButton = name;
    }
}

}  // namespace Tolvane
