/*
 * Opens a dialog from a line of text such as "trainScorePopup,model". The number of fields picks
 * one of the tables, and the first field is then looked up in it by name. Each table pairs names
 * with plain functions, most of which just open the shared dialog, while a few first find a
 * building or choose a storage. Entries with tabs go through showTabUIPop() instead, which knows
 * the shop alone.
 */
#include "Test/QVTestUIClickManager.h"

#include <span>

#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "View/Dlg/Achievement/AchievementLayer.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/Circus/QVCircusLayer.h"
#include "View/Dlg/Facebook/FBShareActivityLayer.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/QVAddFriendLayer.h"
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"
#include "View/Dlg/Lottery/LoginEveLayer2.h"
#include "View/Dlg/MerchantsNpc/QVMerchantsUI.h"
#include "View/Dlg/NewAnimal/NewAniLayer.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/Notice/QVCharmIntroPop.h"
#include "View/Dlg/Offers/CashDiscountUI.h"
#include "View/Dlg/Offers/QVBuyGiftBagLayer.h"
#include "View/Dlg/Offers/QVEnergyBuyLayer.h"
#include "View/Dlg/Offers/QVFirstChargeUI.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Storage/QVTicketLayer.h"
#include "View/Dlg/Storage/StorageLayer.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterLayer.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Dlg/TrainScore/TrainScoreUI.h"
#include "View/Dlg/WishWell/WishWellVowPopup.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/QVIsoWishingWell.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

// A plain function pointer keeps the tables constexpr; lambdas fit in as long as they capture
// nothing.
struct Opener {
    std::string_view name;
    void (*open)();
};

// Drops whatever the dialog's own open() returns, so that dialogs with different signatures share
// one pointer type.
template <class Dialog>
void open() {
    Dialog::shared()->open();
}

// The dialog is about its well, and cannot do without one.
void openWishingWell() {
    const auto views = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kWishWell);
    // Without a well on the stage, or with a view of another class in front, the pointer is null
    // and no dialog opens.
    auto* well = views.empty() ? nullptr : dynamic_cast<QVIsoWishingWell*>(views.front());
    if (well) WishWellVowPopup::shared()->setBuild(well)->open();
}

void openNewspaper() {
    // The newspaper is opened through its building; when there is none of this class, nothing
    // happens.
    if (auto* stand = dynamic_cast<QVIsoUnmoveable*>(Newspaper::shared()->getbuilding())) stand->_openMailbox();
}

constexpr Opener kBars[] = {{"shopBtn", open<ShopUI>}, {"friendBtn", open<FriendLayer>}};
// Names must match to the letter, including case. "materialBtn" and "storageBtn" open the same
// shared StorageLayer, so each chooses its storage before opening it.
constexpr Opener kDialogs[] = {
    {"achievementPopup", open<AchievementLayer>},
    {"addCoinBtn", RechargeLayer::showCoin},
    {"addFriendBtn", open<QVAddFriendLayer>},
    {"addPointBtn", RechargeLayer::showCash},
    {"aniBookLayer", open<QVAnimalBookLayer>},
    {"buyGiftBagLayer", open<QVBuyGiftBagLayer>},
    {"cashDiscountBtn", open<CashDiscountUI>},
    {"charmIntroBtn", open<QVCharmIntroPop>},
    {"circusLayer", open<QVCircusLayer>},
    {"energyBuyBtn", open<QVEnergyBuyLayer>},
    {"fbShareActivityPopup", open<FBShareActivityLayer>},
    {"firstChargeBtn", open<QVFirstChargeUI>},
    {"freeGiftBoxPopup", open<QVFreeGiftBoxLayer>},
    {"globalActivityPopup", open<GlobalActivityLayer>},
    {"loginEvePopup", open<LoginEveLayer2>},
    {"materialBtn", [] { StorageLayer::shared()->setMaterialStorage()->setNormalLayer()->open(); }},
    {"MerchantsUI", open<QVMerchantsUI>},
    {"newAniHouseBtn", NewAniLayer::openForHouseOnMap},
    {"orderCarPopup", open<OrderCarLayer>},
    {"settingBtn", open<QVSettingLayer>},
    {"storageBtn", [] { StorageLayer::shared()->setSeedStorage()->setNormalLayer()->open(); }},
    {"thanksLetterPopup", open<QVThanksLetterLayer>},
    {"ticketBtn", open<QVTicketLayer>},
    {"tradePopup", open<TradePopup>},
    {"trainScorePopup", open<TrainScoreUI>},
    {"wishWellVowPopup", openWishingWell},
};
// For entries of three fields. "shopBtn,common,6" has three as well, so showUIPop() would search
// here and not find it.
constexpr Opener kBooks[] = {{"newspaperPopup", openNewspaper}};

// By the number of an entry's fields.
constexpr std::span<const Opener> kOpeners[] = {{}, kBars, kDialogs, kBooks};

}  // namespace

void QVTestUIClickManager::showUIPop(std::string_view entry) {
    const std::vector<std::string> fields = splitText(entry, ',');
    // Four fields or more would index past the tables. With no fields the table is empty, so
    // fields[0] is not read.
    if (fields.size() >= std::size(kOpeners)) return;
    for (const Opener& opener : kOpeners[fields.size()]) {
        if (opener.name == fields[0]) opener.open();
    }
}

void QVTestUIClickManager::showTabUIPop(std::string_view entry, int tab) {
    // The comma keeps out the bare "shopBtn", which belongs to showUIPop(). For
    // "shopBtn,common,6", tab 5 is the last to pass.
    if (!entry.starts_with("shopBtn,") || tab >= tabCountOf(entry)) return;
    ShopUI* shop = ShopUI::shared();
    // The shop is shared and may still stand on the tab of an earlier call, so the tab is set
    // before the items are refreshed.
    shop->setTabIndex(tab);
    shop->refreshItems();
    shop->open();
}

int QVTestUIClickManager::tabCountOf(std::string_view entry) {
    const std::vector<std::string> fields = splitText(entry, ',');
    // "shopBtn,common,6" gives 6. An entry of two fields gives 0, which makes showTabUIPop() turn
    // down tab 0 too.
    return fields.size() > 2 ? toInt(fields[2]) : 0;
}

}  // namespace Tolvane
