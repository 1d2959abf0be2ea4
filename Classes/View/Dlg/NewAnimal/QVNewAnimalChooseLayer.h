#pragma once

#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoNewAnimal;
class QVNewAnimal;
class QVNewAnimalChooseCell;

// Chooses a mate for a zoo animal, on a wheel whose middle row is the choice.
class QVNewAnimalChooseLayer : public SharedDialog<QVNewAnimalChooseLayer> {
public:
    QVNewAnimalChooseLayer();
    ~QVNewAnimalChooseLayer() override;

    // Kept until the dialog closes.
    void setPetData(QVIsoNewAnimal* asking, const std::vector<RefPtr<QVNewAnimal>>& mates);
    const std::vector<RefPtr<QVNewAnimal>>& getitemData() const { return m_mates; }
    // The row in the middle; the first mate is row 1.
    int getSelectIndex() const;

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;
    QVNewAnimal* mateAt(int row) const;
    void onConfirmButtonClick();

    RefPtr<QVIsoNewAnimal> m_asking;
    std::vector<RefPtr<QVNewAnimal>> m_mates;

    RefPtr<Node> m_listHolder;
    RefPtr<QVTableViewExt<QVNewAnimalChooseCell>> m_list;
    RefPtr<ControlButton> m_okButton;
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_name;
};

}  // namespace Tolvane
