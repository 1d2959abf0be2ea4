/*
 * Resolves picture names for the loaders and keeps the loaders by class name.
 */
#include "Layout/NodeLoader.h"

#include "Layout/LayoutReader.h"
#include "Render/SpriteFrameCache.h"

namespace engine {

SpriteFrame* NodeLoader::readFrame(std::string_view reference, LayoutReader& reader) const {
    if (reference.empty()) return nullptr;
    const std::size_t separator = reference.find('#');
    if (separator == std::string_view::npos) return findPicture(std::string(reference));

    // The sheet has to be loaded first, since the frame is then demanded from the shared cache by
    // the part after the '#'.
    reader.loadSheet(std::string(reference.substr(0, separator)));
    return SpriteFrameCache::shared()->requireFrame(std::string(reference.substr(separator + 1)));
}

SpriteFrame* NodeLoader::findPicture(const std::string& name) const {
    return SpriteFrameCache::shared()->frameOrFile(name);
}

void NodeLoaderLibrary::registerLoader(std::string_view className, NodeLoader* loader) {
    m_loaders[std::string(className)] = loader;
}

// Null for an unknown class. The map's transparent comparison finds a `string_view` without
// building a string.
NodeLoader* NodeLoaderLibrary::getLoader(std::string_view className) const {
    const auto found = m_loaders.find(className);
    return found == m_loaders.end() ? nullptr : found->second.get();
}

}  // namespace engine
