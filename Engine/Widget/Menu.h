#pragma once

#include <vector>

#include "Widget/MenuItem.h"
#include "Widget/Widget.h"

namespace engine {

// Serves the MenuItems among its children: the finger selects the item that it is on, and activates the one that it
// lifts from.
class Menu : public Widget {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    Menu();

private:
    bool contains(Point location) const override { return itemAt(location) != nullptr; }
    void onPress(const Touch& touch) override { select(itemAt(touch.getLocation())); }
    void onDrag(const Touch& touch) override { select(itemAt(touch.getLocation())); }
    void onRelease(const Touch& touch) override;
    void onPressCancelled() override { select(nullptr); }

    MenuItem* itemAt(Point location) const;
    void select(MenuItem* item);

    WeakPtr<MenuItem> m_selected;
};

}  // namespace engine
