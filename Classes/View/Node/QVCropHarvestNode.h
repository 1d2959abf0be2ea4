#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The crop that springs out of a field as it is harvested.
class QVCropHarvestNode : public QVSkeletonNode {
public:
    static QVCropHarvestNode* create() { return make<QVCropHarvestNode>(); }
    QVCropHarvestNode() : QVSkeletonNode({200, 200}) {}

    bool setState_Crop(const std::string& cropName, bool loop, Callback* callback);
};

}  // namespace Tolvane
