#pragma once

#include "View/Dlg/MerchantsNpc/SunExchange.h"
#include "View/Dlg/SharedDialog.h"

namespace engine {
class ProgressTimer;
}

namespace Tolvane {

class QVNetCommand;

// The board of the day's three merchants, who come one after another and set three tasks each. Tasks earn suns, which
// are spent on the board's other side.
class QVMerchantsUI : public SharedDialog<QVMerchantsUI> {
public:
    // What the board opens on.
    enum class Type { Tasks, TaskCompleted };

    QVMerchantsUI() : SharedDialog("merchantsUI.ccbi", "QVMerchantsUI", PopupTag::kMerchants) {}

    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }
    // The mission whose completion is shown and paid.
    int getMissionidType() const { return m_missionId; }
    void setMissionidType(int missionId) { m_missionId = missionId; }

    // Ends the flight of a coin reward: its icon goes, and the HUD's counter pulses.
    static void rewardBack(Node* icon);

private:
    static constexpr int kTasks = 3;

    enum class View { Tasks, Exchange, Completion, Reward };

    struct TaskRow {
        RefPtr<Label> text;
        RefPtr<Label> progress;  // or the time until a new task comes
        RefPtr<Sprite> picture;
        RefPtr<Sprite> rewardPicture;
        RefPtr<Label> rewardCount;
        RefPtr<Node> tick;
        RefPtr<ControlButton> deleteButton;
        RefPtr<Node> speedUpRow;
        RefPtr<ControlButton> speedUpButton;
        RefPtr<Label> speedUpPrice;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    // Drawing
    void showView(View view);
    void onshowTaskPopup();
    void onTaskInformation();
    void drawTask(int index);
    void drawWait(int index);
    void onProgressTimer();
    void boxsAction(bool isEarned);
    void initTipArr();
    void setTitleTip();

    // The player's actions
    void onManTipClick();
    void onbuffClick();
    void onEnergyClick(ControlButton* sender);
    void onTrashClick(ControlButton* sender);
    void sendAndReload(QVNetCommand* command, const RefPtr<ControlButton>& button);
    void oncompletePopup();
    void onReceiveClick();
    void onLastClick();

    Type m_type = Type::Tasks;
    int m_missionId = 0;
    View m_view = View::Tasks;
    std::array<int, 4> m_tips{1, 2, 3, 4};  // the one that shows comes first

    RefPtr<Label> m_titleText;
    RefPtr<Node> m_taskLayer;
    std::array<TaskRow, kTasks> m_rows;
    RefPtr<Node> m_progressLayer;
    RefPtr<Sprite> m_progressPicture;
    RefPtr<ProgressTimer> m_progress;
    RefPtr<Node> m_receiveButton;
    RefPtr<ControlButton> m_switchButton;
    RefPtr<Node> m_exchangeLayer;
    SunExchange m_exchange;
    RefPtr<Node> m_completionLayer;
    RefPtr<Sprite> m_earnedPicture;
    RefPtr<Label> m_earnedCount;
    RefPtr<Node> m_rewardLayer;
    RefPtr<Node> m_rainbow;
    RefPtr<Sprite> m_rewardPicture;
    RefPtr<Label> m_rewardCount;
};

}  // namespace Tolvane
