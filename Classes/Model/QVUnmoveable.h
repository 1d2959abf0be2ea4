#pragma once

#include "Model/QVEntity.h"

namespace Tolvane {

// A fixed building. The server knows nothing of it: its static record says where it stands.
class QVUnmoveable : public QVEntity {
public:
    using QVEntity::setData;
    void setData(const QVBuildingDefault* record);
};

}  // namespace Tolvane
