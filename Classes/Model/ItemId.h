#pragma once

// The ids and kinds of static records that the game's rules name.
namespace Tolvane {

// The game uid of Bush, the built-in neighbour.
inline constexpr int kNpcGameUid = 3006;

namespace ItemId {

// Account values, as rewards and prices list them.
inline constexpr int kCash = 100020;
inline constexpr int kCoin = 100021;
inline constexpr int kExp = 100022;
inline constexpr int kTrainScore = 100029;
inline constexpr int kVisitEnergy = 100034;
inline constexpr int kEnergyPack = 100035;  // three points of visit energy, whatever the count
inline constexpr int kGiftCard = 100036;
inline constexpr int kCharm = 100037;
inline constexpr int kSun = 100038;  // what merchants pay with

// Tickets and prizes.
inline constexpr int kServerPrize = 100023;  // shown when won, but credited by the server alone
inline constexpr int kLotteryTicket = 100024;
inline constexpr int kBlueTicket = 100026;
inline constexpr int kPinkTicket = 100027;
inline constexpr int kGoldTicket = 100028;
inline constexpr int kGreenTicket = 100030;

// Goods.
inline constexpr int kEgg = 100003;
inline constexpr int kSeedStorageMaterials[] = {100004, 100005, 100006};
inline constexpr int kMaterialStorageMaterials[] = {100007, 100008, 100009};
inline constexpr int kTreeTools[] = {100010, 100011};
inline constexpr int kExpansionMaterials[] = {100031, 100032, 100033};
inline constexpr int kWheat = 320001;
inline constexpr int kChickenFeed = 333006;
inline constexpr int kBread = 334005;
inline constexpr int kMonkeyNet = 350001;
inline constexpr int kNothing = 350011;  // a blank on a wheel or an order card

// Animals.
inline constexpr int kChicken = 10002;
inline constexpr int kFirstZooAnimal = 10010;
inline constexpr int kLastZooAnimal = 10047;
inline constexpr int kPetPig = 10022;
inline constexpr int kHerdingDog = 10033;
inline constexpr int kCircusAnimal = 10034;
inline constexpr int kRainbowHorse = 10045;
inline constexpr int kAnimalPropertyBase = 90000;  // plus the animal's nature, 1 to 5
inline constexpr int kDefaultAnimalProperty = 90001;

// Fixed buildings.
inline constexpr int kChest = 110001;
inline constexpr int kMarket = 200001;
inline constexpr int kHome = 200002;
inline constexpr int kOrderBoard = 200003;
inline constexpr int kNewspaper = 200004;
inline constexpr int kPeddlerBox = 200005;
inline constexpr int kLottery = 200006;
inline constexpr int kStation = 200007;
inline constexpr int kTrainRanking = 200008;
inline constexpr int kOrderTruck = 200009;
inline constexpr int kGiftBuilding = 200010;
inline constexpr int kSignInBox = 200011;
inline constexpr int kMailBox = 200012;
inline constexpr int kActivityBuilding = 200014;
inline constexpr int kShareBuilding = 200015;
inline constexpr int kWorshipBuilding = 200016;
inline constexpr int kMysteryBox = 200020;
inline constexpr int kRainbowHorseBuilding = 200021;

// What the player places.
inline constexpr int kSpecialTrees[] = {210008, 210009, 210010};
inline constexpr int kSpecialForests[] = {210012, 210013, 210014};
inline constexpr int kField = 220001;
inline constexpr int kChickenHouse = 220007;
inline constexpr int kDogHouse = 220010;
inline constexpr int kCatHouse = 220011;
inline constexpr int kZooHouse = 220051;
inline constexpr int kSeedStorage = 230001;
inline constexpr int kMaterialStorage = 230002;
inline constexpr int kFeedMill = 230012;
inline constexpr int kBakery = 230013;
inline constexpr int kMine = 230025;
inline constexpr int kSharedStarWorkshops[] = {kFeedMill, 230033};  // all of one kind on a farm share their stars
inline constexpr int kTrain = 230037;
inline constexpr int kWishWell = 240004;

// Whether the id is in one of the lists above.
template <int kCount>
constexpr bool isAmong(int id, const int (&ids)[kCount]) {
    for (int candidate : ids) {
        if (candidate == id) return true;
    }
    return false;
}

}  // namespace ItemId

// The merchants' tasks that count an action rather than goods.
namespace MissionId {

inline constexpr int kSpinLottery = 800002;
inline constexpr int kOpenChest = 800003;
inline constexpr int kVisitFriend = 810001;
inline constexpr int kMarketTrade = 810002;
inline constexpr int kStealFromFriend = 810003;
inline constexpr int kMateAtFriend = 810004;
inline constexpr int kReviveFriendTree = 810005;
inline constexpr int kTruckOrder = 820001;
inline constexpr int kNpcOrder = 820002;
inline constexpr int kTrainOrder = 820003;
inline constexpr int kFellTree = 830001;

}  // namespace MissionId

// The "type" of a static record.
namespace ItemType {

inline constexpr char kCrop[] = "crop";
inline constexpr char kMachine[] = "machine";
inline constexpr char kTicket[] = "ticket";

inline constexpr char kFarmland[] = "farmland";
inline constexpr char kFruit[] = "fruit";
inline constexpr char kPasture[] = "pasture";
inline constexpr char kPetHouse[] = "pethouse";
inline constexpr char kZoo[] = "zoo";
inline constexpr char kWorkshop[] = "workshop";
inline constexpr char kWishWell[] = "wishWell";
inline constexpr char kDecoration[] = "decoration";
inline constexpr char kGovernment[] = "government";

inline constexpr char kGarbage[] = "garbage";
inline constexpr char kBadWorkshop[] = "bad_workshop";
inline constexpr char kLockedSpace[] = "LockedSpace";
inline constexpr char kActivityGarbage[] = "ActivityGarbage";

}  // namespace ItemType

}  // namespace Tolvane
