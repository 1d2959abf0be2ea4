/*
 * Maps the finger's position to one child item, moves the selection there on press and drag, and
 * activates it on release.
 */
#include "Widget/Menu.h"

#include "Input/TouchDispatcher.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() : Widget(touchPriority::kMenu, Touches::Swallowed) {}

void Menu::onRelease(const Touch&) {
    // Taken and deselected before activate(), so the handler runs when the menu is done with its
    // own state.
    MenuItem* chosen = m_selected;
    select(nullptr);
    if (chosen) chosen->activate();
}

MenuItem* Menu::itemAt(Point location) const {
    const Point local = convertToNodeSpace(location);
    // Where items overlap, the first match in child order wins.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->boundingBox().contains(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selected) m_selected->setSelected(false);
    m_selected = item;
    if (item) item->setSelected(true);
}

}  // namespace engine
