/*
 * Hit tests, tree walks and visual effects for scene nodes. The touch tests first bring the touch
 * into the space of the node's parent, and the walks go depth first through the children. The
 * sprite effects swap the node's shader or run endless actions on it. Each function that takes a
 * node accepts null and then does nothing or answers false or null.
 */
#include "Action/Actions.h"
#include "Ext/QVShaderCache.h"
#include "Input/Touch.h"
#include "Render/ShaderCache.h"
#include "Scene/Node.h"
#include "Util/CommUtil.h"

namespace Tolvane {

namespace {

constexpr Color3 kTwinkleShade{200, 200, 200};
constexpr float kTwinkleSeconds = 0.5f;

// None without a node, a parent or a touch.
std::optional<Point> locationInParent(const Node* node, const Touch* touch) {
    if (!node || !node->getParent() || !touch) return std::nullopt;
    // The bounding box is measured in the parent's space, so the touch has to be brought there
    // before the two are compared.
    return node->getParent()->convertToNodeSpace(touch->getLocation());
}

void applyShader(Node* node, QVShaderCache::Kind kind) {
    if (node) node->setShader(QVShaderCache::shared()->getShader(kind));
}

}  // namespace

bool CommUtil::isTouchInside(const Node* node, const Touch* touch) {
    const std::optional<Point> location = locationInParent(node, touch);
    return location && node->boundingBox().contains(*location);
}

// Tests a rectangle centred on the touch, which forgives a near miss. With 40 x 20 and a touch at
// (100, 100) it starts at (80, 90). The halves are whole numbers, so a width of 5 starts 2 to the
// left.
bool CommUtil::isRectTouchInside(const Node* node, const Touch* touch, int width, int height) {
    const std::optional<Point> location = locationInParent(node, touch);
    return location && node->boundingBox().intersects({*location - Point{width / 2, height / 2}, {width, height}});
}

// A node with several children passes the question down to each of them, a node with one child is
// tested by its own box, and a node without children never counts as hit.
bool CommUtil::isTouchInsideRecursive(const Node* node, const Touch* touch) {
    if (!node || node->getChildrenCount() == 0) return false;
    if (node->getChildrenCount() == 1) return isTouchInside(node, touch);
    return std::ranges::any_of(node->getChildren(), [&](Node* child) { return isTouchInsideRecursive(child, touch); });
}

// The node's own tag is not looked at. A match deep under the first child wins over the second
// child itself.
Node* CommUtil::getChildByTagRecursive(const Node* node, int tag) {
    if (!node) return nullptr;
    for (Node* child : node->getChildren()) {
        logDebug("visiting tag {}", child->getTag());
        if (child->getTag() == tag) return child;
        if (Node* found = getChildByTagRecursive(child, tag)) return found;
    }
    return nullptr;
}

void CommUtil::recStopAction(Node* node) {
    if (!node) return;
    if (node->isRunning()) node->stopAllActions();
    // Children are visited even when their parent is not running.
    for (Node* child : node->getChildren()) recStopAction(child);
}

void CommUtil::disableSprite(Node* node) {
    applyShader(node, QVShaderCache::Kind::Disabled);
}

void CommUtil::highlightedSprite(Node* node) {
    applyShader(node, QVShaderCache::Kind::Highlighted);
}

// Dropping the shader undoes the disabled and the highlighted look alike.
void CommUtil::enableSprite(Node* node) {
    if (node) node->setShader(nullptr);
}

// Reaches the direct children only; the node itself and its grandchildren keep their shaders.
void CommUtil::disableSprites(Node* node) {
    if (node) std::ranges::for_each(node->getChildren(), disableSprite);
}

void CommUtil::enableSprites(Node* node) {
    if (node) std::ranges::for_each(node->getChildren(), enableSprite);
}

// Scaling by the factor and then by its inverse returns to the starting size: 1.25 is followed by
// 0.8. The factor must therefore not be 0. The tint runs beside it at its own pace of one second a
// round, whatever `seconds` is.
void CommUtil::twinkSprite(Node* node, float seconds, float factor) {
    if (!node) return;
    node->runAction(
        act::repeatForever(act::sequence({act::scaleBy(seconds, factor), act::scaleBy(seconds, 1 / factor)})));
    node->setColor(colors::kWhite);
    node->runAction(act::repeatForever(
        act::sequence({act::tintTo(kTwinkleSeconds, kTwinkleShade), act::tintTo(kTwinkleSeconds, colors::kWhite)})));
}

// A shader already stored under the name wins and the source is then ignored. With an empty source
// this is a plain lookup.
Shader* CommUtil::getShaderProgram(const std::string& name, const std::string& fragmentSource) {
    ShaderCache* shaders = ShaderCache::shared();
    if (!shaders->shaderForKey(name) && !fragmentSource.empty()) {
        const auto shader = makeRef<Shader>();
        shader->setSources(Shader::kStandardVertexSource, fragmentSource);
        shaders->addShader(shader, name);
    }
    return shaders->shaderForKey(name);
}

}  // namespace Tolvane
