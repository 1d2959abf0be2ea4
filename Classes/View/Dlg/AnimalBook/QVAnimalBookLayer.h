#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVAnimalBookCell;

// The album of the zoo animals that the player has had, one family a spread. A drag across it turns the page.
class QVAnimalBookLayer : public SharedDialog<QVAnimalBookLayer> {
public:
    // The seconds for which the player looks at a new animal before the book opens.
    static constexpr float kOpeningDelay = 1.5f;

    QVAnimalBookLayer();
    ~QVAnimalBookLayer() override;

    // True when the animal is new to the book, which will then open on its spread and highlight it.
    bool flipToNeedPage(int animalId);
    // The same, and a new animal is marked as collected.
    bool collect(int animalId);
    // The animal that is to be highlighted; the page that does so sets 0.
    int getNewAnimalid() const { return m_newAnimalId; }
    void setNewAnimalid(int animalId) { m_newAnimalId = animalId; }
    // Whether the close button leads back to the zoo house's dialog.
    bool getCanOpenAniDlg() const { return m_returnsToHouse; }
    void setCanOpenAniDlg(bool returns) { m_returnsToHouse = returns; }

    static bool checkIsSuperAniaml(std::string_view name) { return name.find("Super") != std::string_view::npos; }

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;

    void drawPage(QVAnimalBookCell& page);
    void flip(bool forward);
    void onCloseBtnClick();

    bool m_returnsToHouse = false;
    int m_newAnimalId = 0;
    int m_openingSpread = 1;  // spreads count from 1
    int m_spread = 1;
    bool m_touchHasFlipped = false;

    RefPtr<Node> m_flipLayer;
    std::array<RefPtr<Node>, 2> m_halves;
    RefPtr<QVAnimalBookCell> m_leftPage;
    RefPtr<QVAnimalBookCell> m_rightPage;
};

}  // namespace Tolvane
