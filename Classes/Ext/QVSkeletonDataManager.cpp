/*
 * Loads skeletons on demand and hands out the stored one for each later request with the same JSON
 * path.
 */
#include "Ext/QVSkeletonDataManager.h"

#include "Skeleton/SkeletonData.h"

namespace Tolvane {

SkeletonData* QVSkeletonDataManager::getSkeletonData(const std::string& jsonFile, const std::string& atlasFile,
                                                     float scale) {
    // The entry exists before the load, so a load that gives none leaves an empty entry and is not
    // repeated.
    const auto [entry, isNew] = m_skeletons.try_emplace(jsonFile);
    if (isNew) entry->second = SkeletonData::load(jsonFile, atlasFile, scale == 0 ? 1 : scale);
    return entry->second;
}

SkeletonData* QVSkeletonDataManager::getSkeletonData(const std::string& baseName, float scale) {
    return getSkeletonData(baseName + ".json", baseName + ".atlas", scale);
}

}  // namespace Tolvane
