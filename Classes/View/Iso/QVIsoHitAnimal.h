#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVHitAnimalNode;

// A pest that carries a reward. It hops away from each tap, until two to four of them have done for it.
class QVIsoHitAnimal : public QVIsoEntity {
public:
    static QVIsoHitAnimal* create() { return make<QVIsoHitAnimal>(); }
    QVIsoHitAnimal() { setClassName("QVIsoHitAnimal"); }

    // Item id: count.
    Dictionary* getRewardDic() const { return m_rewardDic; }
    void setRewardDic(Dictionary* reward) { m_rewardDic = reward; }

    void initData(QVEntity* record) override;
    void initSkin() override;
    // Stands about among sparkles.
    void showAnimation();

    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    void onClick() override;
    void onGameTick() override;
    // The animal leaves when its reward has landed.
    void addValueForPlayer(Node* icon, Dictionary* reward) override;

private:
    // It runs about over whatever stands there.
    void setMapTileOwnership() override {}
    void addProgressBar();
    void takeHit();
    void moveAnimal();
    void animationCB();

    RefPtr<Dictionary> m_rewardDic;
    QVHitAnimalNode* m_animalNode = nullptr;
    Node* m_tipLayer = nullptr;  // the bar of the taps that are left
    int m_hitCount = 0;
    int m_hitsNeeded = 0;
    int m_lastHitTime = 0;
    bool m_moving = false;
};

}  // namespace Tolvane
