#pragma once

#include "Core/Callback.h"
#include "Scene/Node.h"

namespace engine {

// An entry of a Menu, anchored at its centre.
class MenuItem : public Node {
public:
    // The handler gets the item.
    static MenuItem* create(Node* normal = nullptr, Node* selected = nullptr, Handler handler = {});
    MenuItem();

    // The normal image gives the item its size, and stands in when there is no selected one.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    void activate();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> m_normalImage;
    RefPtr<Node> m_selectedImage;
    Handler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
