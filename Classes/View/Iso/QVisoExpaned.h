#pragma once

#include <array>

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVGarbages;
class QVTile;

// A parcel of land that is still locked. It covers its tiles, keeps a fence around itself, and opens the dialog that
// sells it.
class QVisoExpaned : public QVIsoEntity {
public:
    static QVisoExpaned* create() { return make<QVisoExpaned>(); }
    QVisoExpaned();
    ~QVisoExpaned() override;

    QVGarbages* getGarbageModel() const;

    void initSkin() override;
    void setMapTileOwnership() override;
    void clearTiles() override;
    void draw(Renderer& renderer, const Affine& toScreen) override;

    // While the finger is on it; never on a friend's farm.
    void setHightlight(bool on);
    void onClick() override;
    // Whether open land borders on its far edge along y.
    bool checkCanExpaned() const;
    // It has been bought: frees its tiles, takes its fence down and leaves the map.
    void onExpaned();

private:
    // The top, right, bottom and left corners of its diamond.
    std::array<Point, 4> corners() const;
    // Where its fence stands: its first row and column, and those just past its far edges.
    std::vector<GridPoint> borderCells() const;

    std::vector<RefPtr<QVTile>> m_coveredTiles;
    bool m_highlight = false;
};

}  // namespace Tolvane
