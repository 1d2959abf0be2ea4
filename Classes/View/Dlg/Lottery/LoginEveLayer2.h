#pragma once

#include <array>
#include <optional>

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;
class QVRotateView;

// The lottery. The server deals the wheels in advance, each with the cell on which it will stop. A prize is claimed
// when the wheel stops, and credited when the player collects it.
class LoginEveLayer2 : public SharedDialog<LoginEveLayer2> {
public:
    LoginEveLayer2();
    ~LoginEveLayer2() override;

    // The building that credits the prizes.
    void setQVIsoEntity(QVIsoEntity* building);

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onClose() override;

    // Showing
    void initRewardCell();
    void setRotateData(bool animated);
    void refreshAgainBtn();
    void setLayerVisible(bool help);
    void displayTile();
    void changTitle();

    // A spin
    void onConfirmButtonClick();
    // Arms one spin.
    void SetingCondition();
    void _receiveMsg(String* event);
    void doSendCmd();
    void onSuccess(QVNetResult* result);
    void getRewardAction();

    void _startLights();
    void _stopLights();
    void _playLightsAnim();
    void showLamps(int lit);

    WeakPtr<QVIsoEntity> m_building;
    std::optional<ItemAmount> m_prize;  // won, and not yet collected
    std::size_t m_recordIndex = 0;
    int m_lampFrames = 0;

    RefPtr<Node> m_wheelHolder;
    RefPtr<QVRotateView> m_wheel;
    RefPtr<ControlButton> m_closeButton;
    RefPtr<ControlButton> m_againButton;
    RefPtr<ControlButton> m_prizeButton;
    RefPtr<Node> m_rainbow;
    RefPtr<Sprite> m_costPicture;
    RefPtr<Label> m_costLabel;
    RefPtr<Label> m_ticketLabel;
    RefPtr<Label> m_ticker;
    std::array<RefPtr<Label>, 3> m_seriesCounts;
    RefPtr<Sprite> m_specialPicture;
    RefPtr<Label> m_specialCount;
    std::array<RefPtr<Sprite>, 4> m_lamps;  // in the order in which they light
    RefPtr<Node> m_helpPage;
    RefPtr<Node> m_rewardPage;
};

}  // namespace Tolvane
