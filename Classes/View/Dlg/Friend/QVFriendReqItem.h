#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

class QVNetResult;
class QVPlayer;

// A row of the mail box, 700 x 120: a player who wants to be a friend, to accept or refuse.
class QVFriendReqItem : public QVCellBase {
public:
    QVFriendReqItem();
    ~QVFriendReqItem() override;

    void bind(LayoutBindings& layout) override;
    void onNodeLoaded(Node* root) override;
    void drawCell(int index) override;
    // Drops the request, and has the mail box draw its list anew.
    void deleteCellItem();

private:
    QVPlayer* requester() const;
    void onAgreeClick(ControlButton* sender);
    void onRefuseClick(ControlButton* sender);
    void onAccepted(QVNetResult* result);
    void resetNotice(std::string_view key);

    RefPtr<Label> m_noticeLabel;
    RefPtr<Label> m_nameLabel;
    RefPtr<Label> m_levelLabel;
    RefPtr<Sprite> m_portrait;
    RefPtr<ControlButton> m_agreeButton;
    RefPtr<ControlButton> m_refuseButton;
    Point m_noticeHome;
    int m_cellIndex = -1;
};

}  // namespace Tolvane
