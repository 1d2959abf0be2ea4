#pragma once

#include <optional>

#include "View/Iso/QVIsoBow.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVPetBuilding;

// A house for pets, with a food bowl for each. A bowl is known by its pet's slot, from 1, but any pet of that kind
// of house may eat from it. The pets appear when the picture is built.
class QVIsoPetHouse : public QVIsoEntity {
public:
    enum class BowlChange { BeingEaten, Filled, Emptied, Reserved };

    static QVIsoPetHouse* create() { return make<QVIsoPetHouse>(); }
    QVIsoPetHouse();

    void initSkin() override;
    QVPetBuilding* petHouseModel() const;
    bool canMove() override { return true; }
    void setFlip(bool flipped) { setScaleX(flipped ? -1.0f : 1.0f); }

    // The bowls
    // The first one that is filled and not reserved.
    std::optional<int> toEattingBow() const;
    // In the window; (0, 0) when there is no such bowl.
    Point getBowPoint(int bowl) const;
    void changeBowState(int bowl, BowlChange change);

    void onClick() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void buyNeedSourceBack() override { doFillBow(true); }
    void doToolUpAction(Node* dropped) override;

private:
    QVIsoBow* firstBowl(QVIsoBow::State state) const;
    void addOneAnimal(int slot, const std::string& petText);
    void initBowState();
    void showTip();
    void offerFood();
    void doFillBow(bool useCash);
    void addPet(int itemId);

    RefPtr<Node> m_bowls;
};

}  // namespace Tolvane
