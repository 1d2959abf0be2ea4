// The tool buttons: their rows and pages, their looks, and the pulse by which a tutorial points at one.

#include <algorithm>

#include "Action/Actions.h"
#include "Database/Records.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPlayer.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/ProgressTimer.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/OrderUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/ClickTips/QVCircleTabBar.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

using BoardUtil::picture;
using BoardUtil::put;

// Tags by which updateMenuCareIcon and showCare find the icon, gauge and label again without
// keeping pointers to them.
constexpr int kIconTag = 1234;
constexpr int kNailTag = 3;
constexpr int kGaugeTag = 5;
constexpr int kCareLabelTag = 6;
constexpr int kFirstOrderLevel = 4;
constexpr Point kDotsFromPageButton{100, 0};

// The arrow that says "drag me".
void addArrow(Node& icon, Size pictureSize) {
    put(icon, picture("menu_arrow.png"), {pictureSize.width / 3, -pictureSize.height / 3}, -1)->setScale(0.7f);
}

void showCare(const Node& icon, int care, int needed) {
    // Whole-number division rounds down: 3 of 8 gives 37. A need of zero counts as full, which
    // also avoids dividing by it. Icons without a gauge or label pass through unchanged.
    const int percentage = needed > 0 ? care * 100 / needed : 100;
    if (auto* gauge = icon.getChildByTag<ProgressTimer>(kGaugeTag))
        gauge->setPercentage(static_cast<float>(percentage));
    if (auto* label = icon.getChildByTag<Label>(kCareLabelTag)) label->setString(std::to_string(care));
}

}  // namespace

void ClickTips::buildButtons() {
    // Three tools use the row of three, seven the row of five. No tools still give the row of one,
    // whose button showPage hides, so that m_row is set when getNodeRect measures it.
    const int rowSize = std::clamp(static_cast<int>(m_tools.size()), 1, kToolsPerPage);
    m_row = m_rows[rowSize - 1];
    for (Node* row : m_rows) row->setVisible(row == m_row);
    // Only the first rowSize entries are bound; the rest of the array is null.
    m_buttons.assign(m_rowButtons[rowSize - 1].begin(), m_rowButtons[rowSize - 1].begin() + rowSize);

    const bool isPaged = pageCount() > 1;
    m_pageButton->setVisible(isPaged);
    // The old dots leave with their node, and a new one is made even for a single page, because
    // showPage hands it to the tab bar either way.
    getNode()->removeChild(std::exchange(m_pageDots, Node::create()));
    put(*getNode(), m_pageDots, m_pageButton->getPosition() + kDotsFromPageButton);
    if (isPaged) QVCircleTabBar::show(pageCount(), m_pageDots);
    // The page carries over from the previous object. On page 1 with three tools, toolOf would
    // look from index 5 on and find nothing, so it falls back to the first page before showPage
    // runs.
    if (m_page >= pageCount()) m_page = 0;
    showPage();
}

int ClickTips::pageCount() const {
    // Rounds up: five tools give one page, six give two. The minimum of one keeps the modulo in
    // onRefreshBtnClick from dividing by zero.
    return std::max(1, (static_cast<int>(m_tools.size()) + kToolsPerPage - 1) / kToolsPerPage);
}

void ClickTips::onRefreshBtnClick() {
    m_page = (m_page + 1) % pageCount();
    showPage();
}

void ClickTips::showPage() {
    QVCircleTabBar::select(m_page, m_pageDots);
    for (ControlButton* button : m_buttons) {
        const ActionTool* tool = toolOf(*button);
        // On a last page that is not full, the spare buttons are disabled as well as hidden;
        // turning the page shows them again.
        setButtonShown(*button, tool != nullptr);
        if (!tool) continue;
        dressButton(*button, *tool);
        // Ends a scaling that is still running before the new one starts. It also clears
        // m_highlightId, so doOnGameTick starts a tutorial's pulse again on the new page.
        stopPulsing(button);
        button->runAction(act::sequence({act::scaleTo(0.1f, 0.85f), act::scaleTo(0.1f, 1)}));
    }
}

const ActionTool* ClickTips::toolOf(const Node& button) const {
    // On page 1 the button with tag 2 has index 7, which exists from eight tools on. The pointer
    // leads into m_tools and goes stale when that is refilled, so a caller that may reopen the
    // board should copy the tool.
    const int index = m_page * kToolsPerPage + button.getTag();
    return index < std::ssize(m_tools) ? &m_tools[index] : nullptr;
}

void ClickTips::setButtonShown(ControlButton& button, bool shown) {
    button.setEnabled(shown);
    button.setVisible(shown);
}

// Icons

void ClickTips::dressButton(ControlButton& button, const ActionTool& tool) {
    const auto* view = dynamic_cast<QVIsoNewAnimal*>(getIsoEntity());
    // The gauge needs both a zoo animal and its caress tool; every other tool gets the picture
    // icon.
    const QVNewAnimal* animal = view && tool.kind == ToolKind::Caress ? view->getNewAnimal() : nullptr;
    Node* icon = animal ? menuCareIconMake(animal->caress, animal->animalRecord->care_value) : _menuDragIconMake(tool);

    // A new background each time replaces the old icon with it, so a button can be dressed again
    // for another page or a changed count.
    NineSliceSprite* background = NineSliceSprite::create();
    button.setBackgroundSprite(background);
    background->addName(tool.id);
    put(*background, icon, button.getPreferredSize().center(), 0, kIconTag);
}

Node* ClickTips::_menuDragIconMake(const ActionTool& tool) const {
    const bool isOffer = tool.id == m_offerId;
    Node* icon = Node::create();
    Node* sprite = put(*icon, picture(tool.id + ".png", isOffer), {});
    if (tool.kind != ToolKind::Rotate) sprite->setScale(1.11f);
    // An offer ends here with its greyed picture, without count, arrow or nail.
    if (isOffer) return icon;

    const Size size = sprite->getContentSize();
    // The picture is centred on the icon's origin, so this is its upper left. For a 90 by 90
    // picture it is (-45, 30), and the nail goes to (-55, 55).
    const Point corner{-size.width / 2, size.height / 3};
    if (isStockItem(tool.kind)) {
        Node* badge = GameTool::createCountBadge(gameSession()->getItemCountInPackageById(tool.id));
        badge->setPosition(corner);
        icon->addChild(badge);
    }
    if (!isPressOnly(tool.kind)) addArrow(*icon, size);
    if (_needShowNail(tool)) put(*icon, picture("orderNail.png"), corner + Point{-10, 25}, kNailTag, kNailTag);
    return icon;
}

// The nail marks what the truck's orders lack.
bool ClickTips::_needShowNail(const ActionTool& tool) const {
    return isStockItem(tool.kind) && activePlayer()->level >= kFirstOrderLevel && (isWorkshop() || isFarm()) &&
           OrderUtil::lackedInCarOrder(tool.id);
}

Node* ClickTips::menuCareIconMake(int care, int needed) {
    Node* icon = Node::create();
    const Node* outline = put(*icon, picture("animalCaress_bg.png"), {});
    if (Sprite* heart = CommUtil::imageToSprite("animalCaress.png")) {
        ProgressTimer* gauge = ProgressTimer::create(heart);
        gauge->setMidpoint({0, 0});
        gauge->setBarChangeRate({0, 1});
        icon->addChild(gauge, kGaugeTag, kGaugeTag);
    }
    // The label starts empty; showCare below writes the number and sets the gauge, as it does for
    // later updates.
    icon->addChild(BoardUtil::gameLabel("", 25), kCareLabelTag, kCareLabelTag);
    if (care < needed) addArrow(*icon, outline->getContentSize());
    showCare(*icon, care, needed);
    return icon;
}

// Changes the gauge and number in place. The arrow is decided in menuCareIconMake and changes when
// the button is dressed again.
void ClickTips::updateMenuCareIcon(int care, int needed) {
    for (const ControlButton* button : m_buttons) {
        const Node* background = button->getBackgroundSprite();
        if (const Node* icon = background ? background->getChildByTag(kIconTag) : nullptr)
            showCare(*icon, care, needed);
    }
}

// The tutorials' pulse

void ClickTips::doOnGameTick() {
    // Each new state is handled once, since m_highlightId then equals it. If its node is not on
    // the current page nothing is stored, so the search goes on every frame until the node turns
    // up.
    const std::string state = QVTAConfig::shared()->getActionState("ClickTips");
    if (state == m_highlightId || state == QVTAConfig::kUnset) return;
    if (state == "0") {
        stopPulsing(nodeToHighlight(m_highlightId));
        QVTAConfig::shared()->setAction("ClickTips,-1");
    } else if (Node* button = nodeToHighlight(state)) {
        stopPulsing(button);
        CommUtil::twinkSprite(button, 0.5f, 1.2f);
        // Must follow stopPulsing, which clears the id; set earlier, it would be lost and the
        // pulse would restart on every frame.
        m_highlightId = state;
    }
}

Node* ClickTips::nodeToHighlight(const std::string& id) const {
    // The speed button counts while the bar exists and shows it. Tools are searched on the current
    // page alone.
    if (id == "SpeedBtn") return m_bar && m_isSpeedBtnVisible ? m_bar->getSpeedBtnNode() : nullptr;
    for (ControlButton* button : m_buttons) {
        if (const ActionTool* tool = toolOf(*button); tool && tool->id == id) return button;
    }
    return nullptr;
}

void ClickTips::effectButton() {
    if (m_buttons.empty()) return;
    m_effectButton = m_buttons.front();
    stopPulsing(m_effectButton);
    m_effectButton->runAction(pulseForever(1.2f, 1, 0.5f));
}

void ClickTips::stopEffectButton() {
    // The member is emptied first, so a second call does nothing.
    if (m_effectButton) stopPulsing(std::exchange(m_effectButton, nullptr));
}

void ClickTips::stopPulsing(Node* button) {
    // Cleared even without a button, so that a highlight whose node has gone is forgotten too.
    m_highlightId.clear();
    if (!button) return;
    button->stopAllActions();
    // Stopping an action midway leaves the button at whatever size it had reached, so scale and
    // colour are put back by hand.
    button->setScale(1);
    button->setColor(colors::kWhite);
}

}  // namespace Tolvane
