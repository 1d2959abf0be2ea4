#pragma once

#include <map>

#include "Prelude.h"

namespace engine {
class SkeletonData;
}

namespace Tolvane {

// Keeps every skeleton that was read, for the nodes to share.
class QVSkeletonDataManager : public Shared<QVSkeletonDataManager> {
public:
    // The first request for a JSON file settles the answer, also when that is none; the atlas and scale of later
    // ones are ignored. A scale of 0 is the pictures' own size.
    SkeletonData* getSkeletonData(const std::string& jsonFile, const std::string& atlasFile, float scale);
    // From <baseName>.json and <baseName>.atlas.
    SkeletonData* getSkeletonData(const std::string& baseName, float scale);

private:
    std::map<std::string, RefPtr<SkeletonData>> m_skeletons;
};

}  // namespace Tolvane
