/*
 * Holds both tutorials as tables of rows that ScriptRunner works through from the top. A row gives
 * an action, as verb and argument around a colon, the message that finishes it, how often that
 * must come, and how many rows around it belong to it. Rows made by automatic() or pause() count
 * themselves as they are performed; the others, apart from panMap, stay current and are performed
 * again in every frame until their message has come. Many groups set up a bubble, a highlight or a
 * limit on clicks, wait for the player, and then undo these in rows of their own.
 */
#include "Tutorial/TutorialScript.h"

namespace Tolvane {
namespace {

using Reach = TutorialStep::Reach;

// Such a row is performed and counted in the same frame, so it never waits for the player; the
// next row comes in a later frame, because stateCheckHandler() performs one row at a time. The
// optional name goes in as the row's message and makes the row a landmark for
// getToturialIndexByName() and finishUpTo(): "trainGuide" finds row 4 of the feature guides. A
// name must not repeat another row's message, since the search stops at the first match.
constexpr TutorialStep automatic(std::string_view action, std::string_view name = {}) {
    return {.action = action, .message = name, .isAutomatic = true};
}

// The wait comes from the count alone: the row is performed once a frame and gains one each time,
// so pause(12) lasts 12 frames, which is 0.2 seconds at 60 frames a second and 0.4 at 30. When a
// relation finishes the rows before a step, a pause that has not begun is skipped whole, but one
// under way runs to its end, because finishStep() touches only a count of 0. If the chicken house
// is bought 3 frames into the pause(8) of step 23, the other 5 frames still pass before step 30
// comes.
constexpr TutorialStep pause(int frames) {
    return {.action = "waitTime:none", .count = frames, .isAutomatic = true};
}

// Step numbers go out to the analytics and relations count rows, so rows cannot simply be put in or left out.
constexpr TutorialStep kNewbieSteps[] = {
    // 0: the welcome and the first harvest
    {"showIntroTip:introTip_bgIntro", "closeIntroTip:introTip_bgIntro"},
    automatic("showNpc:mainHouse"),
    automatic("showNpc:farmland"),
    {"panMap:220001"},
    pause(12),
    {"showAniDlg:TutorialHarvest,title_farmHarv", "closeAniDlg:TutorialHarvest"},
    automatic("showNpcTip:npcTip_harvestIntro"),
    automatic("setTwink:ClickTips,220001_harvest"),
    {"showArrow:220001,2", "FarmlandHarvest320001", 6, Reach{4, 3}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    {"justWait:null", "levelLayerClose2"},

    // 12: sowing
    pause(12),
    {"showAniDlg:TutorialFarmPlant,title_farmPla", "closeAniDlg:TutorialFarmPlant"},
    automatic("showNpcTip:npcTip_plantIntro"),
    automatic("setTwink:ClickTips,320001"),
    {"showArrow:220001,4", "FarmlandPlant320001", 6, Reach{14, 6}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    pause(12),
    {"showAniDlg:Tutorial_FarmSchematic,title_farmSche", "closeAniDlg:Tutorial_FarmSchematic"},
    pause(10),

    // 22: the chicken house and three chickens
    {"showIntroTip:introTip_nextAnimal", "closeIntroTip:introTip_nextAnimal"},
    pause(8),
    {"panMap:chickHouseGuide"},
    {"showAniDlg:TutorialBuyChickhouse,title_buyChickHouse", "closeAniDlg:TutorialBuyChickhouse"},
    automatic("showNpcTip:npcTip_buyChickHouse"),
    automatic("setClickCancle:Gui,ShopBtn"),
    automatic("setTwink:ShopUI,220007,0"),
    {"justWait:null", "Buy220007", 1, Reach{6, 3}},
    automatic("setTwink:ShopUI,0"),
    automatic("setClickCancle:Gui,0"),
    automatic("showNpcTip:hide"),
    automatic("showNpc:220007"),
    {"panMap:220007"},
    pause(8),
    {"showAniDlg:TutorialBuyChick,title_buyChick", "closeAniDlg:TutorialBuyChick"},
    automatic("showNpcTip:npcTip_buyChick"),
    automatic("setClickCancle:Gui,ShopBtn"),
    automatic("setTwink:ShopUI,10002,1"),
    {"showArrow:220007,0", "Buy10002", 3, Reach{5, 4}},
    automatic("closePopup:All"),
    automatic("setClickCancle:Gui,0"),
    automatic("showNpcTip:hide"),
    pause(12),

    // 45: feeding them, speeding them up and collecting the eggs
    {"showAniDlg:TutorialChickFeed,title_feedChick", "closeAniDlg:TutorialChickFeed"},
    automatic("showNpcTip:npcTip_feedChick"),
    automatic("setTwink:ClickTips,333006"),
    {"showArrow:220007,0", "Feed10002", 3, Reach{3, 3}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    pause(10),
    automatic("showNpcTip:npcTip_speedChick1"),
    automatic("clickIsoEntity:220007,1"),
    automatic("setTwink:ClickTips,SpeedBtn"),
    {"showArrow:220007,0", "Speed10002", 3, Reach{3, 3}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    pause(10),
    {"showAniDlg:TutorialHarvestChick,title_harvestChick", "closeAniDlg:TutorialHarvestChick"},
    automatic("showNpcTip:npcTip_harvestChick"),
    automatic("setTwink:ClickTips,210001_harvest"),
    {"showArrow:220007,0", "Harvest10002", 3, Reach{29, 4}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    {"justWait:null", "levelLayerClose3"},
    pause(30),

    // 67: the bakery and its bread
    automatic("showNpc:bakery"),
    {"panMap:bakeryGuide"},
    {"showIntroTip:introTip_buyBakery", "closeIntroTip:introTip_buyBakery"},
    automatic("showNpcTip:npcTip_buyBakery"),
    automatic("setClickCancle:Gui,ShopBtn"),
    automatic("setTwink:ShopUI,230013,2"),
    {"justWait:null", "Buy230013", 1, Reach{6, 4}},
    automatic("setTwink:ShopUI,0"),
    automatic("setClickCancle:Gui,0"),
    automatic("showNpcTip:hide"),
    pause(10),
    automatic("showNpc:230013"),
    {"panMap:230013"},
    pause(15),
    automatic("clickIsoEntity:230013,none"),
    automatic("setTwink:ProgressBar,SpeedBtn"),
    automatic("showNpcTip:npcTip_speedBakery"),
    {"justWait:null", "completed230013", 1, Reach{3, 2}},
    automatic("showNpcTip:hide"),
    automatic("setTwink:ProgressBar,-1"),
    {"showArrow:230013,1", "WorkshopBuild230013", 1, Reach{6, 1}},
    pause(48),
    {"showAniDlg:TutorialWorkshopAdd,title_proBread", "closeAniDlg:TutorialWorkshopAdd"},
    automatic("showNpcTip:npcTip_toastBread"),
    automatic("setTwink:ClickTips,334005"),
    {"showArrow:230013,4", "Produce334005", 1, Reach{14, 9}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    automatic("showNpcTip:npcTip_speedBread"),
    automatic("clickIsoEntity:230013,none"),
    automatic("setTwink:ClickTips,SpeedBtn"),
    {"justWait:null", "completed334005", 1, Reach{31, 3}},
    automatic("setTwink:ClickTips,0"),
    automatic("showNpcTip:hide"),
    pause(40),

    // 102: the feed mill
    automatic("showNpc:feedMill"),
    {"panMap:feedMillGuide"},
    {"showIntroTip:introTip_buyFeedMill", "closeIntroTip:introTip_buyFeedMill"},
    automatic("showNpcTip:npcTip_buyFeedMill"),
    automatic("setClickCancle:Gui,ShopBtn"),
    automatic("setTwink:ShopUI,230012,2"),
    {"justWait:null", "Buy230012", 1, Reach{6, 4}},
    automatic("setTwink:ShopUI,0"),
    automatic("setClickCancle:Gui,0"),
    automatic("showNpcTip:hide"),
    pause(10),
    {"showIntroTip:npcTip_waitLevel4", "closeIntroTip:npcTip_waitLevel4"},
    // The mill is to be tapped once it is wrapped up, and it may by then be out of sight: the arrow shows it.
    {"showArrow:230012,1", "levelLayerClose4", 1, Reach{1, 0}},
    pause(24),

    // 116: the truck and two orders
    {"justWait:null", "TruckCome", 1, Reach{3, 0}},
    automatic("showNpc:200003"),
    {"panMap:200003"},
    pause(12),
    {"showIntroTip:introTip_truckCome", "closeIntroTip:introTip_truckCome"},
    automatic("showNpcTip:npcTip_firstOrder"),
    {"showArrow:200003,0", "FirstOrderFinished", 1, Reach{3, 2}},
    automatic("showNpcTip:hide"),
    pause(24),
    {"showIntroTip:introTip_truckSoonBack", "closeIntroTip:introTip_truckSoonBack"},
    automatic("showNpcTip:npcTip_truckBackGetReward"),
    {"justWait:null", "TruckBack", 1, Reach{2, 0}},
    pause(12),
    {"showArrow:OrderTruck,none", "OrderTruckGetReward", 1, Reach{10, 1}},
    automatic("showNpcTip:hide"),
    pause(30),
    {"showIntroTip:introTip_secondOrder", "closeIntroTip:introTip_secondOrder"},
    {"showArrow:200003,0", "SecondOrderFinished", 1, Reach{20, 2}},
    pause(24),
    {"showIntroTip:introTip_continue", "closeIntroTip:introTip_continue"},

    // 136: Bush drops by
    automatic("showNpc:mainHouse"),
    automatic("showNpcTip:npcTip_whoIsHim"),
    {"showBush:Come", "BushCome", 1, Reach{1, 1}},
    {"panMap:Bush"},
    {"showArrow:Bush,none", "BushIsClicked", 1, Reach{4, 4}},
    automatic("showNpcTip:hide"),
    automatic("showBush:Exit"),
    {"showIntroTip:npcTip_neighber,Bush", "closeIntroTip:npcTip_neighber"},

    // 144: the visit to his farm
    pause(6),
    {"showIntroTip:introTip_goFriendHome", "closeIntroTip:introTip_goFriendHome"},
    automatic("showNpc:goFriHomeTip"),
    {"panMap:goFriHomeTip"},
    automatic("showNpcTip:npcTip_clickFriBtn"),
    automatic("setClickCancle:Gui,FriendBtn"),
    automatic("setClickCancle:FriendBtn,Bush"),
    {"justWait:null", "enterBushHome", 1, Reach{15, 3}},
    automatic("setClickCancle:FriendBtn,0"),
    automatic("setClickCancle:Gui,0"),
    automatic("showNpcTip:hide"),
    automatic("finishPreview:All", "InBushHome"),
    {"showIntroTip:introTip_welcome,Bush", "closeIntroTip:introTip_welcome"},
    automatic("showNpc:friendTradeShop"),
    {"panMap:friendTradeShop"},
    automatic("showNpcTip:npcTip_clickTradeShop"),
    automatic("setClickCancle:TradeShop,EMark"),
    {"justWait:null", "closeTradeShop", 1, Reach{25, 10}},
    automatic("setClickCancle:TradeShop,0"),
    automatic("showNpcTip:hide"),
    {"showIntroTip:introTip_welcomeComeAgain,Bush", "closeIntroTip:introTip_welcomeComeAgain"},
    automatic("showNpcTip:npcTip_goHome"),
    automatic("setClickCancle:Gui,GoHomeBtn"),
    {"justWait:null", "GoHome", 1, Reach{31, 4}},
    automatic("setClickCancle:Gui,0"),
    automatic("showNpcTip:hide"),
    automatic("finishPreview:All", "InOwnHome"),

    // 171: the farewell
    {"showIntroTip:introTip_invistFriend", "closeIntroTip:introTip_invistFriend"},
    automatic("showNpc:Exit", "npcExit"),

    // 173: the peddler's guide, started by itself at level 14
    automatic("finishPreview:All", "donkeyGuide"),
    {"panMap:donkey"},
    automatic("setClickCancle:donkey,1"),
    {"showArrow:donkey,none", "clickDonkey"},
    automatic("setClickCancle:donkey,0"),
    {"showIntroTip:tutorial_donkeyGuideTip", "closeIntroTip:tutorial_donkeyGuideTip"},
    {"justWait:null", "donkeyUiClosed", 1, Reach{6, 0}},
};

// Three guides stand here one after the other, each opening with a row named after its header in
// QVTutorialManager's table. A start finishes the rows up to and including that header, so the
// guides begin at steps 1, 5 and 14. The last row of each carries the message that the same table
// lists as lastMessage; if the two texts differ, the run does not stop there but goes on into the
// next guide. No row has a relation, so a message that comes early finishes its own row only, and
// the rows before it are still played.
constexpr TutorialStep kFeatureGuideSteps[] = {
    // 0: a pest on a field
    automatic("finishPreview:All", "workshopAnimalGuide"),
    {"justWait:null", "HamsterAppear"},
    {"ShowAni:Tutorial_Click,farmlandAnimal", "closeAni:Tutorial_Click"},
    {"justWait:null", "farmlandAnimalClicked"},

    // 4: the wrecked train
    automatic("finishPreview:All", "trainGuide"),
    pause(40),
    {"panMap:200007"},
    pause(60),
    {"moveNpc:Girl,movetotrain", "moveNpc:movetotrain"},
    {"showNpcTip:trainGuideFix", "closeNpcTip:trainGuideFix"},
    automatic("setClickCancle:train,1"),
    {"showArrow:train,none", "clickTrain1"},
    {"moveNpc:Girl,exitScence3", "moveNpc:exitScence3finished"},

    // 13: train orders and their ranking
    automatic("finishPreview:All", "trainGuide2"),
    {"panMap:200007"},
    {"moveNpc:Girl,movetotrainScore", "moveNpc:movetotrainScore"},
    {"showNpcTip:trainGuideOrder", "closeNpcTip:trainGuideOrder"},
    automatic("setClickCancle:train,2"),
    {"showArrow:train,none", "clickTrain2"},
    {"showNpcTip:trainGuideScore", "closeNpcTip:trainGuideScore"},
    automatic("setClickCancle:train,3"),
    {"showArrow:200008,none", "clickTrain3"},
    {"moveNpc:Girl,exitScence4", "moveNpc:exitScence4finished"},
};

}  // namespace

// The relations let a player run ahead. Step 8 wants six "FarmlandHarvest320001" messages and
// reaches 4 rows back: if the sixth comes while step 7 is unfinished, steps 4 to 7, the pause, the
// dialog, the bubble and the highlight, are finished unseen. The rows after step 8 are still
// performed, so whatever was already up is taken down. A reach must end within its own group:
// "donkeyUiClosed" at step 179 reaches 6 rows back, to the group's header at 173 and no farther.
// After adding or removing a row inside a group, count its reaches again.
TutorialScript newbieScript() {
    return kNewbieSteps;
}

// Its numbers start at 0 again and mean something only together with this table: step 8 is the
// girl's walk to the train here, but the first harvest in newbieScript(). The same verb can differ
// as well. "showNpcTip" is bound to another action in QVTAManager than in QVTANewManager, and its
// rows here wait for a "closeNpcTip" message, while those of the newbie tutorial count themselves.
TutorialScript featureGuideScript() {
    return kFeatureGuideSteps;
}

}  // namespace Tolvane
