/*
 * Shows one of two child images according to the selection, and runs a handler when activated.
 */
#include "Widget/MenuItem.h"

#include <utility>

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* selected, Handler handler) {
    auto* item = make<MenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setHandler(std::move(handler));
    return item;
}

MenuItem::MenuItem() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItem::replaceImage(RefPtr<Node>& slot, Node* image) {
    // The slot already holds the new image when the old child is removed.
    removeChild(std::exchange(slot, image));
    if (image) image->setAnchorPoint({});
    addChild(image, -1);
    // Applies the current selection again, so that an image set on a selected item gets the right
    // visibility.
    setSelected(m_selected);
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    if (m_normalImage) m_normalImage->setVisible(!selected || !m_selectedImage);
    if (m_selectedImage) m_selectedImage->setVisible(selected);
}

void MenuItem::activate() {
    // The handler may remove the item from its parent; this reference keeps it alive until the
    // call returns.
    const RefPtr<Node> self(this);
    // Called through a copy, as the handler may call setHandler() on this item.
    if (const Handler handler = m_handler; handler && m_enabled) handler(this);
}

}  // namespace engine
