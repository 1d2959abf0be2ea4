/*
 * Plays the harvest animation named by the crop, awaiting its end only if it started.
 */
#include "View/Node/QVCropHarvestNode.h"

namespace Tolvane {

bool QVCropHarvestNode::setState_Crop(const std::string& cropName, bool loop, Callback* callback) {
    if (!play("CropHarvest", cropName, loop, 0.8f)) return false;
    awaitEnd(callback);
    return true;
}

}  // namespace Tolvane
