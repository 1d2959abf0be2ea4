/*
 * Holds the picture, animation, payment and reward steps that dialogs share. Payments and grants
 * both go through updateCashAndCoin(), where a positive amount is taken from the player and a
 * negative one is given. Granting and the flight to the HUD are separate steps: deliverItem() does
 * both, while a caller of flyToHud() alone must credit the item itself.
 */
#include "View/Dlg/DialogKit.h"

#include "Action/Actions.h"
#include "Controller/QVTextureController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

std::string iconOf(int itemId) {
    return std::to_string(itemId) + ".png";
}

void showImage(Sprite* sprite, const std::string& image) {
    // A null sprite is accepted, so callers need not check for a widget their layout lacks.
    if (!sprite) return;
    if (SpriteFrame* frame = QVTextureController::shared()->createSpriteFrameTryFromSheet(image)) {
        sprite->setDisplayFrame(frame);
    }
}

std::vector<int> centredSlotsOfFive(std::size_t count) {
    // The index is the number of things: one takes slot 2, and two take 1 and 3 with the middle
    // left free. The last entry is number 5, so a count of 7 is cut to 5 and fills all slots.
    const std::vector<int> slots[] = {{}, {2}, {1, 3}, {1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}};
    return slots[std::min(count, std::size(slots) - 1)];
}

void showBackground(ControlButton* button, const std::string& image) {
    if (NineSliceSprite* background = QVTextureController::shared()->createScale9Sprite(image)) {
        button->setBackgroundSprite(background);
    }
}

// A whole pulse takes twice secondsEach: with 0.5 it repeats every second. The first step starts
// from the scale the node has at that moment.
Action* pulseForever(float firstScale, float secondScale, float secondsEach) {
    return act::repeatForever(
        act::sequence({act::scaleTo(secondsEach, firstScale), act::scaleTo(secondsEach, secondScale)}));
}

// The angles are targets, not steps. With 2 seconds per half turn, a full turn takes 4.
Action* turnForever(float secondsPerHalfTurn) {
    return act::repeatForever(
        act::sequence({act::rotateTo(secondsPerHalfTurn, 180), act::rotateTo(secondsPerHalfTurn, 360)}));
}

void bounce(Node* button) {
    // A quick second press would otherwise start in mid-hop. This also ends other actions on the
    // button, such as a pulse.
    button->stopAllActions();
    button->setScale(1);
    button->runAction(act::sequence(
        {act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1), act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 1)}));
}

bool payCashOrRecharge(int cash) {
    // The balance is checked before anything is taken, so a false answer means that nothing was
    // paid.
    if (!activePlayer()->playerPointIsEnough(cash)) {
        RechargeLayer::showCash();
        return false;
    }
    activePlayer()->updateCashAndCoin(cash, 0);
    return true;
}

bool payCoinsOrRecharge(int coins) {
    if (!activePlayer()->playerCoinIsEnough(coins)) {
        RechargeLayer::showCoin();
        return false;
    }
    activePlayer()->updateCashAndCoin(0, coins);
    return true;
}

void grantItem(ItemAmount reward) {
    if (reward.id == ItemId::kCash) return activePlayer()->updateCashAndCoin(-reward.count, 0);
    if (reward.id == ItemId::kCoin) return activePlayer()->updateCashAndCoin(0, -reward.count);
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(reward.id);
    // An id without a record grants nothing.
    if (!record) return;
    // Tickets can be filed under decorations, so data_type decides: a decoration ticket falls
    // through to the package below.
    if (record->type == ItemType::kDecoration && record->data_type != ItemType::kTicket) {
        activePlayer()->storeRewardedDecorations(reward.id, reward.count);
        ShopUI::shared()->refreshItemData();
    } else if (!dynamic_cast<const QVBuildingDefault*>(record) || record->data_type == ItemType::kTicket) {
        gameSession()->updatePackageItemCountById(reward.id, reward.count);
    }
}

void flyToHud(const HudFlight& flight) {
    const Size window = Director::shared()->getWinSize();
    UIUtil::playRewardAni({
        .start = flight.start.value_or(Point{window.width / 2, window.height / 2}),
        .ratio = flight.ratio,
        .image = iconOf(flight.item.id),
        .scale = flight.scale,
        .target = flight.target,
        .count = flight.item.count,
        .tag = flight.item.id,
        .onLanded = Callback::create([](Ref* landed) {
            // The flight leaves its icon in the scene, so it is removed on landing.
            if (auto* icon = dynamic_cast<Node*>(landed)) icon->removeFromParent();
        }),
    });
}

const char* hudTargetOf(int itemId) {
    switch (itemId) {
        case ItemId::kCash: return HudTarget::kCash;
        case ItemId::kCoin: return HudTarget::kCoin;
        case ItemId::kExp: return HudTarget::kExp;
        default: return HudTarget::kStorage;
    }
}

void deliverItem(ItemAmount reward) {
    constexpr int kDecorationTab = 5;
    grantItem(reward);
    // Only what itemForKey() finds flies. The default target is the storage, whatever the item.
    if (QVDatabaseDefault::shared()->itemForKey(reward.id)) return flyToHud({reward});
    ShopUI::shared()->scrollToSpecial(kDecorationTab, reward.id, true);
    ShopUI::shared()->open();
}

}  // namespace Tolvane
