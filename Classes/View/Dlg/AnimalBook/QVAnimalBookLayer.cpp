/*
 * Shows the animal book two pages at a time, turns it by swiping and opens it at a newly won
 * animal. m_spread counts from 1 and picks the picture that both pages draw their halves from.
 * flipToNeedPage() only notes the spread and the new animal, and must come before the opening,
 * since onActive() takes the spread over and the page takes the animal while drawing. Each turn
 * moves m_spread first and then redraws the pages, one before the leaf turns and one after it
 * lands.
 */
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"

#include <algorithm>
#include <cmath>

#include "Database/QVDatabaseDefault.h"
#include "Input/Touch.h"
#include "Model/QVGameSession.h"
#include "Scene/Director.h"
#include "View/Dlg/AnimalBook/QVAnimalBookCell.h"
#include "View/Dlg/NewAnimal/NewAniLayer.h"
#include "View/Node/QVPageFlipNode.h"

namespace Tolvane {

namespace {

constexpr int kHiddenPictureId = 50002;
constexpr int kSuperPig = 10100;
constexpr int kSuperPigSpread = 4;
constexpr std::pair<std::string_view, int> kBreedSpreads[] = {{"pig", 1}, {"rabbit", 2}, {"horse", 3}};

constexpr float kFlipDistance = 30;
constexpr Point kSpine{340, 200};
constexpr int kFlipTag = 1;

// Always the current session's, which a relogin replaces.
std::vector<RefPtr<QVUserPicture>>& pictures() {
    return gameSession()->getpictureInfo();
}

int spreadCount() {
    // An empty book still counts as one spread, whose pages are then drawn empty.
    return std::max(static_cast<int>(pictures().size()), 1);
}

bool hasCollected(const QVUserPicture& picture, int animalId) {
    if (!picture.record) return false;
    int slot = 0;
    for (const AttributeList* stage : {&picture.record->stage1, &picture.record->stage2}) {
        for (const int animal : stage->ints()) {
            if (animal == animalId) return picture.hasGetIndex(slot);
            // The slot runs on from stage1 into stage2: after four animals in the first, the
            // second animal of the next has slot 5. The pages use the same numbers, with the right
            // one starting at 4.
            ++slot;
        }
    }
    return false;
}

}  // namespace

QVAnimalBookLayer::QVAnimalBookLayer()
    : SharedDialog("animalBookDlg.ccbi", "QVAnimalBookLayer", PopupTag::kAnimalBook) {
    setAllowCleanOnClose(false);  // it remembers where to open
}

QVAnimalBookLayer::~QVAnimalBookLayer() = default;

bool QVAnimalBookLayer::flipToNeedPage(int animalId) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(animalId);
    const auto hasIt = [animalId](const QVUserPicture* picture) { return hasCollected(*picture, animalId); };
    // An unknown or already collected animal leaves the noted spread and highlight as they were.
    if (!animal || std::ranges::any_of(pictures(), hasIt)) return false;
    for (const auto& [breed, spread] : kBreedSpreads) {
        // The super pig is of a listed breed but has a spread of its own. A breed that isn't
        // listed keeps the spread noted before.
        if (animal->breed == breed) m_openingSpread = animalId == kSuperPig ? kSuperPigSpread : spread;
    }
    m_newAnimalId = animalId;
    return true;
}

bool QVAnimalBookLayer::collect(int animalId) {
    // This has to come before updatePicture(): once the animal is recorded it counts as collected,
    // and the book would not note it as new.
    if (!flipToNeedPage(animalId)) return false;
    gameSession()->updatePicture(animalId);
    return true;
}

void QVAnimalBookLayer::bind(LayoutBindings& layout) {
    layout.member("pageFlipLayer", m_flipLayer);
    layout.members("bookCell", m_halves);
    layout.button("onCloseBtnClick", this, &QVAnimalBookLayer::onCloseBtnClick);
}

void QVAnimalBookLayer::initialize() {
    m_leftPage = QVAnimalBookCell::create(QVAnimalBookCell::Side::Left, m_halves[0]);
    m_rightPage = QVAnimalBookCell::create(QVAnimalBookCell::Side::Right, m_halves[1]);
}

void QVAnimalBookLayer::onActive() {
    // Removed before drawing, since a spread's number is its place in this list.
    std::erase_if(pictures(), [](const QVUserPicture* picture) { return picture->id == kHiddenPictureId; });
    m_spread = m_openingSpread;
    drawPage(*m_leftPage);
    drawPage(*m_rightPage);
}

void QVAnimalBookLayer::onClose() {
    m_returnsToHouse = false;
    // A leaf left behind would block turning at the next opening, because onTouchMoved() waits
    // while one is there.
    if (m_flipLayer) m_flipLayer->removeChildByTag(kFlipTag);
}

void QVAnimalBookLayer::drawPage(QVAnimalBookCell& page) {
    // Past the end of the list the page gets no picture and hides itself.
    QVUserPicture* picture = m_spread <= std::ssize(pictures()) ? pictures()[m_spread - 1].get() : nullptr;
    page.setAnimalBookCell(picture, m_spread, spreadCount());
}

bool QVAnimalBookLayer::onTouchBegan(Touch*) {
    m_touchHasFlipped = false;
    return true;
}

void QVAnimalBookLayer::onTouchMoved(Touch* touch) {
    const float startX = touch->getStartLocation().x;
    const float moved = touch->getLocation().x - startX;
    // One touch turns one leaf at most, and none while another is still turning. A move of exactly
    // 30 is not yet enough.
    if (std::abs(moved) <= kFlipDistance || m_touchHasFlipped || m_flipLayer->getChildByTag(kFlipTag)) return;
    const bool fromRight = startX > Director::shared()->getWinSize().width / 2;
    // The half where the touch began decides which page is held. In a window 1000 wide, going from
    // 800 to 760 turns forward, while going from 800 to 840 does nothing.
    if (fromRight ? moved < 0 && m_spread < spreadCount() : moved > 0 && m_spread > 1) flip(fromRight);
}

// The page that the leaf uncovers is drawn at once, the one that it lands on afterwards.
void QVAnimalBookLayer::flip(bool forward) {
    m_touchHasFlipped = true;
    // Changed before the drawing, as drawPage() reads it. Both pages, including the one drawn on
    // landing, then show the new spread.
    m_spread += forward ? 1 : -1;
    drawPage(forward ? *m_rightPage : *m_leftPage);

    Callback* onLanded = Callback::create(this, [this, forward] {
        drawPage(forward ? *m_leftPage : *m_rightPage);
        m_flipLayer->removeChildByTag(kFlipTag);
    });
    QVPageFlipNode* leaf = QVPageFlipNode::create();
    leaf->setState(forward ? QVPageFlipNode::State::PageLeft : QVPageFlipNode::State::PageRight, false, onLanded);
    leaf->setPosition(kSpine);
    m_flipLayer->addChild(leaf, 1, kFlipTag);
}

void QVAnimalBookLayer::onCloseBtnClick() {
    // Read before close(), because onClose() resets it.
    const bool returns = m_returnsToHouse;
    close();
    if (returns) NewAniLayer::openForHouseOnMap();
}

}  // namespace Tolvane
