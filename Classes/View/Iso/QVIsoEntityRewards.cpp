/*
 * Sends rewards and inputs flying and settles them as they land. onDealwithRewardDic() turns an
 * item into entries of a reward, flyReward() launches it, and addValueForPlayer() credits the
 * player on landing and sets off the matching HUD target. owe() and payDebts() keep a payout that
 * waits for an animation from being lost or made twice, while flyInputs() and buildInputBack()
 * call each other until a list of inputs is used up.
 */
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetResult.h"
#include "Util/BuildingUtil.h"
#include "Util/Storage.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

namespace {

constexpr int kEnergyInAPack = 3;

// The amounts that a landing credits. Charm has no PlayerValue: it has its own setter.
struct Credit {
    const char* key;
    const char* playerValue;
    const char* target;
};
// The order of the rows matters, as addValueForPlayer() keeps the target of the last one that
// matches: a reward with both exp and coin ends on the coin target.
constexpr Credit kCredits[] = {
    {Reward::kExp, PlayerValue::kExp, HudTarget::kExp},
    {Reward::kCoin, PlayerValue::kCoin, HudTarget::kCoin},
    {Reward::kPoint, PlayerValue::kPoints, HudTarget::kCash},
    {Reward::kVisitEnergy, PlayerValue::kVisitEnergy, HudTarget::kVisitEnergy},
    {Reward::kEnergy, PlayerValue::kVisitEnergy, HudTarget::kVisitEnergy},
    {Reward::kCharm, nullptr, HudTarget::kCharm},
    {Reward::kPoints, PlayerValue::kPoints, HudTarget::kCash},
};

struct AccountItem {
    int itemId;
    const char* key;
};
constexpr AccountItem kAccountItems[] = {
    {ItemId::kCash, Reward::kPoints},
    {ItemId::kExp, Reward::kExp},
    {ItemId::kCharm, Reward::kCharm},
    {ItemId::kCoin, Reward::kCoin},
    {ItemId::kVisitEnergy, Reward::kVisitEnergy},
    {ItemId::kEnergyPack, Reward::kVisitEnergy},
};

// The total right after this landing is the one that the next flight set off from, if there is one.
void showStorageAfterFlight(const QVItemDefault& item) {
    const auto storage = Storage::of(item);
    int total = 0;
    if (storage && !storage->savedTotals.empty()) {
        // With savedTotals {10, 12} and a total of 14, the first landing drops 10 and shows 12,
        // and the second drops 12 and shows 14.
        std::vector<int>& saved = storage->savedTotals;
        saved.erase(saved.begin());
        total = saved.empty() ? storage->total : saved.front();
    }
    Gui::shared()->showStorageLayer(item.type, total, storage ? storage->capacity : 0);
}

}  // namespace

void QVIsoEntity::flyReward(Dictionary* reward, bool filePackageItems, Point start) {
    // The callback holds its own reference, so the reward lives on until the icon lands.
    Callback* onLanded = Callback::create(
        this, [this, held = RefPtr(reward)](Ref* icon) { addValueForPlayer(dynamic_cast<Node*>(icon), held); });
    BuildingUtil::buildingCollect(this, reward, onLanded, filePackageItems, start);
}

// Files the payout under a fresh number and returns a callback that pays it. Whichever comes
// first, the callback or payDebts(), takes the entry out, so the other finds nothing and the
// payout runs once.
Callback* QVIsoEntity::owe(std::function<void()> payout) {
    m_debts[++m_debtsMade] = std::move(payout);
    return Callback::create(this, [this, number = m_debtsMade] {
        if (const auto debt = m_debts.extract(number)) debt.mapped()();
    });
}

// The loop asks again after each payout, because a payout may owe a new one, as
// QVIsoFarm::onFinishedHarvest() does with its exp.
void QVIsoEntity::payDebts() {
    while (!m_debts.empty()) m_debts.extract(m_debts.begin()).mapped()();
}

void QVIsoEntity::addValueForPlayer(Node* icon, Dictionary* reward) {
    const Dictionary& landed = Dictionary::orEmpty(reward);
    const char* target = "";
    for (const std::string& itemId : landed.section(Reward::kPackage).keys()) {
        const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(itemId);
        if (!item) continue;
        if (item->type == ItemType::kTicket) target = HudTarget::kTicket;
        showStorageAfterFlight(*item);
    }
    for (const Credit& credit : kCredits) {
        if (!landed.contains(credit.key)) continue;
        const int amount = landed.intValue(credit.key);
        credit.playerValue ? activePlayer()->updatePlayerData(credit.playerValue, amount)
                           : activePlayer()->updatePlayerCharm(amount);
        target = credit.target;
    }
    if (landed.contains(Reward::kDecoration)) target = HudTarget::kShop;
    if (icon) icon->removeFromParent();
    Gui::shared()->doTargetAction(target);
}

void QVIsoEntity::flyInputs(std::vector<std::string> inputs) {
    if (inputs.empty()) return;
    // The first input is copied out before the capture below moves the list away.
    const std::vector<std::string> first{inputs.front()};
    Callback* onLanded = Callback::create(
        this, [this, inputs = std::move(inputs)](Ref* icon) { buildInputBack(dynamic_cast<Node*>(icon), inputs); });
    BuildingUtil::buildingInput(this, first, onLanded);
}

void QVIsoEntity::buildInputBack(Node* icon, std::vector<std::string> inputs) {
    if (icon) icon->removeFromParent();
    // {a, b, c} flies as a, then b, then c; the chain ends at a list of one, or early once the
    // building has no model.
    if (inputs.size() > 1 && getModel()) flyInputs({inputs.begin() + 1, inputs.end()});
}

void QVIsoEntity::harvestCallBack(QVNetResult* result) {
    if (!result) return;
    const Dictionary& find = result->reply().section("randReward");
    if (find.contains("item_id") && find.contains("num"))
        flyReward(Reward::item(find.text("item_id"), find.intValue("num")));
}

void QVIsoEntity::onDealwithRewardDic(Dictionary* reward, const std::string& itemId, int count) {
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
    if (!reward || !record) return;
    const std::string& kind = record->data_type;
    if (kind == "fruit" || kind == "seed" || kind == "material" || kind == "ticket") {
        reward->set(Reward::kPackage, Reward::amount(itemId, count));
    } else if (dynamic_cast<const QVBuildingDefault*>(record) && record->type == ItemType::kDecoration) {
        reward->set(Reward::kDecoration, Reward::amount(itemId, count));
        // A decoration joins the player's buildings right here; its landing only picks the shop as
        // the target.
        activePlayer()->addBuilding(QVPlayer::createQVEntityByItemId(record->id));
    } else if (kind == "Account") {
        for (const auto& [id, key] : kAccountItems) {
            if (id == record->id) reward->setInt(key, id == ItemId::kEnergyPack ? kEnergyInAPack : count);
        }
    }
}

}  // namespace Tolvane
