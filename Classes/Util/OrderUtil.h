#pragma once

#include "Model/ItemAmount.h"
#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetCommand;
class QVNetResult;
class QVUserOrder;

// The commands that truck, NPC and train orders share.
namespace OrderCommand {

inline constexpr char kFinish[] = "order/OrderFinish";
inline constexpr char kDelete[] = "order/OrderDelete";
inline constexpr char kGetReward[] = "order/OrderGetReward";
inline constexpr char kSpeedUp[] = "order/OrderSpeedUp";
inline constexpr char kAddNew[] = "order/OrderAddNew";
inline constexpr char kMark[] = "order/OrderMark";

}  // namespace OrderCommand

// An order's "order_type".
namespace OrderKind {

inline constexpr int kPlain = 1;
inline constexpr int kNpc = 2;  // also a truck order with a ticket
inline constexpr int kOre = 3;
inline constexpr int kTrain = 4;

}  // namespace OrderKind

// The data id of the visitor's order, which follows the truck's nine.
inline constexpr int kVisitorOrderId = 10;

// Reads the texts of orders, and completes the truck's.
class OrderUtil {
public:
    OrderUtil() = delete;

    // Any order
    // "coin:15,exp:20" as a dictionary, with what a merchant's buff doubles doubled.
    static Dictionary* getOneOrderOutput(std::string_view text);
    // All that a visitor asks for.
    static ItemAmount firstInputOf(const QVUserOrder& order);
    // With the order's "ordertype" and "itemindex".
    static QVNetCommand* commandFor(const char* name, const QVUserOrder& order);
    // Flies half of a doubled reward and gives the rest, which follows a moment later.
    static Dictionary* flyFirstHalf(QVIsoEntity& view, std::string_view key, int value);
    // Reports a step of the order features to the analytics.
    static void report(const char* label);

    // The truck's orders
    static bool isCoolOrder(const QVUserOrder* order);
    static bool isOrderReady(const QVUserOrder* order);
    // Whether they ask for more of the item, all together, than the player has.
    static bool lackedInCarOrder(std::string_view itemId);
    // Every input, each followed by a comma; with the count of ore orders it helps the server to vary new ones.
    static std::string order_input_all();
    static int ore_order_count();
    static QVNetCommand* addBoardSummary(QVNetCommand* command);
    // Puts the order of a reply into the slot; false when there is no such slot.
    static bool refillSlot(int dataId, const Dictionary& data);

    // Completing the selected one. With `useCash` 1 the player has already paid for what is missing.
    static AppStatic<RefPtr<QVUserOrder>> selectTab;
    static void doCompleteAction(Callback* onReply, int useCash);
    static void finishBack(QVNetResult* result);
    static void deleteNeedMaterial();
    static void doInputAnimation();
    // Makes its pay the truck's pending reward, after unloading an earlier one.
    static void giveReward();
    static void getOrderReward();
};

}  // namespace Tolvane
