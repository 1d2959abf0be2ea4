#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoNewAnimal;
class QVNewAnimal;

// Asks before a mating on a friend's farm, which costs energy.
class QVNewAnimalConfirmLayer : public SharedDialog<QVNewAnimalConfirmLayer> {
public:
    QVNewAnimalConfirmLayer();
    ~QVNewAnimalConfirmLayer() override;

    // Before the show; kept until the dialog closes.
    void initData(QVIsoNewAnimal* asking, QVNewAnimal* mate);

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onClose() override { initData(nullptr, nullptr); }
    void onConfirmButtonClick();

    RefPtr<QVIsoNewAnimal> m_asking;
    RefPtr<QVNewAnimal> m_mate;

    RefPtr<Label> m_info;
    RefPtr<Sprite> m_askingPicture;
    RefPtr<Sprite> m_matePicture;
};

}  // namespace Tolvane
