#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

class QVDecorationNode;

// A decoration or one of the two storages: a still picture, perhaps joined to its neighbours, or a skeleton.
class QVIsoDecoration : public QVIsoEntity {
public:
    static QVIsoDecoration* create() { return make<QVIsoDecoration>(); }
    QVIsoDecoration();
    ~QVIsoDecoration() override;

    void initData(QVEntity* record) override;
    bool checkRes() override;
    // Called again, it shows a storage at its new level.
    void initSkin() override;
    bool _isStorageBuilding() const;

    // Joining up, as fences and roads do; see QVIsoDecLinkController for the variants
    bool isLinkIso() const override;
    virtual void changeSkin(int variant);
    int getLinkVariant() const { return m_linkVariant; }
    // The footprint with the cells that its link reaches over.
    QVRect getIsoRect2() const override;
    // Whether something whose footprint ends at the cell is to be drawn in front of it.
    bool checkfront(int x, int y) const { return front().covers(x, y); }
    // The same test, taken apart so that a caller that asks it many times can keep it while nothing moves.
    struct Front {
        GridPoint corner;    // of the widened footprint
        bool joinsBothWays;  // the corner piece
        bool covers(int x, int y) const {
            if (!joinsBothWays) return corner.x < x && corner.y < y;
            return (corner.x < x && corner.y - 1 <= y) || (corner.x - 1 <= x && corner.y < y);
        }
    };
    Front front() const;

    // Taps and tools
    bool canMove() override { return true; }
    void onClick() override;
    ActionTools currentActionTools() override;
    // Puts it back into the shop's store.
    void onDecorationRecover();
    // Asks whether to throw it away for good.
    void onDecorationRemove();
    // Flies the experience that buying it gives.
    void addBuyExp();
    // Opens a jack-in-the-box, or shuts it.
    void misChiefClicked();

    // Zoo animals at play
    void onGameTick() override;
    virtual bool getIsDoingInteraction() const { return m_isDoingInteraction; }
    virtual void setIsDoingInteraction(bool playing) { m_isDoingInteraction = playing; }
    void runInteraction();

    // The marks on a storage that show how full it is (QVIsoDecorationCapacity.cpp)
    void initCapacityInfo(std::string_view storageId, int level);
    void addBuildingTip();
    void updateCapacityShow();

private:
    struct CapacityTip {
        std::string image;
        Point position;  // from the top left corner of the storage's picture
    };

    void showSkeleton();
    void showStillPicture();
    // A joined picture has no display rectangle; its own box culls it.
    void cullByPicture();
    void pulse();
    void _setCanScale() { m_canScale = true; }
    void openStorage();
    void doOnClickAction();
    void doInteraction();
    void leaveLinkGroup();
    void sendRemoval(const char* command) const;
    void _doRemoveQVIsoEntity();
    void misChiefClickedCallBack();

    RefPtr<QVDecorationNode> m_decorationNode;
    RefPtr<Sprite> m_pictureSprite;
    std::vector<CapacityTip> m_capacityInfo;
    int m_linkVariant = 0;
    int m_interactionCountdown;  // seconds until it next calls an animal over
    bool m_isDoingInteraction = false;
    bool m_canScale = true;
};

}  // namespace Tolvane
