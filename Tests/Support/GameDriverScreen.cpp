// The driver's eyes.

#include <gtest/gtest.h>

#include "Controller/QVPopupManager.h"
#include "Core/NotificationCenter.h"
#include "PlatformScreen.h"
#include "Scene/Director.h"
#include "Support/DriverState.h"
#include "Text/BitmapLabel.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/QVPopup.h"
#include "View/Layer/QVGameScene.h"
#include "Widget/EditBox.h"
#include "Widget/ScrollView.h"

namespace support {
namespace {

using namespace engine;
using namespace Tolvane;
using Nodes = std::vector<Node*>;

constexpr float kRowTolerance = 12;  // nodes this close in height are read as one row
constexpr int kMaxQueuedPopups = 30;

// The part of the window in which the node can show.
Rect clipOf(const Node* node) {
    Rect clip = {{}, Director::shared()->getWinSize()};
    for (const Node* outer = node->getParent(); outer; outer = outer->getParent()) {
        if (dynamic_cast<const ScrollView*>(outer)) clip = clip.intersection(outer->worldBoundingBox());
    }
    return clip;
}

// A parent comes before its children, and a hidden node takes its whole branch with it.
void collectVisible(Node* node, Nodes& nodes) {
    if (!node || !node->isVisible()) return;
    nodes.push_back(node);
    for (Node* child : node->getChildren()) collectVisible(child, nodes);
}

// The test comes before the geometry, which is too slow to work out for a whole farm.
Nodes onScreen(Node* root, const std::function<bool(const Node*)>& matches) {
    Nodes nodes;
    // A null root leaves the list empty. search and textOf count on that when there is no sheet,
    // popup or node.
    collectVisible(root, nodes);
    std::erase_if(nodes,
                  [&](Node* node) { return !matches(node) || !clipOf(node).intersects(node->worldBoundingBox()); });
    return nodes;
}

// With what the platform shows over the game.
Nodes onScreen(const std::function<bool(const Node*)>& matches) {
    Nodes nodes = onScreen(Director::shared()->getRunningScene(), matches);
    if (Node* overlay = Director::shared()->getOverlay())
        std::ranges::move(onScreen(overlay, matches), back_inserter(nodes));
    return nodes;
}

// A sheet of the store or of a login covers everything.
Node* platformSheet() {
    const auto* screen = dynamic_cast<const host::PlatformScreen*>(Director::shared()->getOverlay());
    return screen ? screen->getSheetNode() : nullptr;
}

// Sorts from top to bottom, then each row from left to right. The heights must be in order before
// the rows are cut, because upper_bound searches a sorted range.
void sortInReadingOrder(Nodes& nodes) {
    const auto x = [](const Node* node) { return node->worldBoundingBox().center().x; };
    const auto depth = [](const Node* node) { return -node->worldBoundingBox().center().y; };
    std::ranges::stable_sort(nodes, {}, depth);
    for (auto row = nodes.begin(); row != nodes.end();) {
        // A row reaches 12 points down from its highest node, not from one neighbour to the next:
        // centres at 500 and 492 share a row, and 486 begins a new one. The bound lies past the
        // first node at least, so the loop moves on.
        const auto next = std::ranges::upper_bound(row, nodes.end(), depth(*row) + kRowTolerance, {}, depth);
        std::ranges::stable_sort(row, next, {}, x);
        row = next;
    }
}

// The platform's sheet is asked first, then the popup, then the whole screen, and the first place
// with a match is the only one used. A button in a popup thus hides its namesake behind it, and an
// index counts within that one place.
Nodes search(const QVPopup* popup, const std::function<bool(const Node*)>& matches) {
    Nodes nodes = onScreen(platformSheet(), matches);
    if (nodes.empty()) nodes = onScreen(popup ? popup->getNode() : nullptr, matches);
    if (nodes.empty()) nodes = onScreen(matches);
    sortInReadingOrder(nodes);
    return nodes;
}

std::string labelText(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->getString();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(node)) return label->getString();
    // Also the answer for a node that is no label, so callers take an empty text to mean that
    // there is none.
    return "";
}

std::set<std::string> namesOnScreen() {
    std::set<std::string> names;
    for (const Node* node : onScreen([](const Node* node) { return !node->getNames().empty(); })) {
        names.insert(node->getNames().begin(), node->getNames().end());
    }
    return names;
}

template <class Words>
std::string listed(const Words& words) {
    std::string list;
    for (const std::string& word : words) list += " \"" + word + '"';
    return list;
}

}  // namespace

// The index counts from 0 in reading order. A miss fails the test but does not stop it, so the
// caller has to deal with null.
Node* GameDriver::find(const std::string& name, int index) const {
    const Nodes found = findAll(name);
    if (index >= 0 && index < std::ssize(found)) return found[index];
    ADD_FAILURE() << "No \"" << name << "\" number " << index << " is on screen. There are:" << listed(namesOnScreen());
    return nullptr;
}

Node* GameDriver::findText(const std::string& text, int index) const {
    // The text may be the words on screen or their localization key. The whole label must equal
    // one of them; showsText is the one that accepts a part.
    const Nodes found = search(popup(), [&, translated = translate(text)](const Node* node) {
        const std::string shown = labelText(node);
        return !shown.empty() && (shown == text || shown == translated);
    });
    if (index >= 0 && index < std::ssize(found)) return found[index];
    ADD_FAILURE() << "No text \"" << text << "\" number " << index << " is on screen. There are:" << listed(texts());
    return nullptr;
}

Nodes GameDriver::findAll(const std::string& name) const {
    return search(popup(), [&](const Node* node) { return std::ranges::count(node->getNames(), name) > 0; });
}

Nodes GameDriver::nodes() const {
    return onScreen([](const Node*) { return true; });
}

bool GameDriver::showsText(const std::string& part) const {
    // Reads the whole screen, and does not stop at the popup as findText does.
    return std::ranges::any_of(texts(), [&, translated = translate(part)](const std::string& text) {
        return text.find(part) != std::string::npos || text.find(translated) != std::string::npos;
    });
}

GameDriver::Texts GameDriver::texts() const {
    Nodes labels = onScreen([](const Node* node) { return !labelText(node).empty(); });
    sortInReadingOrder(labels);
    Texts texts;
    std::ranges::transform(labels, back_inserter(texts), labelText);
    return texts;
}

std::string GameDriver::textOf(const std::string& name, int index) const {
    Node* node = find(name, index);
    // An edit box answers with its own text. For other nodes it is the first label inside in tree
    // order, which need not be the leftmost. When find has failed, the result is empty.
    if (const auto* box = dynamic_cast<EditBox*>(node)) return box->getText();
    const Nodes labels = onScreen(node, [](const Node* inner) { return !labelText(inner).empty(); });
    return labels.empty() ? "" : labelText(labels.front());
}

std::string GameDriver::translate(const std::string& key) const {
    return QVLocalization::sharedLocalization()->getRawText(key);
}

Point GameDriver::pointOf(const Node* node) const {
    if (!node) return {};
    const Rect box = node->worldBoundingBox();
    const Rect seen = box.intersection(clipOf(node));
    // The centre of the part that shows: if a list shows just the top 40 points of a row, the
    // point is 20 below the row's top. A node fully out of sight gives the centre of its whole
    // box.
    return (seen.isEmpty() ? box : seen).center();
}

QVPopup* GameDriver::popup() const {
    const QVPopupManager* manager = QVPopupManager::existing();
    return manager ? manager->getCurrentPopup() : nullptr;
}

// Without the farm there is no popup layer, and the scene takes its place.
void GameDriver::show(QVPopup* popup) {
    Node* container = QVGameScene::existing() ? nullptr : Director::shared()->getRunningScene();
    QVPopupManager::shared()->showPopup(popup, nullptr, container);
    settle();
}

void GameDriver::closePopups() {
    // Closing one popup can bring up the next, so the game settles before the next look. The limit
    // turns an endless queue into a failed test instead of a hang.
    for (int i = 0; popup() && i < kMaxQueuedPopups; ++i) {
        QVPopupManager::shared()->closePopup();
        settle();
    }
    EXPECT_EQ(popup(), nullptr) << "The popups do not end";
}

void GameDriver::screenshot(const std::string& name) {
    drawScreen().save(name);
}

Canvas& GameDriver::drawScreen() {
    return m_state->canvas.drawScreen();
}

void GameDriver::loseGlContext() {
    m_state->canvas.loseContext();
    // Sent after the loss, so the listeners run when the old context is already gone.
    NotificationCenter::shared()->postNotification(Director::kContextRestored);
}

}  // namespace support
