#pragma once

#include "Map/GridPoint.h"
#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// The speech bubble of the feature guides' girl; each tip has a new one. It fades in beside her, and after three
// seconds out again unless it is one to keep. It posts "closeNpcTip:" and its key: a kept one as it appears, any other
// as it closes.
class QVIntroduceLayer : public GameUIFactory {
public:
    QVIntroduceLayer();
    bool init() override;

    void setData(std::string textKey, bool keep);
    // In the window.
    Rect getNodeRect() const;
    void close() override;
    bool onTouchBegan(Touch* touch) override;
    // It places itself, where the popup manager would centre it.
    void setPosition(Point) override {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    void updatePos(GridPoint cell, Point offset);
    void incCounter();
    void reportTip() const;

    std::string m_textKey;
    bool m_keeps = false;
    bool m_isShown = false;
    RefPtr<Label> m_label;
    RefPtr<Node> m_bubble;
};

}  // namespace Tolvane
