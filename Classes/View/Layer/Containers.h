#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

// The plain layers that the map stage and the UI layer are built from; ContainerTag.h has their tags.
namespace Tolvane {

// A layer that only holds children. It has no size, so no touch is ever inside it.
class ContainerLayer : public Layer {
public:
    bool init() override {
        setAnchorPoint({0, 0});
        setContentSize({0, 0});
        return true;
    }
};

// In the map stage.
class QVLayerGrid : public ContainerLayer {};
class QVLayerAnimation : public ContainerLayer {};  // effects and floating texts at grid cells
class QVLayerMovable : public ContainerLayer {};    // the moved view, the shop item and the hold progress

// In the UI layer.
class QVLayerPopup : public ContainerLayer {};   // every popup, under its popup tag
class QVLayerCursor : public ContainerLayer {};  // the dragged tool

// Floating texts at the screen centre, and reward flights.
class QVLayerLoot : public ContainerLayer {
public:
    static QVLayerLoot* create() { return make<QVLayerLoot>(); }
};

// A layer as large as the window.
class QVLayerUI : public Layer {};

}  // namespace Tolvane
