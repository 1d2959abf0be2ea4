#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/Tutorial/AnimationDialog.h"

namespace Tolvane {

// Explains a gesture with a short animation under a title. Closing it tells the newbie tutorial.
class QVShowAniDlgLayer : public SharedDialog<QVShowAniDlgLayer, AnimationDialog> {
public:
    QVShowAniDlgLayer() : SharedDialog("newTutorialDlg.ccbi", "QVPopup", PopupTag::kShowAnimal) {}

    // For the next show.
    void setData(std::string animation, std::string titleKey);
    void close() override;

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    std::string m_titleKey;
    RefPtr<Label> m_title;
};

}  // namespace Tolvane
