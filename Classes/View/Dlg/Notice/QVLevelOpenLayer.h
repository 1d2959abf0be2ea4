#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The bubble that says at which level a feature opens, and what it is. The next touch on the map hides it.
class QVLevelOpenLayer : public SharedDialog<QVLevelOpenLayer> {
public:
    QVLevelOpenLayer();

    // The two lines, already localized
    const std::string& getLevelInfo() const { return m_levelInfo; }
    void setLevelInfo(const std::string& text) { m_levelInfo = text; }
    const std::string& getIntroInfo() const { return m_introInfo; }
    void setIntroInfo(const std::string& text) { m_introInfo = text; }

    bool getIsShow() const { return m_isShown; }
    void setIsShow(bool shown) { m_isShown = shown; }
    void hide() { close(); }

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onShowWhileCurrent() override { onActive(); }
    void onClose() override { m_isShown = false; }

    RefPtr<Node> m_bubble;
    RefPtr<Label> m_levelLabel;
    RefPtr<Label> m_introLabel;
    std::string m_levelInfo;
    std::string m_introInfo;
    bool m_isShown = false;
};

}  // namespace Tolvane
