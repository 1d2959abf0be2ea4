/*
 * Reads layout files with the default loaders plus one of the caller's, and hands back the whole
 * layout, hands back its root alone, or adds the root to the owner.
 */
#include "Ext/LayoutLoading.h"
#include "Ext/QVCCBDataManager.h"
#include "Scene/Director.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"

namespace Tolvane {

namespace {

// The caller's loader is registered only if the defaults have none for that class name, so it
// cannot replace a default one.
const NodeLoaderLibrary& defaultLoadersWith(std::string_view className, NodeLoader* loader) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
    if (loader && !library->getLoader(className)) library->registerLoader(className, loader);
    return *library;
}

}  // namespace

Layout CommUtil::getCropCCBI(std::string_view file, Node* owner, std::string_view className, NodeLoader* loader) {
    return readLayout(file, owner, defaultLoadersWith(className, loader));
}

Node* CommUtil::getCcbiNode(std::string_view file, Node* owner, std::string_view className, NodeLoader* loader) {
    return getCropCCBI(file, owner, className, loader).root;
}

void CommUtil::playCCBIAnimation(std::string_view file, Node* owner, std::string_view className, NodeLoader* loader) {
    // The owner is required here, unlike in getCropCCBI(), because the root becomes its child.
    if (!owner) return;
    LayoutReader reader(defaultLoadersWith(className, loader), file, localized<>);
    const Data* data = QVCCBDataManager::shared()->readCCBIData(file);
    owner->addChild(reader.read(data->bytes(), owner, Director::shared()->getWinSize()).root);
}

}  // namespace Tolvane
