#pragma once

#include "Map/QVMap.h"

namespace Tolvane {

class QVIsoCircusNpc;

// The state of the circus, which sells rare animals. The circus is out of season: nothing starts or opens it, and its
// owner stays off the map.
class QVCircusManager : public Shared<QVCircusManager> {
public:
    QVCircusManager();
    ~QVCircusManager() override;

    // Withdraws the free animal from a player who has outgrown it.
    void start();
    bool isRunning() const;
    // Whether the next animal is the present for a young player.
    static bool givesFreeAnimal();

    // The offer
    void setOffers(std::string_view animalIds);
    bool hasOffers() const { return !m_offers.empty(); }
    // The animal that is on offer, and its place in the list.
    int getItemId() const;
    int getOfferIndex() const { return m_offerIndex; }
    // Draws another of the list once half an hour has passed.
    void rotateOffer();

    // The next animal to appear comes out of the circus.
    void setPlacementFlag() { m_placementFlag = true; }
    bool takePlacementFlag() { return std::exchange(m_placementFlag, false); }

    // The owner
    QVIsoCircusNpc* getCircusNpc() const { return m_owner; }
    void setCircusNpc(QVIsoCircusNpc* owner);
    void removeNpc();
    // The two ends of his walk, on the map.
    Point getcircusNpcPosDefault() const { return m_ownerHome; }
    void setcircusNpcPosDefault(Point position) { m_ownerHome = position; }
    Point getcircusNpcPosAchi() const { return m_ownerGoal; }
    void setcircusNpcPosAchi(Point position) { m_ownerGoal = position; }
    void scroll2achiBuildig();

    bool isOpen = false;
    int endTime = 0;
    int refreshCount = 0;
    int purchaseCount = 0;  // since the last free one

private:
    std::vector<int> m_offers;
    int m_offerIndex = 0;
    int m_rotationTime = 0;
    bool m_placementFlag = false;
    RefPtr<QVIsoCircusNpc> m_owner;
    Point m_ownerHome = QVMap::gridToOpengl(19, 9);
    Point m_ownerGoal = QVMap::gridToOpengl(10, 11);
};

}  // namespace Tolvane
