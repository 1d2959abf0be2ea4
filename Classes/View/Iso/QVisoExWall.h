#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// The piece of fence on one border cell of the locked parcels; QVExpanedWallController keeps them.
class QVisoExWall : public QVIsoEntity {
public:
    static QVisoExWall* create() { return make<QVisoExWall>(); }
    QVisoExWall() { setClassName("QVisoExWall"); }

    // Makes the pictures for the cell.
    using QVIsoEntity::init;
    void init(int x, int y);
    Node* getMainPicture() const { return m_mainPicture; }
    // The rails that belong to the post; none, one or two.
    const std::vector<RefPtr<Node>>& getSegments() const { return m_segments; }
    // Takes the pictures off the map.
    void dispose() override;

    // The parcels that need it. deletecount() says whether none is left.
    void addcount() { ++m_count; }
    bool deletecount() { return --m_count <= 0; }

private:
    // It stands between the tiles.
    void setMapTileOwnership() override {}

    RefPtr<Node> m_mainPicture;
    std::vector<RefPtr<Node>> m_segments;
    int m_count = 1;
};

}  // namespace Tolvane
