#pragma once

#include <map>

#include "Model/QVEntity.h"

namespace Tolvane {

class QVActivityGarbages;
class QVGarbages;
class QVIsoEntity;
class QVIsoPastureAnimal;
class QVIsoPet;

// The names that QVPlayer::updatePlayerData() takes.
namespace PlayerValue {

inline constexpr char kExp[] = "exp";
inline constexpr char kCoin[] = "coin";
inline constexpr char kPoints[] = "points";
inline constexpr char kVisitEnergy[] = "visitEnerge";
inline constexpr char kGiftCard[] = "giftCard";

}  // namespace PlayerValue

// The owner of a farm: the player, a visited friend, or an entry of a friend list. It holds the account and the
// records of the farm's objects, makes records and map views, and works out shop prices.
// Of the base record it uses `gameuid` and `level` alone.
class QVPlayer : public QVEntity {
public:
    static constexpr int kMaxCharm = 48679;
    static constexpr int kMaxCharmLevel = 30;
    static constexpr int kMaxGiftCards = 40;
    static constexpr int kSecondsPerEnergy = 1800;
    static constexpr int kOwnCharm = -1;

    // How far a charm level reaches, and how far into it the player is.
    struct CharmProgress {
        int span = 0;
        int progress = 0;
    };

    static QVPlayer* create();
    QVPlayer();
    ~QVPlayer() override;

    // Loading
    void setData(const Dictionary* data) override;
    void initBuildings(const Dictionary* world);
    // The server lists the garbage that is gone, but the event garbage that stands.
    void initGarbages(const Dictionary* cleared);
    void initActivityGarbages(const Dictionary* standing);
    // Forgets the placed objects and the stored decorations.
    void dispose();

    // Factories. Each gives none for an item or type that has no such class.
    static QVEntity* createQVEntityByType(std::string_view type);
    static QVEntity* createQVEntityByItemId(int itemId);
    static QVIsoEntity* createQVIsoEntityByType(std::string_view type);
    // These three are what the player drags out of the shop.
    static QVIsoEntity* createQVIsoEntityByItemId(int itemId);
    static QVIsoPastureAnimal* createQVIsoAnimalByItemId(int itemId);
    static QVIsoPet* createQVIsoPetByItemId(int itemId);

    // The farm's objects
    void addBuilding(QVEntity* record);
    QVEntity* getBuilding(int dataId) const;
    int getBuildingCount(int itemId) const;
    int getBuildingCount(std::string_view itemId) const { return getBuildingCount(toInt(itemId)); }
    int getAnimalCount(int itemId) const;
    int getMaxDataId() const;
    // Takes the view off the map, and its record off the farm if asked.
    void removeQVIsoEntity(QVIsoEntity* view, bool removeRecord);

    // What stands on the map now, whoever's farm that is
    std::vector<QVEntity*> getBuildingByItemId(std::string_view itemId) const;
    QVIsoEntity* getStorageById(int itemId) const;  // none while visiting

    // Stored decorations and fields
    void recoverDecoration(int itemId, int dataId);
    // So many pieces of a reward, as many as the server stores; they have no data id (0) until the next load.
    void storeRewardedDecorations(int itemId, int count);
    // Takes out the piece stored last and gives its data id; 0 when there is none.
    int displayDecoration(int itemId);
    int getDecorationInOwnCount(int itemId) const;
    const std::map<int, std::vector<int>>& getDecorationOwn() const { return decorationOwn; }

    // Money and values. Each change posts "UPDATEPLAYERACOUNT".
    // Subtracts both amounts; negative ones add.
    void updateCashAndCoin(int cash, int coins);
    // Adds to the value of that PlayerValue name.
    void updatePlayerData(std::string_view name, int delta);
    void updatePlayerCharm(int delta);
    bool playerPointIsEnough(int cash) const { return points >= cash; }
    bool playerCoinIsEnough(int coins) const { return coin >= coins; }
    int getCharmLevel(int charm = kOwnCharm) const;
    CharmProgress getCharmMaxAndMin() const;

    // Identity
    bool isNPC() const;
    std::string getFacebookPictureUrl() const;

    // Shop prices and limits. An item's steps are a flat list of triples: level, count, coin price.
    int getBuyableItemCount(int itemId) const;
    int getBuyableItemCoinPrice(int itemId) const;
    int getShopItemLimitById(int itemId) const;
    static std::vector<int> getItemStepBy(int itemId);
    // Where in that list the last triple that the active player's level has reached begins.
    static int getItemStepByIndex(int itemId);
    int _getItemCoinPrice(int itemId) const;
    int _getAnimalCoinAdd(int itemId, int coinAdd) const;

    // Whether using that many would leave none to sow, with none growing either.
    bool isLastSeed(std::string_view itemId, int count) const;
    // The same for an action's inputs (item id: count); when true, the warning has been shown for the view.
    bool isLastSeed(QVIsoEntity* view, const Dictionary* inputs) const;

    std::vector<RefPtr<QVEntity>> entities;
    std::vector<RefPtr<QVGarbages>> garbages;
    std::vector<RefPtr<QVActivityGarbages>> activityGarbages;
    std::map<int, std::vector<int>> decorationOwn;  // item id: the data ids in storage

    // Who it is
    std::string uid;
    std::string gamecenterId;
    std::string facebookId;
    std::string displayname;
    std::string photourl = "7";  // the number of a built-in portrait
    std::string lang;
    int sex = 0;
    int help = 0;  // a friend's open requests for help

    // What it owns
    int coin = 0;
    int points = 0;  // cash
    int exp = 0;
    int charmValue = 0;
    int giftCard = 0;
    int material_max = 0;
    int seed_max = 0;
    int visit_energy = 0;
    int energyTime = 0;  // when the current refill began
    int paycount = 0;    // purchases with real money

    // The server's bookkeeping
    int createtime = 0;
    int updatetime = 0;
    int pwupdatetime = 0;
    int lastlogintime = 0;
    int loginday = 0;
    int expiretime = 0;
    int viplevel = 0;
    int buff_expire_time = 0;
    int mapincremental = 0;
    int itemincremental = 0;
    int authcode = 0;
    int is_access = 0;
    int socialxpbad = 0;   // the charm
    int socialxpgood = 0;  // 1 once the reward for binding Facebook was given
    int reserve1 = 0;
    int reserve2 = 0;
    std::string reserve3;

private:
    static QVEntity* _initQVEntity(const Ref* object);
    void raiseLevelToExp();
};

// The logged-in player, also while a friend's farm is shown. A relogin replaces it, so do not keep the pointer.
QVPlayer* activePlayer();

}  // namespace Tolvane
