#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;
class QVIsoTrain;
class QVNetResult;

// The train's cargo: up to twelve boxes to load or to ask friends for, and the button that sends the train off. On a
// friend's farm the player can only load the boxes that are marked for help.
class QVTrainOrderLayer : public SharedDialog<QVTrainOrderLayer> {
public:
    QVTrainOrderLayer();

    // Before each show.
    void initData(QVIsoEntity* station, QVIsoTrain* train);
    // In the window; (0, 0) when there is no such box.
    Point getOrderBoxPosition(int index) const;
    // Its load has set off, or has been answered.
    void refreshBox(int index);
    // What the train would score if it left now: 15 and a point for every hour begun, 30 at most.
    static int caculateScore();

    void onGameTick() override;
    bool onTouchBegan(Touch* touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onClose() override;

    void buildBoxes();
    void drawBox(int index);
    void selectBox(int index);
    void showDetails(int index);
    void thankHelper(int index);
    void updateAskHelpButton();
    void updateLoadStatus();

    void onloadCargoClick();
    void onAskHelpClick();
    void onFinishAllClick();
    void giveUpTrain();
    void sendTrainOff();
    void onRewardReply(QVNetResult* result);

    RefPtr<ControlButton> m_askHelpButton;
    RefPtr<ControlButton> m_finishButton;
    RefPtr<Label> m_leftTimeLabel;
    RefPtr<Label> m_coinLabel;
    RefPtr<Label> m_expLabel;
    RefPtr<Label> m_totalExpLabel;
    RefPtr<Label> m_scoreLabel;
    RefPtr<Sprite> m_expImage;
    RefPtr<Sprite> m_ticketImage;
    RefPtr<Sprite> m_cargoIcon;
    RefPtr<Node> m_singleLayer;
    RefPtr<Node> m_allLayer;
    std::vector<RefPtr<Sprite>> m_boxes;

    WeakPtr<QVIsoEntity> m_station;
    WeakPtr<QVIsoTrain> m_train;
    int m_selected = 0;
};

}  // namespace Tolvane
