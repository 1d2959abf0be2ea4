#pragma once

#include "Prelude.h"
#include "Scene/GLView.h"

namespace Tolvane {

// What the positions of tutorials and timer bars depend on.
class QVTACommon {
public:
    QVTACommon() = delete;

    // 1 on a screen of 16:10 or wider, else 0.
    static int getRatioType() {
        const Size frame = GLView::shared()->getFrameSize();
        return frame.width * 10 >= frame.height * 16 ? 1 : 0;
    }
};

}  // namespace Tolvane
