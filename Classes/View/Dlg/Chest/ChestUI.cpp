/*
 * Presents a chest's prize over a turning rainbow and settles with the chest on closing. show()
 * must come before open(), since onActive() builds the picture from the stored chest and prize.
 * Unless a server error is waiting, onClose() sends the prize flying, clears the stored state and
 * runs the callback with null.
 */
#include "View/Dlg/Chest/ChestUI.h"

#include "Action/Actions.h"
#include "Model/ItemId.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoChest.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr int kPrizeTag = 999;

}  // namespace

ChestUI::ChestUI() : SharedDialog("chestUI.ccbi", "ChestUI", PopupTag::kChest) {}
ChestUI::~ChestUI() = default;

void ChestUI::bind(LayoutBindings& layout) {
    layout.member("m_clickBtn", m_clickBtn);
    layout.member("_rainbow", m_rainbow);
    layout.button("onClickBtn", this, &ChestUI::onCloseButtonClick);
}

void ChestUI::initialize() {
    // The layout's scale is kept as the base, because a new opening may find the rainbow in
    // mid-swell.
    m_rainbowScale = m_rainbow->getScale();
}

void ChestUI::show(QVIsoChest* chest, ItemAmount prize, Callback* tellChest) {
    m_chest = chest;
    m_prize = prize;
    m_tellChest = tellChest;
}

void ChestUI::onActive() {
    // The dialog is shared, so the picture from the last chest may still be attached.
    getNode()->removeChildByTag(kPrizeTag);
    Sprite* prize = hasPrize() ? CommUtil::imageToSprite(iconOf(m_prize.id)) : nullptr;
    if (!prize) return;
    prize->setPosition(m_clickBtn->getPosition() + Point{0, 10});
    prize->runAction(pulseForever(1.2f, 1, 0.5f));
    getNode()->addChild(prize, 0, kPrizeTag);

    Action* swell = act::spawn({act::scaleBy(1, 2), act::rotateBy(2, 360)});
    m_rainbow->setScale(m_rainbowScale);
    m_rainbow->runAction(act::repeatForever(act::sequence({swell, swell->reverse()})));
}

void ChestUI::onClose() {
    // A server error has taken the dialog's place, so the opening may not have counted. The reload will tell.
    if (QVConfirmLayer::unansweredError()) return show(nullptr, {}, nullptr);
    // flyPrize() reads the stored chest and prize, so it must run before show() clears them.
    if (hasPrize() && m_prize.id != ItemId::kServerPrize) flyPrize();
    const RefPtr<Callback> tellChest = m_tellChest;
    show(nullptr, {}, nullptr);
    if (tellChest) tellChest->execute(nullptr);
}

void ChestUI::flyPrize() {
    Dictionary* reward = Dictionary::create();
    QVIsoChest::onDealwithRewardDic(reward, std::to_string(m_prize.id), m_prize.count);
    if (!reward->empty()) m_chest->flyReward(reward);
}

}  // namespace Tolvane
