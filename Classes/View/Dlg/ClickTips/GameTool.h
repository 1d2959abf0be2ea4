#pragma once

#include "Prelude.h"
#include "View/Iso/ActionTool.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tolvane {

class QVIsoEntity;
class QVItemDefault;

// A tool that comes out of the package, and so shows how many there are.
constexpr bool isStockItem(ToolKind kind) {
    using enum ToolKind;
    return kind == Item || kind == FeedPasture || kind == MonkeyNet || kind == FeedZooAnimal;
}

// A tool that acts as soon as it is pressed, and is never dragged.
constexpr bool isPressOnly(ToolKind kind) {
    return kind == ToolKind::Rotate || kind == ToolKind::Store || kind == ToolKind::Mate;
}

// The tool that the player is dragging from the tool menu, and the maker of the cursor that shows it. The map views
// under the finger read it through current().
class GameTool : public Ref {
public:
    // Children of the cursor.
    static constexpr int kRecipePanelTag = 888;
    static constexpr int kLockedPanelTag = 999;

    static GameTool* create(QVIsoEntity* entity = nullptr, const QVItemDefault* item = nullptr,
                            ToolKind kind = ToolKind::Item);
    // The tool of the drag under way, or else of the last one; none before the first.
    static GameTool* current();
    GameTool(QVIsoEntity* entity, const QVItemDefault* item, ToolKind kind);
    ~GameTool() override;

    // The map view whose menu the tool came from; none once it is gone.
    QVIsoEntity* getEntity() const { return m_entity; }
    // None for a tool that is no item, such as the sickle.
    const QVItemDefault* getItem() const { return m_item; }
    ToolKind getKind() const { return m_kind; }
    const std::string& getPictureName() const { return m_pictureName; }
    // False for an item above the player's level, and for none.
    bool isUnlocked() const;
    // A sweep starts on the view whose menu it came from; the views keep this mark.
    bool getStart() const { return m_started; }
    void setStart(bool started) { m_started = started; }

    // What follows the finger; none for a tool that is only pressed.
    Node* makeCursor(std::string_view kindText, const std::string& recordName, const std::string& toolId, int count,
                     ToolKind kind);
    // The item with a count, and with its recipe. Both give the locked panel for an item above the player's level.
    Node* createCountInfoNode(const std::string& itemId, int count);
    Node* createMakeInfoNode(const std::string& productId);
    Node* makeUnlockedPanel();
    // Changes the cursor's count, if it has one.
    void showCount(int count);
    // Moves a panel of the cursor to a side of the finger where it is inside the window.
    void adjustInfoNodePosition(Node* panel) const;

    // A round badge (tag 1) with the count (tag 2) in it, as cursors and tool buttons wear it.
    static Node* createCountBadge(int count);

private:
    Node* createPictureNode(const std::string& toolId);
    bool isLocked(const std::string& itemId);

    WeakPtr<QVIsoEntity> m_entity;
    const QVItemDefault* m_item;
    ToolKind m_kind;
    bool m_started = false;
    std::string m_pictureName;
    WeakPtr<Label> m_countLabel;
    Point m_panelReach;  // how far from the finger a panel stands, to the side and upwards
};

}  // namespace Tolvane
