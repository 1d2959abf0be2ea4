#pragma once

#include <array>
#include <optional>

#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

class QVIsoTrain;

// Counts down to the next train, shows some of what it will ask for, and calls it at once for cash. Each tap on the
// station makes a new one.
class QVNextTrainOrderLayer : public GameUIFactory {
public:
    static QVNextTrainOrderLayer* create() { return make<QVNextTrainOrderLayer>(); }
    QVNextTrainOrderLayer() : GameUIFactory("nextTrainOrder.ccbi") {}

    void initData(QVIsoTrain* train);
    static std::string getReaminingTime();
    // The item ids of the next train's boxes, each once, in the order of their texts.
    static std::vector<std::string> parseOrderItems();

    void onGameTick() override;

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onClose() override;
    void onSpeedUpTrain();
    void onSpedUp();
    void onCallFailed();
    static bool isCalled();

    // The start time of the train that was called back and paid for, while the answer is on its way. Once it has
    // come, the train has another.
    static AppStatic<std::optional<int>> m_calledTrainStart;

    RefPtr<ControlButton> m_speedButton;
    RefPtr<Label> m_timeLabel;
    std::array<RefPtr<Sprite>, 3> m_icons;
    WeakPtr<QVIsoTrain> m_train;
};

}  // namespace Tolvane
