#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

// A fixed building, which opens a feature. All are of this one class: the item id says what a tap does and what the
// status icon means. The icon is redrawn whenever the name of the building's static record is posted.
class QVIsoUnmoveable : public QVIsoEntity {
public:
    static QVIsoUnmoveable* create() { return make<QVIsoUnmoveable>(); }
    QVIsoUnmoveable() { setClassName("QVIsoUnmoveable"); }

    // Makes the record of the building with that item id, and takes it.
    void initDataById(int itemId);
    void initDataById(std::string_view itemId) { initDataById(toInt(itemId)); }
    void initSkin() override;
    void dispose() override;
    void onClick() override;
    void onGameTick() override;
    void onPlayerDataUpdate();
    // Takes the building and its record off the farm.
    void destorySelf();

    // The home
    void homeSkinUpdate();
    void playSmokeEffect();

    // The order board and the station
    void buyNeedSourceBack() override;
    void useLastSeedBack() override;
    void orderFinish(QVNetResult* result);

    // The news stand
    void _openMailbox();

    // The gift building, which goes when its last gift is taken
    void openGiftBox();
    void resetGiftBuildSkin();
    void endCollectForGiftBox(Node* icon, Dictionary* reward);

private:
    // User settings: 1 once the building's first-use hint has been followed
    static constexpr char kHorseUsed[] = "firstClickHorse";
    static constexpr char kLotteryUsed[] = "firstClickSlit";

    // QVIsoUnmoveable.cpp
    void buildAnimatedSkin();
    void buildStillSkin();
    std::string firstLook();
    void showLook(std::string_view look);
    void addFirstUseHint();
    void useUpHint(const char* settingKey);
    void changeGiftBoxState();

    // QVIsoUnmoveableStatus.cpp
    void showOrderNotes();
    void showAchievementIcon();
    void showPeddlerGoods();
    void goTrade();
    void pollNewspaper();
    void _openMailboxCB(QVNetResult* result);

    // QVIsoUnmoveableTaps.cpp
    void bounce();
    void stopIgnoreAction() { m_isBouncing = false; }
    void openFeature();
    void openOrderBoard();
    void openLottery();
    void openStation();
    void openRainbowHorse();
    void completeTruckOrder(bool useCash);

    RefPtr<Sprite> m_sprite;  // none for an animated building
    RefPtr<Node> m_statusContainer;
    bool m_isBouncing = false;
    bool m_mayPollNewspaper = false;
};

}  // namespace Tolvane
