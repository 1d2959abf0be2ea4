#pragma once

#include "View/Iso/QVIsoWorkshop.h"

namespace Tolvane {

class QVMineNode;

// The mine: boarded up until the player pays for its repair, and then dug with tools for ore, which waits on the
// workshop's shelf. m_skinKey names the picture of the mine that does not work yet, and is empty once it does.
class QVIsoMine : public QVIsoWorkshop {
public:
    static QVIsoMine* create() { return make<QVIsoMine>(); }
    QVIsoMine() { setClassName("QVIsoMine"); }
    bool init() override;
    void initData(QVEntity* record) override;

    // The picture
    bool checkRes() override { return true; }
    void initSkin() override;
    void onFinishedShow() override;
    bool canMove() override { return false; }

    void onClick() override;
    std::vector<std::string> getStatusTips() override;

    // Digging
    ActionTools currentActionTools() override;
    bool isRightToolItem(int itemId) const;
    void onFingerOver() override;
    void doToolUpAction(Node* dropped) override;
    void checkProduce(int toolId) override;
    void buyNeedSourceBack() override;
    void checkCollect() override;

private:
    std::string pictureFor(const QVEntity& record) const;
    void showStillPicture();
    void addMine();

    void askToBuy();
    void cancelUnlockMine() { m_unlockAsked = false; }
    void buyMine();

    void openTools();
    void playDirtEffect();
    void doMineExcavation(bool useCash);
    void createOre(QVNetResult* result);

    WeakPtr<QVMineNode> m_mineNode;
    bool m_unlockAsked = false;  // from the question until the server has confirmed the purchase
};

}  // namespace Tolvane
