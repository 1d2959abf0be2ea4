#pragma once

#include <cstdint>
#include <optional>

#include "Model/ItemAmount.h"
#include "Scene/Layer.h"

namespace Tolvane {

// A wheel of twelve prizes under a fixed pointer. A quick swipe sets it spinning, and it always stops on the cell that
// it was given. It posts the texts below under Notification::kRotate.
class QVRotateView : public Layer {
public:
    static constexpr int kCells = 12;
    static constexpr char kTouchedWhileDisabled[] = "TouchBegan";
    static constexpr char kStarted[] = "StartRotate";
    static constexpr char kFinished[] = "RotateFinished";

    static QVRotateView* create() { return make<QVRotateView>(); }
    bool init() override;
    void addRotatePanel();

    // Twelve "item:count" and the index of the winner, joined by commas. Animated, the cells come one by one.
    void setRotateData(const std::string& data, bool animated);
    const std::string& getRotateData() const { return m_data; }
    // A disabled wheel lies under a cover.
    void setEnabled(bool enabled);
    bool isSpinning() const { return m_spin.has_value(); }
    // A spin, or the laying of the cells, stands still in between.
    void pause() { pauseSchedulerAndActions(); }
    void resume() { resumeSchedulerAndActions(); }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch*) override { m_drag.reset(); }

private:
    // Times are milliseconds, angles degrees clockwise.
    struct Drag {
        std::uint32_t pressTime = 0;
        std::uint32_t lastMoveTime = 0;
        Point lastPoint;
        float pressRotation = 0;
        float turned = 0;
        float lastDelta = 0;
    };
    struct Spin {
        float target = 0;
        int steps = 0;
        int step = 0;
    };

    void _addRotateCell(int index);
    void addNextCell();
    float getAngleByTouchPoint(Point point) const;
    bool isOnWheel(Point point) const;
    void startSpin(float degreesPerSecond, bool clockwise);
    void stepSpin();
    void rotateFinished();

    RefPtr<Node> m_wheel;
    RefPtr<Node> m_cells;
    RefPtr<Node> m_cover;
    std::string m_data;
    std::vector<ItemAmount> m_prizes;
    int m_targetIndex = 0;
    int m_cellsLaid = kCells;
    std::optional<Drag> m_drag;
    std::optional<Spin> m_spin;
};

}  // namespace Tolvane
