#include "Ext/LayoutLoading.h"

#include "Action/Actions.h"
#include "Ext/LayoutLoaders.h"
#include "Ext/QVCCBDataManager.h"
#include "Scene/Director.h"
#include "Scene/LayerColor.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"

namespace Tolvane {
namespace {

constexpr std::uint8_t kFadedInBackdropOpacity = 150;

AppStatic<RefPtr<NodeLoaderLibrary>> sharedLibrary;

}  // namespace

NodeLoaderLibrary* getSharedLoaderLibrary() {
    RefPtr<NodeLoaderLibrary>& library = *sharedLibrary;
    if (!library) {
        library = NodeLoaderLibrary::createDefault();
        library->registerLoader(QVSpriteLoader::kClassName, make<QVSpriteLoader>());
        library->registerLoader(QVScale9SpriteLoader::kClassName, make<QVScale9SpriteLoader>());
        library->registerLoader(QVControlButtonLoader::kClassName, make<QVControlButtonLoader>());
        library->registerLoader("QVUrlSprite", make<QVUrlSpriteLoader>());
    }
    return library;
}

Layout readLayout(std::string_view file, Ref* owner, const NodeLoaderLibrary& library) {
    const Data* data = QVCCBDataManager::shared()->getCCBData(file);
    LayoutReader reader(library, file, [](std::string_view key) { return localized(key); });
    return reader.read(data->bytes(), owner, Director::shared()->getWinSize());
}

Layout readCropAnimation(std::string_view file, Ref* owner) {
    return readLayout(file, owner, *getSharedLoaderLibrary());
}

Node* readCCBFile(std::string_view file, Ref* owner) {
    if (!owner) return nullptr;
    const std::string name = (QVGlobalData::shared()->config.miniUI ? "mini_" : "") + std::string(file);
    Node* root = readLayout(name, owner, *getSharedLoaderLibrary()).root;
    if (root) UIUtil::embedStroke(root);
    return root;
}

Node* loadLayoutFile(std::string_view file, Node* parent, Ref* owner, int tag, int zOrder, bool backdrop) {
    Node* root = readCCBFile(file, owner);
    if (!root || !parent) return root;
    Node* child = root;
    if (backdrop) {
        child = createBackdrop(root, 0);
        child->runAction(act::fadeTo(kBackdropFadeSeconds, kFadedInBackdropOpacity));
    }
    parent->addChild(child, zOrder, tag);
    return root;
}

Node* createBackdrop(Node* content, std::uint8_t opacity) {
    LayerColor* backdrop = LayerColor::create(withAlpha(colors::kBlack, opacity));
    backdrop->addChild(content);
    return backdrop;
}

}  // namespace Tolvane
