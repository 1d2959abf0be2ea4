/*
 * Draws one half of an open spread of the animal book and hands out its reward. The book calls
 * setAnimalBookCell() whenever the page is to show another picture, and the same nodes are then
 * filled again, so each draw method resets what an earlier picture or animation left behind. The
 * picture holds the collected animals by index, the left page's from 0 and the right page's from
 * 4, and one reward flag for each side. Both reward buttons end in onGetPictureReward(), which
 * sets that flag, flies the reward and tells the server.
 */
#include "View/Dlg/AnimalBook/QVAnimalBookCell.h"

#include "Action/Actions.h"
#include "Controller/PetManger.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVPlayer.h"
#include "Model/QVUserRecords.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kItemKey[] = "item";
constexpr float kSuperAnimalScale = 0.8f;

// True once for the animal that is new to the book.
bool takeHighlight(int animalId) {
    QVAnimalBookLayer* book = QVAnimalBookLayer::shared();
    if (book->getNewAnimalid() != animalId) return false;
    // Cleared at once, so that turning back to this page doesn't play the highlight again.
    book->setNewAnimalid(0);
    return true;
}

// Makes one entry of a page's reward ready to fly.
Dictionary* prepareReward(const std::string& key, int value) {
    if (key != kItemKey) return Reward::amount(key, value);
    // The decoration joins the player's buildings here, not when its picture lands.
    if (QVEntity* decoration = QVPlayer::createQVEntityByItemId(value)) activePlayer()->addBuilding(decoration);
    return Reward::item(value, 1, Reward::kDecoration);
}

}  // namespace

QVAnimalBookCell* QVAnimalBookCell::create(Side side, Node* half) {
    auto* page = make<QVAnimalBookCell>(side);
    page->newAnimalBookCell(half);
    return page;
}

void QVAnimalBookCell::newAnimalBookCell(Node* half) {
    readCcbiFile("animalBookCell.ccbi", half, PopupTag::kAnimalBook);
    if (getNode()) getNode()->setScale(1);
}

QVAnimalBookCell::QVAnimalBookCell(Side side) : m_side(side) {
    setClassName("QVAnimalBookCell");
}

QVAnimalBookCell::~QVAnimalBookCell() = default;

void QVAnimalBookCell::bind(LayoutBindings& layout) {
    layout.member("pageTTF", m_pageNumber);
    layout.member("m_light", m_glow);
    layout.member("m_mainLayer", m_familyPanel);
    layout.members("bookcellbg", m_backgrounds);
    layout.members("m_picItemSp", m_animals);
    layout.members("m_animalName", m_names);
    layout.member("rewardbg", m_rewardBackground);
    layout.member("rewardIcon", m_rewardIcon);
    layout.member("m_superAniLayer", m_superPanel);
    layout.member("m_superAnimSp", m_superAnimal);
    layout.member("m_cashNum", m_cashAmount);
    layout.member("m_cashBtn", m_cashButton);
    layout.button("onGetRewardClick", this, &QVAnimalBookCell::onGetRewardClick);
    layout.button("onGetCashClick", this, &QVAnimalBookCell::onGetCashClick);
}

void QVAnimalBookCell::initialize() {
    m_highlight = Sprite::create();
    showImage(m_highlight, "Rainbow.png");
}

void QVAnimalBookCell::setAnimalBookCell(QVUserPicture* picture, int spread, int spreadCount) {
    m_picture = picture;
    const QVAchievementDefault* page = picture ? picture->record : nullptr;
    // An unfinished highlight is ended here: its light is otherwise removed only by the last step
    // of its animation, which mustn't be left to run on another picture.
    CommUtil::recStopAction(getNode());
    m_highlight->removeFromParent();
    getNode()->setVisible(page != nullptr);
    // The methods below read m_picture and its record without a check, so none of them may run for
    // an empty page.
    if (!page) return;

    // A spread has two pages: the third of four shows 5 / 8 on the left and 6 / 8 on the right.
    m_pageNumber->setString(fmt::format("- {} / {} -", 2 * spread - (isLeft() ? 1 : 0), 2 * spreadCount));
    m_familyPanel->setVisible(!picture->isSpuerAnimal);
    m_superPanel->setVisible(false);
    if (picture->isSpuerAnimal) {
        if (isLeft()) drawSuperAnimal();
        // The cash stands on the left page alone, so the right page of a super animal shows
        // neither panel.
        return drawCashReward();
    }
    for (int slot = 0; slot < kSlots; ++slot) drawSlot(slot, (isLeft() ? page->stage1 : page->stage2).intValue(slot));
    drawReward();
}

Dictionary* QVAnimalBookCell::getRewardDic(std::string_view rewards) {
    if (rewards.empty()) return nullptr;
    Dictionary* reward = Dictionary::create();
    for (const auto& [key, value] : *CommUtil::strToDic(rewards, ",", ":")) {
        // An entry whose key is not an amount is an item with the id as its key.
        // "coin:300,100007:2" gives 300 under "coin" and 100007 under "item"; the 2 is dropped,
        // and prepareReward() counts one item.
        const bool isAmount = key == Reward::kCoin || key == Reward::kExp || key == Reward::kPoints;
        isAmount ? reward->set(key, value) : reward->setText(kItemKey, key);
    }
    return reward;
}

int& QVAnimalBookCell::rewardFlag() const {
    // A reference into the picture, so onGetPictureReward() can write through it and the claim
    // outlasts the next page turn.
    return isLeft() ? m_picture->getReward1 : m_picture->getReward2;
}

Dictionary* QVAnimalBookCell::pageReward() const {
    return getRewardDic(isLeft() ? m_picture->record->reward1 : m_picture->record->reward2);
}

bool QVAnimalBookCell::canGetReward() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        // One missing animal is enough to hold the reward back. The right page asks for the
        // indexes 4 to 7.
        if (!m_picture->hasGetIndex(firstSlot() + slot)) return false;
    }
    return rewardFlag() == 0;
}

bool QVAnimalBookCell::canGetCash() const {
    // A super animal stands alone at index 0, so that one decides.
    return isLeft() && rewardFlag() == 0 && m_picture->hasGetIndex(0);
}

void QVAnimalBookCell::drawSlot(int slot, int animalId) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(animalId);
    // Each pair of slots shares a number, running on across the spread: the left page has 1, 1, 2,
    // 2 and the right page 3, 3, 4, 4. The last slot on the right gives 7 / 2 + 1 = 4.
    const int rarity = (firstSlot() + slot) / 2 + 1;
    showImage(m_backgrounds[slot], fmt::format("bookcellbg{}.png", rarity));
    m_animals[slot]->setVisible(animal != nullptr);
    m_names[slot]->setVisible(animal != nullptr);
    if (!animal) return;

    const bool isNew = takeHighlight(animalId);
    // An animal can be announced to the book before the picture records it, so a new one counts as
    // known.
    const bool isKnown = isNew || m_picture->hasGetIndex(firstSlot() + slot);
    showImage(m_animals[slot], isKnown ? iconOf(animalId) : fmt::format("{}_empty{}.png", animal->breed, rarity));
    // A highlight cut short may have left the scale anywhere from 0 up.
    m_animals[slot]->setScale(1);
    UIUtil::fitLabelText(m_names[slot], isKnown ? localized(animal->name) : "???", true);
    if (isNew) highlight(m_animals[slot], 1, m_backgrounds[slot], {70, 75}, 0.8f);
}

void QVAnimalBookCell::drawReward() {
    const QVAchievementDefault& page = *m_picture->record;
    const bool isEarned = hasGetReward() || canGetReward();
    const int itemId = Dictionary::orEmpty(pageReward()).intValue(kItemKey);
    // The item itself is shown only once it is earned and if the database knows it. Otherwise the
    // icon is the page's own, such as "reward_pig.png".
    const bool showsItem = isEarned && itemId != 0 && QVDatabaseDefault::shared()->objectForKey(itemId);
    showImage(m_rewardBackground, isEarned ? "rewardbg2.png" : "rewardbg1.png");
    showImage(m_rewardIcon, showsItem ? iconOf(itemId) : "reward_" + page.name + ".png");
    m_rewardIcon->setScale(showsItem && page.name == "pig" ? 1.2f : 1);
    showGlow(canGetReward());
}

void QVAnimalBookCell::drawSuperAnimal() {
    const int animalId = m_picture->record->stage1.intValue(0);
    const bool isNew = takeHighlight(animalId);
    showImage(m_superAnimal, iconOf(animalId));
    m_superAnimal->setScale(kSuperAnimalScale);
    m_superAnimal->setVisible(isNew || m_picture->hasGetIndex(0));
    if (isNew) highlight(m_superAnimal, kSuperAnimalScale, m_superAnimal, m_superAnimal->getContentSize().center(), 1);
}

void QVAnimalBookCell::drawCashReward() {
    const Dictionary& reward = Dictionary::orEmpty(pageReward());
    m_superPanel->setVisible(isLeft() && reward.contains(Reward::kPoints));
    // After the claim the button stays in view, disabled and without an amount.
    m_cashAmount->setString(hasGetReward() ? "" : "x" + reward.text(Reward::kPoints));
    m_cashButton->setEnabled(canGetCash());
    m_cashButton->setVisible(canGetCash() || hasGetReward());
    showGlow(canGetCash());
}

void QVAnimalBookCell::highlight(Node* picture, float scale, Node* lightHolder, Point lightPosition, float lightScale) {
    m_highlight->setPosition(lightPosition);
    m_highlight->setScale(lightScale);
    m_highlight->runAction(act::rotateBy(3, 360));
    // A light held by the picture itself goes behind it with the order -1, and grows along with
    // it, since a child takes on its parent's scale.
    lightHolder->addChild(m_highlight, picture == lightHolder ? -1 : 0);
    picture->setScale(0);
    // The picture waits half a second, springs up to its scale in another half, and the light goes
    // after a third.
    picture->runAction(act::sequence({act::delay(0.5f), act::easeBackOut(act::scaleTo(0.5f, scale)), act::delay(0.5f),
                                      act::call(this, [this] { m_highlight->removeFromParent(); })}));
}

void QVAnimalBookCell::showGlow(bool glows) {
    m_glow->stopAllActions();
    m_glow->setVisible(glows);
    if (!glows) return;
    Action* swell = act::spawn({act::scaleBy(1, 1.2f), act::rotateBy(3, 360)});
    // scaleBy works from the current scale, so each start sets it anew. The glow then swings
    // between 0.6 and 0.72.
    m_glow->setScale(0.6f);
    m_glow->runAction(act::repeatForever(act::sequence({swell, swell->reverse()})));
}

void QVAnimalBookCell::onGetRewardClick() {
    if (canGetReward()) onGetPictureReward({});
}

void QVAnimalBookCell::onGetCashClick() {
    if (!canGetCash()) return;
    // The node's position is relative to its parent, so the parent converts it for the flight.
    m_cashButton->setEnabled(false);
    onGetPictureReward(m_cashButton->getParent()->convertToWorldSpace(m_cashButton->getPosition()));
}

// Without a start, the rewards fly from the zoo house.
void QVAnimalBookCell::onGetPictureReward(Point start) {
    showGlow(false);
    // From here on canGetReward() and canGetCash() are false, so another click gives nothing.
    rewardFlag() = 1;
    const Dictionary* reward = pageReward();
    if (!reward) return;
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    for (const std::string& key : reward->keys()) {
        // Prepared even when there is no house to fly from, as this step also gives the player the
        // decoration.
        Dictionary* part = prepareReward(key, reward->intValue(key));
        if (house) house->flyReward(part, true, start);
    }
    QVNetCommand::create("CollectionCmd")
        ->add("dataid", m_picture->id)
        ->add("rewardIndex", static_cast<int>(m_side))
        ->send();
}

}  // namespace Tolvane
