#pragma once

#include "Core/Color.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVSkeletonNode;

// A person whom a tutorial puts on the map. Nothing saves them, and they have no static record.
class GuideView : public QVIsoEntity {
public:
    struct Person {
        std::string skin;
        GridPoint cell;
        int itemId = 0;
        const char* idleOffsets = "0,25,0,0";
    };

    // Makes the record and the picture, and joins the building layer.
    void putOnMap(const Person& person);
    // Moves there at once.
    void standAt(GridPoint cell);
    void removeNpc() { removeFromParent(); }

    // The name of the skeleton.
    const std::string& getNpcName() const { return m_npcName; }
    void setNpcName(std::string name) { m_npcName = std::move(name); }

    void setMapTileOwnership() override;
    void onEnterFrame() override;
    void drawIsoGrid(Renderer& renderer, const Affine& toScreen) override;

protected:
    // Makes the skeleton the picture, with its feet in the record's cell.
    void setFigure(QVSkeletonNode* figure);

    // One who walks keeps being sorted among the buildings.
    bool m_isWalking = false;
    Color4 m_gridColor{0, 0, 255, 0};
    float m_gridLineWidth = 0.5f;

private:
    std::string m_npcName;
};

}  // namespace Tolvane
