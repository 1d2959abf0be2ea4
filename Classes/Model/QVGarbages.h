#pragma once

#include "Model/QVEntity.h"

namespace Tolvane {

class QVPlayerActivityGarbageItemDefault;
class QVPlayerGarbageItemDefault;

// A wild tree, a rock or a locked parcel that still stands on a farm.
class QVGarbages : public QVEntity {
public:
    using QVEntity::setData;
    void setData(const QVPlayerGarbageItemDefault* placed);
    // The item id of the tool that clears it; 0 when there is none.
    int getInputId() const;

    std::string sub_type;
    int is_lock = 0;
};

// Something that an event has strewn on a farm.
class QVActivityGarbages : public QVEntity {
public:
    using QVEntity::setData;
    void setData(const QVPlayerActivityGarbageItemDefault* placed);
    // The item id of the tool that clears it; 0 when there is none.
    int getInputId() const;
};

}  // namespace Tolvane
