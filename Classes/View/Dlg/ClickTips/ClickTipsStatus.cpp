// What the board says about its object (the queue, the timer bar, the stars), and where it stands.

#include <algorithm>
#include <cmath>

#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/UpgradeInfo/QVUpgradeInfoLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kProductTag = 1;
constexpr float kProductScale = 0.8f;
constexpr int kCellsInFirstRow = 5;
constexpr int kFingerSize = 50;
constexpr int kFirstCellPrice = 6;
constexpr int kCellPriceStep = 3;
constexpr int kFirstStarLevel = 15;

constexpr float kBarHalfWidth = 158;  // of the timer bar's layout, speed button included
constexpr float kBarTop = 72;         // over the bar's origin, its title included
constexpr Point kWorkshopBarPlace{255, 170};
constexpr Point kStarsPlace{334, 261};
constexpr Point kWideScreenStarsShift{70, 65};

}  // namespace

// The queue

const QVEntity* ClickTips::workshopModel() const {
    return m_entity && m_mode == Mode::Normal && isWorkshop() ? m_entity->getModel() : nullptr;
}

// The texts are set each time, since the board keeps its layout through a change of language.
void ClickTips::hideWorkCells() {
    for (int index = 0; index < kMostCells; ++index) {
        clearCell(index);
        m_cells[index]->setVisible(false);
        m_cellLabels[index]->setString(localized("empty"));
    }
    m_waitLabel->setString(localized("waiting"));
    m_waitLabel->setVisible(false);
    m_buyCellNode->setVisible(false);
    m_isCellFilled = m_isOverCell = false;
}

void ClickTips::_showWorkCell() {
    hideWorkCells();
    const QVEntity* workshop = workshopModel();
    if (!workshop) return;
    const int owned = std::clamp(workshop->grids, 0, kMostCells);
    for (int index = 0; index < kMostCells; ++index) {
        m_cells[index]->setVisible(index <= owned);
        m_cellLabels[index]->setVisible(index < owned);
    }
    if (owned < kMostCells) {
        const Node& forSale = *m_cells[owned];
        m_buyCellNode->setPosition(forSale.getPosition() + forSale.getContentSize().center() + Point{13, -3});
        m_buyCellNode->setVisible(true);
    }
    updateCells(false, workshop->producingList);
}

void ClickTips::updateCells(bool announceFull, const std::vector<QVEntity::ProducingInfo>& queue) {
    const QVEntity* workshop = workshopModel();
    if (!workshop) return;
    const int queued = static_cast<int>(queue.size());
    m_buyCellPrice->setString(std::to_string(cellPrice()));
    m_waitLabel->setVisible(queued >= 2);
    for (int index = 0; index < queued; ++index) addCell(index, queue[index].itemId + ".png");

    if (!announceFull || m_isCellFilled) return;
    if (queued == workshop->grids) {
        QVShowScrollingText::showKey("workshopIsFull", {workshop->iso_x, workshop->iso_y});
    } else {
        addCell(queued);
    }
}

void ClickTips::addCell(int index, const std::string& picture) {
    if (index < 0 || index >= kMostCells || !m_cellLabels[index]->isVisible()) return;
    if (picture.empty() && !GameTool::current()) return;
    Node& cell = *m_cells[index];
    Node* product = BoardUtil::picture(picture.empty() ? GameTool::current()->getPictureName() : picture);
    BoardUtil::put(cell, product, cell.getContentSize().center(), 0, kProductTag)->setScale(kProductScale);
    m_cellLabels[index]->setVisible(false);
    m_isCellFilled = true;
}

void ClickTips::clearCell(int index) {
    if (index < 0 || index >= kMostCells || !m_cells[index]->getChildByTag(kProductTag)) return;
    m_cells[index]->removeChildByTag(kProductTag);
    m_cellLabels[index]->setVisible(true);
    m_isCellFilled = false;
}

bool ClickTips::isTouchInCells(const Touch* touch, int count) const {
    return std::any_of(m_cells.begin(), m_cells.begin() + std::clamp(count, 0, kMostCells), [touch](const Node* cell) {
        return CommUtil::isRectTouchInside(cell, touch, kFingerSize, kFingerSize);
    });
}

int ClickTips::cellPrice() const {
    const QVEntity& workshop = *workshopModel();
    return kFirstCellPrice + (workshop.grids - workshop.buildingRecord->input_max) * kCellPriceStep;
}

void ClickTips::onbuyCellButtonClick() {
    if (!workshopModel() || !BoardUtil::canAfford(cellPrice())) return;
    QVEntity& workshop = *m_entity->getModel();
    activePlayer()->updateCashAndCoin(cellPrice(), 0);
    ++workshop.grids;
    QVNetCommand::create("building/WorkshopBuyGrids")
        ->add("itemtype", m_kindText)
        ->add("dataid", workshop.dataid)
        ->send();
    _showWorkCell();
    // A cell that begins the second row reaches lower than the board did.
    updatePosition(true);
}

// The timer bar

void ClickTips::_configStatusBar() {
    closeStatusBar();
    if (!m_entity || !getNode() || !getNode()->getParent()) return;
    if (!isPasture() && !isWorkshop() && !isNewAnimal()) return;
    const QVEntity* workshop = workshopModel();
    if (workshop && workshop->getBuildState() == QVEntity::BuildingState::Constructing) return;
    const std::vector<std::string> tips = m_entity->getStatusTips();
    if (tips.empty()) return;

    m_bar = make<ProgressBar>(getIsoEntity(), m_entity->getItemId());
    m_bar->attachTo(getNode());
    m_bar->setProgressTitleTTF(localized(tips.front()));
    m_isSpeedBtnVisible = tips.size() != 2;
    if (!m_isSpeedBtnVisible) m_bar->showStatus(tips[1], tips[1] != localized("hungry"));
    placeStatusBar();
}

// The first product of a queue brings the bar, and its speed button stands below the cells.
void ClickTips::resetStatusBar() {
    _configStatusBar();
    updatePosition(true);
}

void ClickTips::placeStatusBar() {
    m_bar->setScale(UIUtil::getResolutionRate(true) / getNode()->getScale());
    if (isPasture()) {
        m_bar->setPosition(underPen());
        return schedule(&ClickTips::followPen);
    }
    if (!isWorkshop()) return m_bar->setPosition({m_marginwidth, m_marginheight});

    // The speed button goes under the first cell, and the clock above it.
    const Size cell = m_cells.front()->getContentSize();
    m_bar->setPosition(kWorkshopBarPlace + m_wideScreenShift);
    m_bar->getSpeedBtnNode()->setPosition(cell.width - 55,
                                          125 - (2 * cell.height + m_waitLabel->getContentSize().height));
    m_bar->setProgressBarNodeVisible(false);
}

// Under the pen's front corner, as the bar of a field stands under the field: over the pen it hid the animals and
// the eggs that they have laid. The board stands at a fixed distance from the pen's origin, which is worked out here
// from the map's zoom, since the board may not have been placed yet.
Point ClickTips::underPen() const {
    const QVIsoEntity& pen = *getIsoEntity();
    const QVRect footprint = pen.getIsoRect();
    const Point corner = QVMap::gridToOpengl(footprint.x + footprint.width, footprint.y + footprint.height);
    const Affine toWorld = pen.getParent()->nodeToWorldTransform();
    const float boardScale = getNode()->nodeToWorldTransform().a;
    const Point below = (toWorld.apply(corner) - toWorld.apply(pen.getPosition())) / boardScale;
    return Point{m_marginwidth, m_marginheight} + below - Point{kBarHalfWidth, kBarTop} * m_bar->getScale();
}

// The board moves to fit the window, and the map may not follow it as far, or may move on meanwhile: the timer stays
// under the pen all the same, so that a hurry, which builds it again, does not take it from under the finger.
void ClickTips::followPen() {
    const QVIsoEntity* pen = getIsoEntity();
    const Node* board = m_bar && m_bar->getNode() ? m_bar->getNode()->getParent() : nullptr;
    if (!board || !isPasture() || !pen || !pen->getParent()) return;
    const QVRect footprint = pen->getIsoRect();
    const Point corner = pen->getParent()->convertToWorldSpace(
        QVMap::gridToOpengl(footprint.x + footprint.width, footprint.y + footprint.height));
    m_bar->setPosition(board->convertToNodeSpace(corner) - Point{kBarHalfWidth, kBarTop} * m_bar->getScale());
}

void ClickTips::closeStatusBar() {
    unschedule(&ClickTips::followPen);
    m_isSpeedBtnVisible = false;
    if (const RefPtr<ProgressBar> bar = std::exchange(m_bar, nullptr)) bar->close();
}

Point ClickTips::getSpeedButtonPos() const {
    return m_bar ? m_bar->getSpeedButtonPos() : Point{};
}

void ClickTips::speedUpClick() {
    const RefPtr<ProgressBar> bar = m_bar;
    if (!bar) return;
    QVGlobalData::shared()->touchOnToolMenu = true;
    bar->speedUpClick();
    _configStatusBar();
    _showWorkCell();
}

// The stars

void ClickTips::_configLevelStar() {
    const QVEntity* workshop = workshopModel();
    m_upgradeInfoLayer->setVisible(workshop && activePlayer()->level >= kFirstStarLevel);
    m_upgradeInfoLayer->setPosition(kStarsPlace + (m_isWideScreen ? kWideScreenStarsShift : Point{}));
    if (workshop) QVUpgradeInfoLayer::showStars(m_stars, workshop->lv);
}

void ClickTips::onUpgradeInfoClick() {
    if (workshopModel()) QVUpgradeInfoLayer::shared()->show(m_entity);
}

// The board's place

void ClickTips::updatePosition(bool scrollMap) {
    if (!m_entity || !m_entity->getParent() || !getNode() || !getNode()->getParent()) return;
    placeBesideEntity();
    getNode()->setVisible(true);
    const Point shift = BoardUtil::moveIntoWindow(*getNode(), getNodeRect());
    if (scrollMap) BoardUtil::scrollMapBy(shift, 0.5f);
    followPen();
}

void ClickTips::placeBesideEntity() {
    Node& board = *getNode();
    const Point world = m_entity->getParent()->convertToWorldSpace(m_entity->getPosition());
    const Point entity = board.getParent()->convertToNodeSpace({std::trunc(world.x), std::trunc(world.y)});
    const Point nudge = isWorkshop() ? Point{10, -10} : isNewAnimal() ? Point{0, -50} : Point{};
    board.setPosition(entity - (Point{m_marginwidth, m_marginheight} + nudge) * board.getScale());
}

// What must be inside the window, in the layout's space.
Rect ClickTips::getNodeRect() const {
    Rect box = m_row->boundingBox();
    const auto reach = [&box](float right, float bottom) {
        box = box.united({box.minX(), bottom, right - box.minX(), 1});
    };
    if (m_pageButton->isVisible()) reach(box.maxX(), m_pageButton->boundingBox().minY());

    if (const QVEntity* workshop = workshopModel()) {
        const Node& last = *m_cells[std::clamp(workshop->grids, 0, kCellsInFirstRow - 1)];
        reach(last.boundingBox().maxX(), workshop->grids >= kCellsInFirstRow ? 0 : last.getPositionY() - 45);
        // The speed button stands under the first cell, lower than that: it is pressed too, so it must be in sight.
        if (m_bar && m_isSpeedBtnVisible && m_bar->getSpeedBtnNode()->isVisible()) {
            const Rect button = getNode()->nodeToWorldTransform().inverted().apply(m_bar->getSpeedButtonBox());
            reach(box.maxX(), button.minY());
        }
    } else if (m_bar) {
        const Node& bar = *m_bar->getNode();
        reach(bar.getPositionX() + m_bar->getNodeRect().maxX() * bar.getScaleX(), bar.getPositionY());
    }
    return box;
}

}  // namespace Tolvane
