/*
 * Animates payouts as icons flying to the HUD, inputs as icons flying into an object, and the
 * highlight of an object on the map. A payout comes as a dictionary or as a bundle; both paths
 * pick a Flight for each kind of reward and end in launch(), which passes it to UIUtil. The
 * dictionary path also files package items and stores a decoration before their icons start, and
 * it opens the storage strip, whereas the bundle path only animates. The saved totals of a Storage
 * link the two steps for package items: filing adds one, and the strip then starts from the
 * oldest.
 */
#include "Util/BuildingUtil.h"

#include "Controller/QVAudioEngine.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPlayer.h"
#include "Model/QVRewardData.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/Storage.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVSkeletonAnimation.h"
#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

namespace {

constexpr char kPickupSound[] = "LootPickup";
constexpr char kCoinSound[] = "LootPickupCoin";

constexpr float kBundleScale = 0.5f;
constexpr float kInputScale = 0.5f;

// How one kind of reward flies. Edge and ratio place the end when the HUD has no such target.
struct Flight {
    int itemId = 0;  // of its icon
    const char* target = "";
    float ratio = 1.65f;
    float scale = 0.5f;
    UIUtil::Edge edge = UIUtil::Edge::Top;
};

constexpr Flight kExpFlight{ItemId::kExp, HudTarget::kExp, 0.1f, 0.4f};
constexpr Flight kCoinFlight{ItemId::kCoin, HudTarget::kCoin, 1.65f, 0.4f};
constexpr Flight kCashFlight{ItemId::kCash, HudTarget::kCash, 1.65f, 0.4f};
constexpr Flight kTrainScoreFlight{ItemId::kTrainScore, HudTarget::kStorage, 1.65f};
constexpr Flight kEnergyFlight{ItemId::kVisitEnergy, HudTarget::kVisitEnergy, 0.1f};
constexpr Flight kCharmFlight{ItemId::kCharm, HudTarget::kCharm, 0.1f};

Flight decorationFlight(int itemId) {
    return {itemId, HudTarget::kShop, 0, 0.5f, UIUtil::Edge::Bottom};
}

Flight packageFlight(int itemId) {
    constexpr int kTickets[] = {ItemId::kBlueTicket, ItemId::kPinkTicket, ItemId::kGoldTicket, ItemId::kGreenTicket};
    return {itemId, ItemId::isAmong(itemId, kTickets) ? HudTarget::kTicket : HudTarget::kStorage, 0.5f, 0.6f};
}

std::string iconOf(int itemId) {
    // Id 0 stands for no icon and gives an empty name; 100021 gives "100021.png".
    return itemId == 0 ? "" : std::to_string(itemId) + ".png";
}

// The sum of two numbers from the server; a tag may wrap.
int iconTag(int itemId, int count) {
    // Adding in 64 bits avoids the undefined overflow of int; only the narrowing wraps, so
    // 2147483647 + 1 becomes the tag -2147483648.
    return static_cast<int>(std::int64_t{itemId} + count);
}

void launch(const Flight& flight, int count, int tag, Point start, Callback* onLanded) {
    UIUtil::playRewardAni({.start = start,
                           .edge = flight.edge,
                           .ratio = flight.ratio,
                           .image = iconOf(flight.itemId),
                           .scale = flight.scale,
                           .target = flight.target,
                           .count = count,
                           .tag = tag,
                           .onLanded = onLanded});
}

void playSound(const char* name) {
    QVAudioEngine::shared()->playEffect(name);
}

// One call of buildingCollect().
struct Collect {
    // Decides about an amount that is in the dictionary but is 0; a missing one flies in neither
    // case.
    enum class Zero { Flies, IsSkipped };

    void fly(const Flight& flight, int count) const {
        launch(flight, count, iconTag(flight.itemId, count), start, onLanded);
    }

    // Whether it flew.
    bool flyAmount(const char* key, const Flight& flight, Zero zero, const char* sound = kPickupSound) const {
        // The entry must be a String. A "0" passes with Flies and launches an icon with count 0,
        // but ends here with IsSkipped; negative amounts pass in both cases.
        if (!reward.get<String>(key) || (zero == Zero::IsSkipped && reward.intValue(key) == 0)) return false;
        fly(flight, reward.intValue(key));
        playSound(sound);
        return true;
    }

    // As many pieces are stored as the icon shows, as on the server.
    void storeDecoration() const {
        const Dictionary& decorations = reward.section(Reward::kDecoration);
        if (decorations.empty()) return;
        // Only the first entry is stored and flown.
        const std::string& key = decorations.begin()->key;
        const int itemId = toInt(key);
        activePlayer()->storeRewardedDecorations(itemId, decorations.intValue(key));
        // What the shop does not sell, it lists only while one is in storage.
        const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
        // This check has to follow the storing above, so that the count it reads includes the new
        // pieces and the shop list is rebuilt with them.
        if (record && record->in_store == -1 && activePlayer()->getDecorationInOwnCount(itemId) > 0) {
            ShopUI::shared()->refreshItemData();
        }
        fly(decorationFlight(itemId), decorations.intValue(key));
        playSound(kPickupSound);
    }

    // Not owned: the caller must keep the dictionary alive for as long as this object is used.
    const Dictionary& reward;
    Point start;
    Callback* onLanded;
};

void fileInPackage(int itemId, const QVItemDefault* record, int count) {
    // The total is saved before the count is updated, because the strip has to start from the
    // value before this reward. An item without a record or a storage saves nothing.
    if (const auto storage = record ? Storage::of(*record) : std::nullopt)
        storage->savedTotals.push_back(storage->total);
    // Charm belongs to the player and not to the package. An id that the database does not know is
    // still filed, in the package.
    if (record && itemId == ItemId::kCharm) {
        activePlayer()->updatePlayerCharm(count);
    } else {
        gameSession()->updatePackageItemCountById(itemId, count);
    }
}

// The strip starts from the total before the oldest flight that is still in the air.
void showStorageBeforeFlight(const QVItemDefault& record) {
    const auto storage = Storage::of(record);
    // With no storage or no saved total, for example when nothing was filed because `apply` is
    // false, the strip gets 0 for both numbers.
    const bool known = storage && !storage->savedTotals.empty();
    Gui::shared()->showStorageLayer(record.type, known ? storage->savedTotals.front() : 0,
                                    known ? storage->capacity : 0);
}

// As stored: not swapped for a mirrored object.
const Footprint* storedFootprint(const QVEntity& record) {
    // The first record that is set decides. The result points into that record, so it must not
    // outlive it, and it is null for an entity that has none of them.
    if (record.buildingRecord) return &record.buildingRecord->grid;
    if (record.garbageRecord) return &record.garbageRecord->grid;
    if (record.activityGarbageRecord) return &record.activityGarbageRecord->grid;
    const auto* pet = dynamic_cast<const QVPet*>(&record);
    return pet && pet->animalRecord ? &pet->animalRecord->grid : nullptr;
}

Point middleOf(const QVIsoEntity& view) {
    const QVEntity* record = view.getModel();
    const Footprint* grid = record ? storedFootprint(*record) : nullptr;
    if (!grid) return view.getPosition();
    // The result is in the coordinates of the view's parent. An object at (10, 20) with a
    // footprint of 4 by 6 gives the point of cell (12, 23).
    return QVMap::gridToOpengl(record->iso_x + grid->width / 2, record->iso_y + grid->height / 2);
}

std::pair<Flight, int> flightAndCount(const QVRewardData& bundle, QVRewardAnimationType type) {
    using enum QVRewardAnimationType;
    switch (type) {
        case Coin: return {kCoinFlight, bundle.getCoin()};
        case Points: return {kCashFlight, bundle.getPoints()};
        case Exp: return {kExpFlight, bundle.getExp()};
        case Decoration: return {decorationFlight(bundle.getDecorationItemId()), bundle.getDecorationCount()};
        case TrainScore:
        case TrainScore2: return {kTrainScoreFlight, bundle.getTrainScore()};
        case Charm: return {kCharmFlight, bundle.getCharm()};
        case Energy: return {kEnergyFlight, bundle.getEnergy()};
    }
    // Reached by a value outside the enumeration: the default Flight has item 0, hence no picture
    // name, and the count is 1.
    return {Flight{}, 1};
}

// Counts up with each bundle flight, so that two flights with the same item and count still get
// different tags, unlike those tagged by iconTag().
AppStatic<int> nextBundleTag(1);

}  // namespace

void BuildingUtil::buildingCollect(QVIsoEntity* view, Dictionary* reward, Callback* onLanded, bool apply, Point start) {
    if (!reward) return;
    using enum Collect::Zero;
    // Collect holds a mere reference, so this keeps the dictionary alive until the last flight has
    // been launched, whatever the calls in between release.
    const RefPtr<Dictionary> held(reward);
    // The start is worked out once, so all flights of this payout leave from the same point.
    const Collect collect{*reward, getStartPosition(view, start), onLanded};
    collect.flyAmount(Reward::kExp, kExpFlight, IsSkipped);
    collect.flyAmount(Reward::kCoin, kCoinFlight, Flies, kCoinSound);
    collect.flyAmount(Reward::kPoints, kCashFlight, Flies);
    processPackageReward(collect.start, reward, onLanded, apply);
    collect.storeDecoration();
    // The strip is opened only when the dictionary has a train score, even one of 0.
    if (collect.flyAmount(Reward::kTrainScore, kTrainScoreFlight, Flies)) {
        Gui::shared()->showStorageLayer(Reward::kTrainScore, 0, 0);
    }
    collect.flyAmount(Reward::kVisitEnergy, kEnergyFlight, IsSkipped);
    collect.flyAmount(Reward::kEnergy, kEnergyFlight, IsSkipped);
    collect.flyAmount(Reward::kCharm, kCharmFlight, IsSkipped);
}

void BuildingUtil::processPackageReward(Point start, const Dictionary* reward, Callback* onLanded, bool apply) {
    const Dictionary* items = Dictionary::orEmpty(reward).dictionary(Reward::kPackage);
    if (!items) return;
    for (const std::string& key : items->keys()) {
        const int itemId = toInt(key);
        const int count = items->intValue(key);
        const QVItemDefault* record = QVDatabaseDefault::shared()->itemForKey(itemId);
        // Filing comes before showing: it saves the old total that showStorageBeforeFlight()
        // reads. With `apply` false the icon flies all the same, but nothing is filed.
        if (apply) fileInPackage(itemId, record, count);
        if (record) showStorageBeforeFlight(*record);
        launch(packageFlight(itemId), count, iconTag(itemId, count), start, onLanded);
    }
    // One sound serves the whole package, however many items fly.
    playSound(kPickupSound);
}

Point BuildingUtil::getStartPosition(const QVIsoEntity* view, Point given) {
    if (given != Point{}) return given;
    // A view without a model has no cell, and one without a parent has no coordinates to convert
    // from, so both start in the middle of the window.
    if (!view || !view->getModel() || !view->getParent()) return Director::shared()->getWinSize().center();
    return view->getParent()->convertToWorldSpace(
        QVMap::gridToOpengl(view->getModel()->iso_x, view->getModel()->iso_y));
}

// Exp, train score and the decoration's id must be above 0, while coin, points, energy and charm
// fly for anything but 0, so a coin value of -5 still launches. Only exp and coin play a sound
// here.
void BuildingUtil::buildingCollect(const QVRewardData* bundle) {
    if (!bundle) return;
    using enum QVRewardAnimationType;
    if (bundle->getExp() > 0) {
        playAnimation(bundle, Exp);
        playSound(kPickupSound);
    }
    if (bundle->getCoin() != 0) {
        playAnimation(bundle, Coin);
        playSound(kCoinSound);
    }
    if (bundle->getPoints() != 0) playAnimation(bundle, Points);
    if (bundle->getDecorationItemId() > 0) playAnimation(bundle, Decoration);
    if (bundle->getTrainScore() > 0) playAnimation(bundle, TrainScore2);
    if (bundle->getEnergy() != 0) playAnimation(bundle, Energy);
    if (bundle->getCharm() != 0) playAnimation(bundle, Charm);
}

void BuildingUtil::playAnimation(const QVRewardData* bundle, QVRewardAnimationType type) {
    auto [flight, count] = flightAndCount(*bundle, type);
    // Replaces the scale of the kind, so a coin flies at 0.5 here and at 0.4 from a dictionary.
    // The bundle must not be null, as it is read without a check.
    flight.scale = kBundleScale;
    launch(flight, count, (*nextBundleTag)++, bundle->getStartPosition(), bundle->getCallback());
}

void BuildingUtil::buildingInput(const QVIsoEntity* view, const std::vector<std::string>& inputs, Callback* onLanded) {
    if (!view || !view->getParent() || inputs.empty()) return;
    const std::vector<std::string> fields = CommUtil::splitStr(inputs.front(), ":");
    if (!verify(fields.size() >= 2, "an input needs an item and a count")) return;
    // "100021:5" flies "100021.png" with count 5 and tag 100026. Fields after the second are
    // ignored.
    const int itemId = toInt(fields[0]);
    const int count = toInt(fields[1]);
    const Point target = view->getParent()->convertToWorldSpace(middleOf(*view));
    // The item may also be the name of a picture, such as "energyBg".
    UIUtil::playInputAni(target, fields[0] + ".png", onLanded, kInputScale, iconTag(itemId, count), count);
}

void BuildingUtil::buildingHighlighted(bool on, const QVIsoEntity* view) {
    Node* skin = view ? view->getSkinNode() : nullptr;
    if (!skin) return;
    // On and off take the same path through the nodes below, so switching off reaches what
    // switching on has changed, provided the children are the same.
    const auto treat = on ? &CommUtil::highlightedSprite : &CommUtil::enableSprite;
    if (const auto* skeleton = dynamic_cast<QVSkeletonNode*>(skin)) treat(skeleton->getAnimation());
    for (Node* child : skin->getChildren()) {
        // The return ends the loop: only the first child that is a Sprite or a skeleton is
        // treated, and later ones keep their look.
        if (dynamic_cast<Sprite*>(child)) return treat(child);
        if (const auto* skeleton = dynamic_cast<QVSkeletonNode*>(child)) return treat(skeleton->getAnimation());
    }
}

}  // namespace Tolvane
