#pragma once

#include "Core/Values.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVChestNode;

// The treasure chest. It picks a free spot for itself, and its dialogs tell it when to open and when to go.
class QVIsoChest : public QVIsoEntity {
public:
    static QVIsoChest* create() { return make<QVIsoChest>(); }
    QVIsoChest() { setClassName("QVIsoChest"); }

    void initData(QVEntity* record) override;
    void initSkin() override;
    void dispose() override;

    // Opens the dialog, once.
    void onClick() override;
    void onShake();
    // The dialog was left without a choice.
    void allowAnotherTap() { m_opened = false; }
    static bool needToPay();

    // The dialogs' callback: true opens the chest, false gives it up, and none says that it has been emptied.
    void chestNodeManage(Boolean* isOpened);
    void onOpenSuccess() {}
    void onOpenFailure() { chestNodeManage(nullptr); }

private:
    static GridPoint getChestPosition(const QVBuildingDefault& chest);
    void destroyMovie();
    void _realyToDestory();

    QVChestNode* m_chestNode = nullptr;
    bool m_opened = false;
};

}  // namespace Tolvane
