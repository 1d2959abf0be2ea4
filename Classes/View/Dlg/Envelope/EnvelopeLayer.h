#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoUnmoveable;

// A letter with a reward from the game's team.
class EnvelopeLayer : public SharedDialog<EnvelopeLayer> {
public:
    EnvelopeLayer();

    // The gift building, out of which the reward flies.
    EnvelopeLayer* setBuilding(QVIsoUnmoveable* building);
    // The compensation for a stop of the server that the login has announced.
    static int getRewardNum();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void purgePopup() override {}

    void onGetRewardBtnClick();
    void flyReward(ItemAmount reward);

    WeakPtr<QVIsoUnmoveable> m_building;
    RefPtr<Label> m_titleLabel;
    RefPtr<Label> m_messageLabel;
    RefPtr<Label> m_countLabel;
    RefPtr<Sprite> m_picture;
};

}  // namespace Tolvane
