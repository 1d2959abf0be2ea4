#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// The spinner that turns while a dialog waits for the server.
class QVLoadingModule : public Node {
public:
    static constexpr char m_fileName[] = "loadingMC.png";

    QVLoadingModule() { initSkin(); }

private:
    void initSkin();
};

}  // namespace Tolvane
