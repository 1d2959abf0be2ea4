#pragma once

#include <deque>
#include <map>

#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVEntity;
class QVGameIsoStageLayer;
class QVGameUILayer;
class QVIsoEntity;
class QVNetCommand;
class QVNetResult;
class QVPlayer;
class QVViewport;
struct GridPoint;

// Drives the game's flow: logs in, switches between the own farm and a friend's, builds the farm's map views, ticks
// what is not on the map, and tells the server where things are placed.
class QVGameController : public Shared<QVGameController> {
public:
    QVGameController();
    ~QVGameController() override;
    bool init() override;

    // The game scene's parts; none before it is built
    QVGameIsoStageLayer* getIsoStage() const { return m_stage; }
    void setIsoStage(QVGameIsoStageLayer* stage);
    QVGameUILayer* getUILayer() const { return m_uiLayer; }
    void setUILayer(QVGameUILayer* layer);
    QVViewport* getMapViewport() const { return m_viewport; }
    void setMapViewport(QVViewport* viewport);
    // Starts to follow "MReloadGame", "MReloginGame" and "MUserShake".
    void registerForNotify();

    // Logging in. The loading scene drives the first login, the controller every later one.
    void doLoginNew(Callback* onSuccess, Callback* onFail);
    void doLoginSuccess(QVNetResult* result);
    void parseLoginSuccessData(const Dictionary* login);
    // Reads the reply to the first login into the model: the account, the player, the session and the farm, which the
    // game scene then puts on the map. Gives the step to report when the reply lacks a part, or none.
    const char* readFirstLogin(const Dictionary& reply);
    // The fallback is only for no dictionary at all; a missing key is 0.
    static int getFlagValue(const Dictionary* login, std::string_view key, int fallback);
    void doLoadGame(Callback* onSuccess, Callback* onFail);
    void doLoadGameSuccess(QVNetResult* result);
    void parseLoadGameSuccessData(const Dictionary* data);
    // Forgets the account and logs in from scratch, again and again until the server accepts.
    void relogin(bool showLoading);
    void reloginSchedule(float) { relogin(false); }
    void accountLogin() { _clearCurData(); }
    void onSendToken();
    bool getIsFirstLoading() const { return m_isFirstLoading; }
    void setIsFirstLoading(bool first) { m_isFirstLoading = first; }

    // Switching farms. The flags of loadWorld() and goHome() have no effect.
    void loadWorld(bool = false, bool = false);
    void goHome(bool = false, bool = false) { loadWorld(); }
    void doLoadWorld(Callback* onSuccess, Callback* onFail);
    void goHomeBack(QVNetResult* result);
    void reloginGoHomeBack(QVNetResult* result);
    void visitNeighbor(int friendGameUid, const std::string& friendUid, bool openTradeOnArrival);
    bool isVisitFriendHome() const { return m_neighbor != nullptr; }
    QVPlayer* getNeighbor() const { return m_neighbor; }
    // Whether this is the farm on screen, the own one or the one visited; no visit is offered to it.
    bool isFarmOnScreen(const QVPlayer& player) const;
    // Neither the own farm nor the one on screen.
    bool canVisit(int gameUid) const;
    void setNeighbor(QVPlayer* neighbor);
    // True while a friend's farm is being fetched; the game scene does not tick meanwhile.
    bool isLoadingWorld() const { return m_isLoadingWorld; }

    // Dialogs
    void showLoadingScreen();
    void showServerErrorPopup(const std::string& info, Callback* onOk, Callback* onCancel, const std::string& okText,
                              const std::string& cancelText, std::string_view type, Callback* onClose);
    // Offers the newer version that the server has announced, if there is one.
    void updateVersion();
    // Opens the page of the required version, and quits.
    void versionUpdateCallback();
    // Compares part by part, so that "1.9" is below "1.10".
    static bool isVersionBelow(std::string_view version, std::string_view other);

    // Building a farm
    void addPlayerMapObjects(QVPlayer* owner);
    void addPlayerGarbage(QVPlayer* owner);
    void addPlayerActivityGarbage(QVPlayer* owner);
    void addUnmoveableBuilding();
    void addToIsoStageLayer(QVIsoEntity* view, int tag, bool resort);
    bool _noShowRainbowHorse() const;
    Dictionary* getWishWellDic() const { return m_wishWellConfig; }
    void setWishWellDic(Dictionary* config) { m_wishWellConfig = config; }

    // Placing things on the own farm
    // Pays for what was dropped from the shop, or takes it out of storage, and puts it on the map.
    void doBuyIsoEntity(QVIsoEntity* view);
    // Only pays; the animal's house sends the command.
    void doBuyAnimal(int itemId, QVIsoEntity* view = nullptr);
    // Whether the view may stand at the cell: within the bounds, and over nothing else.
    bool canMoveCheck(Node* layer, QVIsoEntity* view, const GridPoint& cell) const;
    bool moveCheck(QVIsoEntity* view, const GridPoint& cell) const;
    bool moveCheckOver(Node* layer, QVIsoEntity* view, const GridPoint& cell) const;
    void doMoved(Node* layer, QVIsoEntity* view);
    void doMoveCmd(QVIsoEntity* view);
    void doRotateCmd(QVIsoEntity* view);

    // Ticks. A queue holds its objects, one a name.
    void addGameTickQueue(std::string_view name, Ref* popup) { m_gameTickQueue.set(name, popup); }
    void removeGameTickQueue(std::string_view name) { m_gameTickQueue.remove(name); }
    bool isInGameTickQueue(std::string_view name) const { return m_gameTickQueue.contains(name); }
    void addEnterFrameQueue(std::string_view name, Ref* dialog) { m_enterFrameQueue.set(name, dialog); }
    void removeEnterFrameQueue(std::string_view name) { m_enterFrameQueue.remove(name); }
    void doOnGameTick();
    void doOnEnterFrame();

    // Background and foreground
    void runEnterBackGround();
    void runEnterForeGround();
    std::int64_t getRunInBkTimeStamp() const { return m_backgroundTime; }
    void setRunInBkTimeStamp(std::int64_t deviceTime) { m_backgroundTime = deviceTime; }
    bool getIsInForeGround() const { return m_isInForeground; }
    void setIsInForeGround(bool inForeground) { m_isInForeground = inForeground; }
    // Asked once for each reply with a server time: true for the first two, and for the first after the background.
    bool takeClockSync();

    // Friends
    void doLoadFriendData(bool force);  // posts "MFriendListLoaded"
    void doLoadRecommendFriendData();   // posts "MRecommendFriendListLoaded"
    void onLoadFriendListSuccess(QVNetResult* result);
    void onLoadRecommendFriendListSuccess(QVNetResult* result);
    bool getIsFriendListLoaded() const { return m_isFriendListLoaded; }
    bool getIsRecommendFriendListLoaded() const { return m_isRecommendListLoaded; }
    // Binds the Facebook account of a QVFacebookRequestResult and reports its friends.
    void sendBindAndFriendCommand(Ref* facebookResult, Callback* onBound);

    // Mail and news
    // Keeps a zoo house's messages under its data id. A house told again keeps its place among the others.
    void setMessage(int key, std::string text);
    Array* getMessage() const;
    Dictionary* getthiefmessage() const { return m_thiefMessage; }
    void setthiefmessage(Dictionary* message) { m_thiefMessage = message; }
    void parseNewspaperListData(const Dictionary* data);
    void readNewspaperList(QVNetResult* result);
    bool _hasGiftBox() const;
    bool _isShowGiftBox() const;

    // Statistics; nobody waits for an answer. The formats are those of fmt.
    void statLog(const std::string& record);
    template <class... Args>
    void statLogInfo(fmt::format_string<Args...> format, Args&&... args) {
        statLog(formatRecord(format, fmt::make_format_args(args...)));
    }
    // Sent only when the settings say "openStats".
    template <class... Args>
    void statAction(fmt::format_string<Args...> format, Args&&... args) {
        sendAction(formatRecord(format, fmt::make_format_args(args...)));
    }
    void sendURLRequest(const std::string& url, const std::string& body = "");

    std::string updateUrl;            // of a "badversion" login reply
    int farmlandCompensate = 0;       // cash; the dialog that pays it clears it
    bool marketNeedsRefresh = false;  // the market building sees this on its next tick, and clears it

private:
    void closeLoadingScreen();

    // QVGameControllerLogin.cpp
    static void sendResendable(QVNetCommand* command, Callback* onSuccess, Callback* onFail);
    void applyServerSwitches(const Dictionary* login);
    void greetFirstWorld(const Dictionary& data);
    void forgetAccount();
    void onReloginNewSuccess(QVNetResult* result);
    void onReloginNewFail(QVNetResult* result);
    void demandUpdate(const std::string& url);
    void abandonRelogin(const char* reason);
    void onReloginGameNotified();
    void onReloadGameNotified();

    // QVGameControllerWorld.cpp
    void doLoadWorldSuccess(QVNetResult* result);
    void _visitNeighborCB(QVNetResult* result);
    void _visitNeighborFailedCB(QVNetResult* result);
    Callback* forFarmAsked(int request, void (QVGameController::*answer)(QVNetResult*));
    void arriveAtBushForTutorial();
    void leaveFarm(bool showLoading);
    void _clearCurData();
    void _stopManagers();

    // QVGameControllerFarm.cpp
    void resumeBushTutorial();
    void addEntityViews(QVPlayer* owner);
    QVIsoEntity* createViewFor(QVEntity* record);
    void addToLayerOf(QVIsoEntity* view, int tag, bool resort);
    bool isFixedBuildingShown(int itemId) const;
    void addLockedBuildings();
    void startManagers();
    void _doLoadUserData();
    void _doLoadUserDataSucc(QVNetResult* result);

    // QVGameControllerPlacing.cpp
    void placeStoredField(QVIsoEntity* dropped);
    void placeAndReport(QVIsoEntity* view, int dataId, bool isNew, int coinPrice);
    void _netCB1(QVNetResult* result);

    // QVGameControllerTicks.cpp
    void onGameTickSound();
    void shakeChest();

    // QVGameControllerStatistics.cpp
    static std::string formatRecord(fmt::string_view format, fmt::format_args args);
    void sendAction(const std::string& action);

    WeakPtr<QVGameIsoStageLayer> m_stage;
    WeakPtr<QVGameUILayer> m_uiLayer;
    WeakPtr<QVViewport> m_viewport;

    bool m_isFirstLoading = true;
    bool m_isLoadingWorld = false;
    int m_farmsAsked = 0;  // by a login again, the way home or a visit; only the last one's answer is taken
    RefPtr<QVPlayer> m_neighbor;
    int m_visitStartTime = 0;
    bool m_openTradeOnArrival = false;
    RefPtr<Dictionary> m_wishWellConfig;

    bool m_isFriendListLoaded = false;
    bool m_isRecommendListLoaded = false;
    std::vector<std::pair<int, std::string>> m_friendMessages;  // by house, in the order they were first told
    RefPtr<Dictionary> m_thiefMessage;

    std::deque<RefPtr<QVIsoEntity>> m_pendingPurchases;  // waiting for their ids, oldest first
    int m_lastBoughtItemId = 0;
    std::string m_lastBoughtType;

    Dictionary m_gameTickQueue;
    Dictionary m_enterFrameQueue;
    int m_ticksUntilBirdSong = 0;
    bool m_shakenOnce = false;

    bool m_needsFirstClockSync = true;
    bool m_isInForeground = true;  // until a reply has set the clock
    std::int64_t m_backgroundTime = 0;

    int m_statRequestNumber = 0;
};

}  // namespace Tolvane
