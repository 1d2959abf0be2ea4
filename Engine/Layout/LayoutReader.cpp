#include "Layout/LayoutReader.h"

#include <algorithm>

#include "Core/Log.h"
#include "Layout/LayoutElement.h"
#include "Render/SpriteFrameCache.h"

namespace engine {
namespace {

void applyCommonAttributes(Node& node, const LayoutElement& element, Size parentSize) {
    for (std::string_view attribute : {"name", "on"}) {
        if (element.has(attribute)) node.addName(std::string(element.text(attribute)));
    }
    node.setTag(element.integer("tag", Node::kNoTag));
    node.setZOrder(element.integer("z"));
    node.setAnchorPoint(element.point("anchor", node.getAnchorPoint()));
    node.setPosition(element.point("at", {}, parentSize));
    const Point scale = element.point("scale", {1, 1});
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
    node.setRotation(element.number("rotation"));
    node.setVisible(element.flag("visible", true));
    if (element.has("tint")) node.setColor(element.color("tint"));
    if (element.has("opacity")) node.setOpacity(static_cast<std::uint8_t>(element.integer("opacity")));
}

}  // namespace

LayoutReader::LayoutReader(const NodeLoaderLibrary& library, std::string_view fileName, Translator translate)
    : m_library(library), m_translate(std::move(translate)), m_bindings(fileName), m_timelines(makeRef<Timelines>()) {}

Layout LayoutReader::read(std::string_view bytes, Ref* owner, Size containerSize) {
    const std::optional<LayoutElement> document = LayoutElement::parse(bytes, fileName());
    if (!document) return {};

    m_owner = dynamic_cast<LayoutOwner*>(owner);
    if (m_owner) m_owner->bind(m_bindings);
    Node* root = readNode(*document, containerSize);
    if (!root) return {};

    root->setUserObject(m_timelines);
    if (m_timelines->has(Timelines::kIdle)) m_timelines->play(Timelines::kIdle);
    m_bindings.assignMembers(m_namedNodes);
    if (m_owner) m_owner->onNodeLoaded(root);
    return {root, m_timelines};
}

Node* LayoutReader::readNode(const LayoutElement& element, Size parentSize) {
    NodeLoader* loader = m_library.getLoader(element.className);
    Node* node = loader ? loader->createNode(element, *this) : nullptr;
    if (!node) {
        logProblem("{}: cannot make a <{}>", fileName(), element.className);
        return nullptr;
    }
    if (element.has("size") && loader->takesSize()) node->setContentSize(element.size("size", {}, parentSize));
    applyCommonAttributes(*node, element, parentSize);
    if (element.has("name")) m_namedNodes.emplace_back(element.text("name"), node);
    for (const LayoutElement& child : element.children) {
        if (!readChild(child, *node, *loader)) return nullptr;
    }
    return node;
}

bool LayoutReader::readChild(const LayoutElement& child, Node& parent, const NodeLoader& parentLoader) {
    if (child.className == "timeline") {
        m_timelines->declare(child.text("name"), child.flag("loop"));
        return true;
    }
    if (child.className == "keys") {
        m_timelines->addKeys(parent, child, [&](std::string_view name) { return parentLoader.readFrame(name, *this); });
        return true;
    }
    Node* node = readNode(child, parent.getContentSize());
    parent.addChild(node);
    return node != nullptr;
}

std::string LayoutReader::readText(const LayoutElement& element) const {
    const std::string_view key = element.text("key");
    return !key.empty() && m_translate ? m_translate(key) : std::string(element.text("text", key));
}

LayoutBindings::Action LayoutReader::readAction(const LayoutElement& element) const {
    if (!m_owner || !element.has("on")) return {};
    LayoutBindings::Action action = m_bindings.findAction(element.text("on"));
    if (!action) logProblem("{}: nothing handles \"{}\"", fileName(), element.text("on"));
    return action;
}

void LayoutReader::loadSheet(const std::string& sheet) {
    if (std::ranges::find(m_loadedSheets, sheet) != m_loadedSheets.end()) return;
    m_loadedSheets.push_back(sheet);
    SpriteFrameCache::shared()->addSpriteFramesWithFile(sheet);
}

}  // namespace engine
