#pragma once

#include <functional>

#include "View/Dlg/QVCellBase.h"

namespace engine {
class ProgressTimer;
}

namespace Tolvane {

class QVNewAnimal;

// A row of the zoo house's list. The selected animal is larger, and shows its name and its sell button.
class NewAniCell : public QVCellBase {
public:
    static constexpr int kColumns = 4;

    NewAniCell();
    ~NewAniCell() override;

    // None leaves the place empty.
    void changeItem(int column, const QVNewAnimal* animal);
    // A column outside the row selects none.
    void select(int column, bool animated);

    std::function<void(int column)> onTapped;
    std::function<void(int column)> onSell;

private:
    struct Place {
        RefPtr<Node> root;
        RefPtr<ControlButton> picture;
        RefPtr<Node> details;
        RefPtr<Label> name;
        RefPtr<Node> careIcon;
        RefPtr<ProgressTimer> careBar;
        RefPtr<Label> careCount;
    };

    void bind(LayoutBindings& layout) override;
    void onNodeLoaded(Node* root) override;
    static void makeCareIcon(Place& place);
    void onImageClick(ControlButton* sender);
    void onSellBtnClick(ControlButton* sender);

    std::array<Place, kColumns> m_places;
};

}  // namespace Tolvane
