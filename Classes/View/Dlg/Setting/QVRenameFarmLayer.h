#pragma once

#include "View/Dlg/SharedDialog.h"

namespace engine {
class EditBox;
}

namespace Tolvane {

class QVHeadImgNode;

// The player's profile: portrait, level and the farm's name, which can be changed here.
class QVRenameFarmLayer : public SharedDialog<QVRenameFarmLayer> {
public:
    QVRenameFarmLayer();
    ~QVRenameFarmLayer() override;

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    void showName();
    void updateProgressBar();
    void onFinishEdit();
    void onPortraitBtn();

    RefPtr<Label> m_nameLabel;
    RefPtr<Label> m_levelLabel;
    RefPtr<Sprite> m_portrait;
    RefPtr<Node> m_levelBar;
    RefPtr<EditBox> m_nameInput;
    RefPtr<QVHeadImgNode> m_headImage;
};

}  // namespace Tolvane
