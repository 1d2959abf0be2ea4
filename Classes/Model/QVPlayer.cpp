// The account, the farm's records and the player's money.

#include "Model/QVPlayer.h"

#include <algorithm>
#include <limits>

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/Notifications.h"
#include "Http/HttpMessage.h"
#include "Model/ItemId.h"
#include "Model/QVGarbages.h"
#include "Model/QVPetBuilding.h"
#include "Model/ReadFields.h"
#include "Util/NotifyUtil.h"
#include "Util/QVStaticData.h"

namespace Tolvane {

namespace {

constexpr int kEventGarbageLevel = 16;
constexpr std::string_view kHelpedAway = "2";  // a helped_state: only the owner still sees such event garbage

// The server's figures may be absurd, and a counter stops at the end of its range rather than wrap.
int savedSum(int value, std::int64_t amount) {
    // The sum is formed in 64 bits before the clamp, so 2147483000 plus 1000 gives 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(value + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Ties a key of the server's data to the member it fills, so that setData() can read all plain
// numbers in one loop.
struct NumberField {
    const char* key;
    int QVPlayer::*member;
};

constexpr NumberField kNumberFields[] = {
    {"gameuid", &QVPlayer::gameuid},
    {"help", &QVPlayer::help},
    {"coin", &QVPlayer::coin},
    {"exp", &QVPlayer::exp},
    {"level", &QVPlayer::level},
    {"createtime", &QVPlayer::createtime},
    {"updatetime", &QVPlayer::updatetime},
    {"pwupdatetime", &QVPlayer::pwupdatetime},
    {"mapincremental", &QVPlayer::mapincremental},
    {"itemincremental", &QVPlayer::itemincremental},
    {"sex", &QVPlayer::sex},
    {"points", &QVPlayer::points},
    {"authcode", &QVPlayer::authcode},
    {"is_access", &QVPlayer::is_access},
    {"socialxpbad", &QVPlayer::socialxpbad},
    {"socialxpgood", &QVPlayer::socialxpgood},
    {"lastlogintime", &QVPlayer::lastlogintime},
    {"loginday", &QVPlayer::loginday},
    {"expiretime", &QVPlayer::expiretime},
    {"viplevel", &QVPlayer::viplevel},
    {"buff_expire_time", &QVPlayer::buff_expire_time},
    {"material_max", &QVPlayer::material_max},
    {"seed_max", &QVPlayer::seed_max},
    {"visit_energy", &QVPlayer::visit_energy},
    {"energyTime", &QVPlayer::energyTime},
    {"reserve1", &QVPlayer::reserve1},
    {"reserve2", &QVPlayer::reserve2},
    {"giftCard", &QVPlayer::giftCard},
    {"paycount", &QVPlayer::paycount},
};

bool isBuiltInPortrait(const std::string& photo) {
    return photo.size() == 1 && photo[0] >= '1' && photo[0] <= '7';
}

int levelOfFarmOnScreen() {
    // A visited farm counts by its owner's level, not by that of the logged-in player.
    const QVPlayer* neighbor = QVGameController::shared()->getNeighbor();
    return (neighbor ? neighbor : activePlayer())->level;
}

int animalsIn(const QVEntity& home, int itemId) {
    // The zoo house comes first because it counts its own list and needs no buildingRecord for
    // that.
    if (const auto* zoo = dynamic_cast<const QVNewAnimalHouse*>(&home)) return zoo->getAnimalCount(itemId);
    const QVBuildingDefault* building = home.buildingRecord;
    if (!building) return 0;
    if (building->type == ItemType::kPasture && building->input_id.intValue(0) == itemId) {
        // A pasture holds the one kind that its input_id names, so the entries are counted without
        // being read: three entries are three animals.
        return static_cast<int>(splitText(home.feed_info, ',').size());
    }
    if (building->type == ItemType::kPetHouse) {
        // A pet's text begins with its item id.
        return (toInt(home.pet1) == itemId) + (toInt(home.pet2) == itemId) + (toInt(home.pet3) == itemId);
    }
    return 0;
}

void announceAccountChange() {
    NotifyUtil::shared()->postNotification(Notification::kUpdatePlayerAccount);
}

}  // namespace

QVPlayer* QVPlayer::create() {
    return make<QVPlayer>();
}

// Constructor and destructor are defined here because the header only declares the garbage types,
// while the lists of references to them need the full classes.
QVPlayer::QVPlayer() = default;
QVPlayer::~QVPlayer() = default;

void QVPlayer::setData(const Dictionary* data) {
    if (!data) return;
    // Every number is assigned whether or not its key was sent, so a partial dictionary is no way
    // to update a few of them.
    for (const auto& [key, member] : kNumberFields) this->*member = data->intValue(key);
    readIfSent(*data, "uid", uid);
    readIfSent(*data, "gamecenterId", gamecenterId);
    readIfSent(*data, "facebookId", facebookId);
    readIfSent(*data, "lang", lang);
    readIfSent(*data, "displayname", displayname);
    readIfSent(*data, "reserve3", reserve3);
    // A portrait other than "1" to "7" becomes "7"; a missing key keeps the present one.
    if (data->contains("photourl")) photourl = isBuiltInPortrait(data->text("photourl")) ? data->text("photourl") : "7";

    // Needs exp and level, so it has to follow the loop that reads the numbers.
    raiseLevelToExp();
    // The server keeps the charm under "socialxpbad"; its "charmValue" is stale.
    charmValue = std::min(socialxpbad, kMaxCharm);
}

void QVPlayer::raiseLevelToExp() {
    // Takes the first level, from the present one up, whose levelupexp is still above exp. With
    // limits of 100, 250 and 500 for levels 1 to 3, 300 exp lifts level 1 to 3. The level never
    // falls, and it stays as it is when exp has passed every limit. The list has to be in rising
    // order for this.
    for (const QVLevelDefault* record : QVDatabaseDefault::shared()->levelList) {
        if (exp < record->levelupexp && record->id >= level) {
            level = record->id;
            return;
        }
    }
}

void QVPlayer::initBuildings(const Dictionary* world) {
    const Dictionary& farm = Dictionary::orEmpty(world);
    entities.clear();
    for (const char* group : {"buildings", "pasture", "pets", "zoos"}) {
        // An object with an unknown item or type yields null, which addBuilding() drops, so one
        // bad entry does not stop the rest from loading.
        for (const auto& object : farm.section(group)) addBuilding(_initQVEntity(object.value));
    }
    addBuilding(_initQVEntity(farm.object("wishingWell")));

    initGarbages(farm.dictionary("garbages"));
    const Dictionary* eventGarbage = farm.dictionary("activityGarbages");
    if (eventGarbage && levelOfFarmOnScreen() >= kEventGarbageLevel) initActivityGarbages(eventGarbage);
}

void QVPlayer::initGarbages(const Dictionary* cleared) {
    std::map<int, int> timesCleared;
    // Counts repeats, because the same data id may be listed more than once.
    for (const auto& entry : Dictionary::orEmpty(cleared)) ++timesCleared[intOf(entry.value)];

    garbages.clear();
    for (const QVPlayerGarbageItemDefault* placed : QVDatabaseDefault::shared()->playerGarbageItemList) {
        // Each cleared mention uses up one placed row. If 7 is placed twice and cleared once, the
        // first row is skipped as the count goes from 1 to 0, and the second stands. An id that is
        // not listed starts at 0 and is kept.
        if (timesCleared[placed->dataid]-- > 0) continue;
        garbages.push_back(makeRef<QVGarbages>());
        garbages.back()->setData(placed);
    }
}

void QVPlayer::initActivityGarbages(const Dictionary* standing) {
    const bool visiting = QVGameController::shared()->isVisitFriendHome();
    const std::vector<Dictionary*> entries = Dictionary::orEmpty(standing).dictionaries();
    activityGarbages.clear();
    // The static rows lead, so the result follows their order, and a server entry without a
    // matching row is left out.
    for (const QVPlayerActivityGarbageItemDefault* placed :
         QVDatabaseDefault::shared()->playerActivityGarbageItemList) {
        for (const Dictionary* entry : entries) {
            // An entry without a data id is passed over before its number is compared, so it
            // cannot match any row.
            if (entry->text("dataid").empty() || entry->intValue("dataid") != placed->dataid) continue;
            // This ends the search for the placed row, not just for this entry: a visitor gets no
            // record from the entries that follow either.
            if (visiting && entry->text("helped_state") == kHelpedAway) break;
            const auto record = makeRef<QVActivityGarbages>();
            record->setData(placed);
            // The server's values go in after setData(), which would otherwise overwrite them with
            // those of the static row.
            record->helped_uid = entry->intValue("helped_gameuid");
            record->helped_state = entry->intValue("helped_state");
            activityGarbages.push_back(record);
        }
    }
}

void QVPlayer::dispose() {
    decorationOwn.clear();
    entities.clear();
}

void QVPlayer::addBuilding(QVEntity* record) {
    if (record) entities.emplace_back(record);
}

QVEntity* QVPlayer::getBuilding(int dataId) const {
    for (QVEntity* record : entities) {
        if (record->dataid == dataId) return record;
    }
    return nullptr;
}

int QVPlayer::getBuildingCount(int itemId) const {
    if (itemId <= 0) return 0;
    // Looks at the farm's records, not at the map; a record without a buildingRecord is not
    // counted.
    return static_cast<int>(std::ranges::count_if(entities, [itemId](const QVEntity* record) {
        return record->buildingRecord && record->buildingRecord->id == itemId;
    }));
}

int QVPlayer::getAnimalCount(int itemId) const {
    if (itemId <= 0) return 0;
    int count = 0;
    for (const QVEntity* record : entities) count += animalsIn(*record, itemId);
    return count;
}

int QVPlayer::getMaxDataId() const {
    // Starting from 0 makes an empty farm give 0.
    int highest = 0;
    for (const QVEntity* record : entities) highest = std::max(highest, record->dataid);
    return highest;
}

void QVPlayer::recoverDecoration(int itemId, int dataId) {
    decorationOwn[itemId].push_back(dataId);
}

void QVPlayer::storeRewardedDecorations(int itemId, int count) {
    // A count of 0 or less stores nothing.
    for (int piece = 0; piece < count; ++piece) recoverDecoration(itemId, 0);
}

int QVPlayer::displayDecoration(int itemId) {
    // Asking for the count first keeps back() off an empty list and spares the map an empty entry.
    // As rewarded pieces are stored with data id 0, a result of 0 does not prove that nothing was
    // taken; getDecorationInOwnCount() beforehand tells the two apart.
    if (getDecorationInOwnCount(itemId) == 0) return 0;
    std::vector<int>& stored = decorationOwn[itemId];
    const int dataId = stored.back();
    stored.pop_back();
    return dataId;
}

int QVPlayer::getDecorationInOwnCount(int itemId) const {
    const auto stored = decorationOwn.find(itemId);
    return stored == decorationOwn.end() ? 0 : static_cast<int>(stored->second.size());
}

void QVPlayer::updateCashAndCoin(int cash, int coins) {
    // Widening before the minus sign keeps even the lowest int from overflowing. The balance is
    // not checked here, so callers that must not overspend ask playerPointIsEnough() and
    // playerCoinIsEnough() first.
    points = savedSum(points, -std::int64_t{cash});
    coin = savedSum(coin, -std::int64_t{coins});
    // Only spending makes the sound; a negative amount, which adds cash, stays silent.
    if (cash > 0) QVAudioEngine::shared()->playEffect("useCash");
    announceAccountChange();
}

void QVPlayer::updatePlayerData(std::string_view name, int delta) {
    // Adding exp leaves level as it is. A name that matches none of these changes nothing, yet the
    // notification is still posted.
    if (name == PlayerValue::kExp) exp = savedSum(exp, delta);
    if (name == PlayerValue::kVisitEnergy) visit_energy = savedSum(visit_energy, delta);
    if (name == PlayerValue::kPoints) points = savedSum(points, delta);
    if (name == PlayerValue::kCoin) coin = savedSum(coin, delta);
    // Cards above the limit are lost: 38 plus 5 gives 40.
    if (name == PlayerValue::kGiftCard) giftCard = std::min(savedSum(giftCard, delta), kMaxGiftCards);
    announceAccountChange();
}

void QVPlayer::updatePlayerCharm(int delta) {
    charmValue = std::min(charmValue + delta, kMaxCharm);
    announceAccountChange();
}

int QVPlayer::getCharmLevel(int charm) const {
    if (charmValue >= kMaxCharm) return kMaxCharmLevel;
    if (charm == kOwnCharm) charm = charmValue;
    for (const QVLevelDefault* record : QVDatabaseDefault::shared()->levelList) {
        // A level ends where its charmValue is reached, so with 100, 250 and 500 for levels 1 to
        // 3, a charm of 249 is level 2 and 250 is level 3. Rows with id 0 or below are skipped.
        if (record->id > 0 && record->charmValue > charm) return std::min(record->id, kMaxCharmLevel);
    }
    return 1;
}

QVPlayer::CharmProgress QVPlayer::getCharmMaxAndMin() const {
    const auto threshold = [](int charmLevel) {
        const QVLevelDefault* record = QVDatabaseDefault::shared()->levelForKey(charmLevel);
        return charmLevel > 0 && record ? record->charmValue : 0;
    };
    const int charmLevel = getCharmLevel();
    // A level begins where the one before it ends, and level 1 begins at 0. With 100 and 250 for
    // levels 1 and 2, a charm of 180 is level 2 and gives a span of 150 and a progress of 80.
    const int floor = threshold(charmLevel - 1);
    return {threshold(charmLevel) - floor, charmValue - floor};
}

bool QVPlayer::isNPC() const {
    return gameuid == kNpcGameUid;
}

std::string QVPlayer::getFacebookPictureUrl() const {
    if (facebookId.empty()) return {};
    // Nothing is put between the configured base and the id, so the base has to end with its own
    // separator. The id is encoded because it becomes part of the path.
    return QVStaticData::shared()->stringFromKey("facebook_graph_url_base") + percentEncode(facebookId) +
           "/picture?type=square";
}

}  // namespace Tolvane
