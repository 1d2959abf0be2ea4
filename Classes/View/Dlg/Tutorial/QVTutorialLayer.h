#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/Tutorial/AnimationDialog.h"

namespace Tolvane {

// Shows an animation with a text below it, for a feature guide to use. Closing it tells the guide.
class QVTutorialLayer : public SharedDialog<QVTutorialLayer, AnimationDialog> {
public:
    QVTutorialLayer();

    // For the next show; the key may be empty.
    void setData(std::string textKey, std::string animation, Point position);
    void close() override;

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void addCaptions();

    static constexpr float kTextWidth = 550;  // and as tall as the text

    std::string m_textKey;
    Point m_animationPosition;
    RefPtr<Label> m_label;
};

}  // namespace Tolvane
