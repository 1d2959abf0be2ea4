#pragma once

#include "Prelude.h"
#include "Scene/LayerColor.h"
#include "Util/CommUtil.h"

namespace Tolvane {

// A layer that swallows, while it is visible, the touches that reach its priority.
template <class Base>
class TouchBarrier : public Base {
public:
    bool init() override {
        this->setTouchMode(Layer::TouchMode::OneByOne);
        this->setTouchEnabled(true);
        return Base::init();
    }

    // When set, it lets the touches outside its bounds pass.
    bool getRestraintTouchInside() const { return m_restraintTouchInside; }
    void setRestraintTouchInside(bool restrained) { m_restraintTouchInside = restrained; }

    bool onTouchBegan(Touch* touch) override {
        return this->isVisible() && (!m_restraintTouchInside || CommUtil::isTouchInside(this, touch));
    }

private:
    bool m_restraintTouchInside = false;
};

using ModelLayer = TouchBarrier<Layer>;
using ModelLayerColor = TouchBarrier<LayerColor>;

}  // namespace Tolvane
