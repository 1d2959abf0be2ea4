#pragma once

#include "Model/QVUserRecords.h"
#include "Prelude.h"

namespace Tolvane {

class QVDBBaseDefault;
class QVNetResult;
class QVPlayer;

// One row of a price table for real money: its columns in the server's order.
struct RechargePriceRow {
    std::string price() const { return column(0); }
    std::string amount() const { return column(1); }  // of cash or coins
    std::string priceIcon() const { return column(2); }
    std::string productId() const { return column(3); }
    std::string extra() const { return column(4); }  // a badge or a bonus
    // Empty beyond the last column.
    std::string column(std::size_t index) const { return index < columns.size() ? columns[index] : ""; }

    std::vector<std::string> columns;
};

// One cell of a market stall: the server's record, or else a marker.
struct TradeCell {
    static constexpr char kEmpty[] = "empty";
    static constexpr char kFacebookEmpty[] = "fbempty";  // free, opened by Facebook friends
    static constexpr char kFacebookLock[] = "fblock";    // more Facebook friends open it
    static constexpr char kBuyLock[] = "buylock";        // cash opens it

    bool isLock() const { return marker == kFacebookLock || marker == kBuyLock; }

    RefPtr<QVUserTrade> trade;
    std::string marker;
};

// One of the day's merchants, each of whom sets three tasks.
struct Merchant {
    int index = 0;            // its key in the server's list
    std::string refreshtime;  // despite the name, its reward: "item:count"
    int finishtimes = 0;      // 1 once its reward was taken
    std::string str_a;        // its tasks: "mission:count:refresh:complete:reward:rewardCount,..."
    int buffid = 0;
    int buffexpiretime = 0;
};

struct MerchantTask {
    int missionid = 0;
    int detailCount = 0;    // steps done
    int totalComplete = 0;  // steps needed
    int refreshtime = 0;    // 0 once it has passed
    bool iscomplete = false;
    int rewardid = 0;
    int rewardCount = 0;
    std::string goodsNameID;  // the mission's condition: the item id, for a task that counts goods
};

// Everything about the logged-in player that is not a placed object. The login and load-game replies fill it;
// dialogs and views then read its fields and change them ahead of the server.
class QVGameSession : public Ref {
public:
    using Players = std::vector<RefPtr<QVPlayer>>;
    using Orders = std::vector<RefPtr<QVUserOrder>>;

    // The values of buffid; any other means no buff.
    static constexpr int kDoubleCoinBuff = 1;
    static constexpr int kDoubleExpBuff = 2;
    static constexpr int kFastWorkshopBuff = 3;
    // The text in friendPlayers that stands for the offer to bind Facebook.
    static constexpr char kFacebookBind[] = "facebookBind";
    // The value of newPetMarker that sends a new animal to the gate.
    static constexpr int kPetArrivesAtGate = 3;
    static constexpr int kTrainStaySeconds = 50400;

    static QVGameSession* create();
    QVGameSession();
    ~QVGameSession() override;

    // Loading
    void setLoginData(const Dictionary* login);
    void setLoadGameData(const Dictionary* data);
    // The tutorials' progress. An absent "useGuide1" leaves the flag.
    void loadGuides(const Dictionary& data);
    void getSaleCallBack(QVNetResult* result);
    void getbaseCallBack(QVNetResult* result);

    // Whether the name occurs in openparams.
    bool isActivityOpen(std::string_view name) const;
    bool isUserGuideStarted() const { return workshopAnimalGuide || peddlerGuide || trainGuide || trainGuide2; }
    bool isNewbieGuideStarted() const { return useGuide1 || peddlerGuide; }

    // The package. An item id is a number or its text.
    int getItemCountInPackageById(const Dictionary::Key& itemId) const;
    // False for an item that the package has never held, even when the count is 0.
    bool packageItemIsEnough(const Dictionary::Key& itemId, int count) const;
    // Never goes below 0; posts "UPDATEITEMCNT" and "Board". Ignores an id without an item record.
    void updatePackageItemCountById(const Dictionary::Key& itemId, int delta);
    // "item:count," for every entry, when the server wants to check the package; else empty.
    std::string packageToStr() const;
    int getCropItemNum() const { return _getItemNum(cropPackage); }
    int getMaterialItemNum() const { return _getItemNum(materialPackage); }
    static int _getItemNum(const Dictionary* part);
    // One dictionary (item id: count) an item, the highest count first.
    static Array* getSortPackageItems(const Dictionary* part);
    // The dictionaries by their number under the key, the lowest first.
    static Array* getSortedArray(const Array* dictionaries, std::string_view key);
    // 1 to 3, by the capacity of that storage building.
    int getStorageLevel(int storageItemId) const;

    // The shop
    int getShopItemLimitById(const Dictionary::Key& itemId) const;
    // The item's sale price in its own currency; 0 when it is not on sale.
    int isSaleItem(int itemId) const;
    bool hasSaleItem() const { return saleItems && !saleItems->empty(); }
    void addToUnlockItems(const std::vector<std::string>& itemIds);
    // Lists what the player's level has unlocked and the player lacks, and tells the HUD.
    void setUnlockItemsInShop();
    int getCashToCoinNum() const;
    // What a store product costs; "0" for an unknown one.
    std::string getCashCountByProductId(std::string_view productId) const;
    std::string getCashCountByIdForIOS(int id) const;

    // Achievements and the animal book
    void updateAchievementOnRes(const Dictionary* data);
    int getHomeLevel() const;
    // Whether the score has reached a stage whose reward is not taken yet.
    bool checkStatus(const QVAchievementDefault* record, std::string_view status, int score);
    bool canGetAchievementReward();
    void updatePicture(int animalId);
    std::vector<RefPtr<QVUserPicture>>& getpictureInfo() { return pictures; }

    // Friend lists
    bool initFriendList(QVNetResult* result);
    void refreshFriendList(const Dictionary* life, const Dictionary* game, const Dictionary* gc, const Dictionary* fb,
                           const Dictionary* following, const Dictionary* applying);
    void clearFriendList();
    // The players among friendPlayers.
    std::vector<QVPlayer*> getFriends() const;
    static void addPlayer(QVPlayer* player, Players& list);
    void addGameFriend(QVPlayer* player);
    void addFriendPlayer(QVPlayer* player);
    void addLiftFriend(QVPlayer* player);
    void deleteFriendPlayer(int gameUid);
    void deleteGameFriend(int gameUid);
    void updateNeedHelpFrind(int gameUid);
    // The highest level first. sortFriend() and sortPlayersByLevel() move nobody past the built-in neighbour.
    void sortFriend();
    void sortGameFriend();
    void sortPlayersByLevel();
    bool isFriend(int gameUid, std::string_view uid = {}) const;
    bool isNewspaperFriend(int gameUid) const;
    bool isSnsFriend(int gameUid) const;
    bool isFbFriend(int gameUid) const;
    std::string getFacebookId(int gameUid) const;
    int getShowFriendEnd() const { return showFriendEnd; }
    int getShowFriendId() const { return showFriendId; }
    void getFBfriendList() {}
    void removeNoFBfriend(Ref*) {}

    // The store channel's friends
    void addChannalFriendList(Ref* result);
    bool isChannalFriend(std::string_view uid) const;
    void setChannalFriendProperty(QVPlayer* player) const;

    // The market stall. getTradelist() is that of the farm on screen.
    std::vector<TradeCell>& getTradelist();
    void initTradeList(const Dictionary* list);
    // Puts the record at the index; a negative index frees the cell that holds it.
    void updateTradeList(QVUserTrade* trade, int index);
    void addLockedTradeCell();
    // Opens a cell of the own stall: TradeCell::kEmpty or kFacebookEmpty.
    void addNewTradeCell(std::string_view kind);
    // Opens the cells that the number of Facebook friends allows, and tells the server.
    void addNewFBTradeCell();
    int availableFBFriendsCnt() const;
    int nextFBTradeCellFriends() const;  // -1 once all are open
    int nextBuyLockTradeCellPrice() const;
    bool friendHasTrade() const;
    bool canGetTradeReward() const;
    // The data ids of the cells that the NPC has bought.
    std::vector<std::string> getNpcBuyState() const;
    bool isNpcBuy(int dataId) const;
    void updateNpcBuyState(int collectedDataId);

    // Orders. The train's getters give those of the farm on screen.
    void initOrderList(const Dictionary* list);
    void initCarList();  // the tutorial's two truck orders
    void initNpcList();  // the tutorial's NPC order
    void initTrainOrderList(const Dictionary* list);
    // Reads the train's orders, reward and start time from a reply about the farm on screen.
    void loadTrain(const Dictionary& data);
    Orders& getTrainOrderlist();
    const std::string& getTrainOrderReward() const;
    int getTrainOrderStart() const;
    void removeNeighborData();

    // Merchants
    void merchantsCallBack(QVNetResult* result);
    void onloadDataMerchants(const Dictionary* data);
    void onMerchantsRefreshTaks();
    // Counts one step of the task with that MissionId.
    void publicMerchants(int missionId);
    // Counts steps of the tasks that ask for that item.
    void countMerchantGoods(int itemId, int steps = 1);
    bool isTaskComplete(int missionId, int count, bool alreadyComplete) const;
    void doTaskMerchantsUI(int missionId, int count, bool alreadyComplete);
    // Steps taken on a friend's farm complete their tasks only back home.
    void completeTasksDoneAway();
    bool isBuffActive(int buff) const;

    // Activity data: none where the server sent none
    Dictionary* getLotteryData() const { return lotteryData; }
    void setLotteryData(Dictionary* data) { lotteryData = data; }
    Dictionary* getRainbowHorseData() const { return rainbowHorseData; }
    void setRainbowHorseData(Dictionary* data) { rainbowHorseData = data; }
    Dictionary* getChestData() const { return chestData; }
    void setChestData(Dictionary* data) { chestData = data; }
    Dictionary* getPeddlersData() const { return peddlersData; }
    void setPeddlersData(Dictionary* data) { peddlersData = data; }
    Dictionary* getGiftMsgList() const { return giftMsgList; }
    void setGiftMsgList(Dictionary* data) { giftMsgList = data; }
    Dictionary* gettreeRate() const { return treeRate; }
    void settreeRate(Dictionary* data) { treeRate = data; }
    Dictionary* getThanksLetterData() const { return thanksLetterData; }
    void setThanksLetterData(Dictionary* data) { thanksLetterData = data; }
    Dictionary* getGiftCardReward() const { return giftCardReward; }
    void setGiftCardReward(Dictionary* data) { giftCardReward = data; }
    Dictionary* getgodReward() const { return godReward; }
    void setgodReward(Dictionary* data) { godReward = data; }
    QVUserSignIn* getUserSigninData() const { return userSignin; }
    void setUserSigninData(QVUserSignIn* data) { userSignin = data; }

    // The account and its tutorials
    int isnew = 0;
    int paylevel = 0;
    std::string openparams;  // the activities that are switched on: "name:value,..."
    std::string guideInfo;   // the finished feature guides
    std::string guideInfo1;  // the newbie tutorial's steps: "message:count,..."
    int useGuide1 = 0;       // the newbie tutorial runs
    int workshopAnimalGuide = 0;
    int peddlerGuide = 0;
    int trainGuide = 0;
    int trainGuide2 = 0;

    // The package: item id to count
    RefPtr<Dictionary> cropPackage;
    RefPtr<Dictionary> materialPackage;
    RefPtr<Dictionary> ticketPackage;
    int checkPackage = 0;
    std::string seedMaterial;  // what the next upgrade of each storage takes: "item:count,..."
    std::string freightMaterial;
    std::vector<int> savedCropTotals;  // the totals at which the rewards now in flight set off
    std::vector<int> savedMaterialTotals;

    // The shop and paid offers
    RefPtr<Dictionary> shopItemLimit;
    RefPtr<Dictionary> saleItems;
    std::vector<std::string> unlockItems;
    std::vector<const QVDBBaseDefault*> newUnlockItems;
    std::vector<RechargePriceRow> rechargeCash;
    std::vector<RechargePriceRow> rechargeCoin;
    std::string rechargeValue;  // the first-recharge offer
    std::string rechargeRewardcount;
    std::string rechargeRewarditem;
    int rechargeStart = 0;  // when that offer ends
    RefPtr<Dictionary> payActivityData;
    RefPtr<Dictionary> firstBuyPackageActivity;
    int cnPayActivityOpen = 1;  // 0 while the offer can be bought
    RefPtr<Array> gfConf;       // the growth fund's rows: "index", "level", "itemId", "itemCount"
    std::string gfGet;          // the levels claimed
    int gfBuylv = 0;
    int gfClose = 0;

    // Achievements
    std::vector<RefPtr<QVUserAchievement>> achievements;
    std::vector<RefPtr<QVUserPicture>> pictures;
    int finishedAchievementId = 0;  // to be announced by the home, which clears it
    int finishedAchievementStep = 0;
    int lastFinishedAchievementId = 0;

    // Friends
    Players lifeFriends;
    Players gameFriends;
    Players gcFriends;
    Players fbFriends;
    Players needHelpFriends;
    Players followers;
    Players friendApplies;
    std::vector<RefPtr<Ref>> friendPlayers;  // the friend bar: players, perhaps after the text kFacebookBind
    RefPtr<Array> recommendFriends;          // rows of one or two dictionaries
    RefPtr<Dictionary> channelFriends;       // by uid
    int rawFbFriendsCount = -1;
    int fbFriendsCount = -1;
    int friendRewardCount = 0;
    int showFriendEnd = 0;  // until then the friend showFriendId is featured
    int showFriendId = 0;
    bool visitedFarmHasMine = false;

    // Orders
    Orders orders;  // the truck's
    Orders npcOrders;
    RefPtr<Dictionary> npcOrderlist;
    int npcOrderDoubleBuff = 0;
    int boardTouchCount = 0;
    Orders ownTrainOrders;
    std::string trainOrderReward;
    int trainOrderStart = 0;
    Orders neighbourTrainOrders;
    std::string neighbourTrainOrderReward;
    int neighbourTrainOrderStart = 0;

    // The market
    std::vector<TradeCell> ownTradeCells;
    std::vector<TradeCell> neighbourTradeCells;
    int fbTradeCellCount = 0;
    RefPtr<Dictionary> npcBuyState;
    int adCdStart = 0;  // when the last free advertisement was placed
    int pointTime = 0;  // advertisements bought and not used yet

    // Merchants
    std::vector<Merchant> merchants;
    std::vector<MerchantTask> merchantTasks;  // of the current merchant
    RefPtr<Dictionary> itemconfig;
    int currentMerchant = 0;
    int finishedMerchants = 0;
    int finishtimes = 0;
    bool merchantTaskDone = false;
    int buffid = -1;
    int buffExpireTime = 0;
    bool skipBuffOnce = false;  // the next order text is read without the buff

    // Activities
    RefPtr<Dictionary> lotteryData;
    RefPtr<Dictionary> rainbowHorseData;
    RefPtr<Dictionary> chestData;
    RefPtr<Dictionary> peddlersData;
    std::vector<std::string> expressPrice;
    RefPtr<Dictionary> giftMsgList;
    RefPtr<Dictionary> treeRate;
    RefPtr<Dictionary> thanksLetterData;
    RefPtr<Dictionary> giftCardReward;
    RefPtr<Dictionary> godReward;
    RefPtr<Dictionary> deReward;  // the fan page's reward
    RefPtr<QVUserSignIn> userSignin;
    RefPtr<Dictionary> signinImages;  // position: {"imageid"}
    bool signInReturnFlag = false;
    int newPetMarker = 0;
    int lastday = 0;  // the seven-day reward
    int today = 0;
    int sevenDayGet = 0;
    int feteNowDay = 0;  // worship
    int feteClickday = 0;
    int fetePoints = 0;
    std::string feteNeed;
    std::string feteTimes;
    std::string feteNextTime;

private:
    void loadChinaOffer(const Dictionary* offer);
    void requestActivities();
    void loadOffers(const Dictionary& data);
    void loadGrowthFund(const Dictionary& fund);
    void loadGifts(const Dictionary& data);
    void loadMarket(const Dictionary& data);
    void loadOrders(const Dictionary& data);
    void loadSignIn(const Dictionary& data);
    void loadCollections(const Dictionary& data);
    void loadShop(const Dictionary& data);
    void loadPackage(const Dictionary& package);
    void loadGamesOfChance(const Dictionary& data);
    static void _initRechargeData(std::vector<RechargePriceRow>& table, const Dictionary& rows);

    const Dictionary* partHolding(const Dictionary::Key& itemId) const;
    void _addPlayers(const Dictionary* entries, Players& list);
    void clearPlayerLists();
    void addChannelFriendPlayers();
    void moveFeaturedFriendUp();
    void appendTradeLocks();
    int boughtTradeCells() const;
};

// The session of the logged-in player. A relogin replaces it, so do not keep the pointer.
QVGameSession* gameSession();

}  // namespace Tolvane
