#pragma once

#include <map>

#include "Model/QVWishWell.h"
#include "View/Iso/QVIsoWorkshop.h"

namespace Tolvane {

// The wishing well, at its fixed place beyond the river. Once it is opened, coins buy wishes for materials, which come
// true after some hours and wait on its shelf.
class QVIsoWishingWell : public QVIsoWorkshop {
public:
    static constexpr int kMostStars = 5;

    static QVIsoWishingWell* create() { return make<QVIsoWishingWell>(); }
    QVIsoWishingWell() { setClassName("QVIsoWishingWell"); }

    // None once disposed.
    QVWishWell* getModel() const { return dynamic_cast<QVWishWell*>(QVIsoEntity::getModel()); }

    void initData(QVEntity* record) override;
    void initSkin() override;
    void playBuildAnimation() override;
    bool canMove() override { return false; }
    void onClick() override;
    void onFingerOver() override {}
    void onGameTick() override;
    bool isRipeFull() const override;

    // The server's tables
    int getUnlockItemCntById(int itemId) const { return getModel()->openItemsDict->intValue(itemId); }
    int getItemCostCoin(int itemId) const;
    int getItemCount(int itemId) const;
    int getItemWishTime() const;

    // What the dialogs do. Only the speed-up takes its price here.
    void openWishWell(int cashPaid);
    void addToWishAct(const std::map<int, int>& itemBySlot, int coinsPaid);
    void dobuyGridAct(int cashPaid);
    void doSpeedAct(int slot, int cash);
    // Moves the wishes whose time has come to the shelf; on the own farm only.
    void grantDueWishes();

private:
    void showOpenWell();
    void showClosedWell();
    void addArrow();

    void doConstructCompleteAction() override;
    void adjustAniPos() override;
    void onFinishedShow() override { initSkin(); }

    void onFriendClick();
    bool isUnconfirmed() const;
    void openVowDialog();
    bool canHarvest() const;
    void checkCollect() override;
    void oneProductMature(int slot);
    const Array* findWishable(int itemId) const;

    void openCallBack(QVNetResult* result);
    void startCallBack(QVNetResult* result);
};

}  // namespace Tolvane
