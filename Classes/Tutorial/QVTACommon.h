#pragma once

#include "Prelude.h"
#include "Scene/Director.h"

namespace Tolvane {

// What the positions of tutorials and timer bars depend on.
class QVTACommon {
public:
    QVTACommon() = delete;

    // 1 on a screen of 16:10 or wider, else 0.
    static int getRatioType() {
        const Size screen = Director::shared()->getWinSize();
        return screen.width * 10 >= screen.height * 16 ? 1 : 0;
    }
};

}  // namespace Tolvane
