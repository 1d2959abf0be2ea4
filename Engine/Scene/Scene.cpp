/*
 * Builds a scene whose size is read from the director once, in init.
 */
#include "Scene/Scene.h"

#include "Scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared()->getWinSize());
    return true;
}

}  // namespace engine
