#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Lists the kinds of reminder that the game sends. Their buttons change nothing.
class QVNoticeSettingLayer : public SharedDialog<QVNoticeSettingLayer> {
public:
    QVNoticeSettingLayer() : SharedDialog("iPad_noticeSetting.ccbi", "QVNoticeSettingLayer") {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;

    RefPtr<Node> m_listHolder;
};

}  // namespace Tolvane
