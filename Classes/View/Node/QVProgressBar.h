#pragma once

#include "Prelude.h"
#include "Scene/ProgressTimer.h"

namespace Tolvane {

// The loading bar: a picture that fills from the left, at once or at a steady speed, up to 100 percent.
class QVProgressBar : public ProgressTimer {
public:
    static QVProgressBar* create(Node* target, Sprite* bar);

    void progressDirectTo(float percent) { progressDirectBy(percent - getPercentage()); }
    void progressDirectBy(float delta);
    // A move replaces the one under way; one backwards takes no time.
    void progressTo(float percent) { progressBy(percent - getPercentage()); }
    void progressBy(float delta);

    // In percent a second.
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getBackground() const { return m_background; }
    void setBackground(Node* background);
    Node* getForeground() const { return m_foreground; }
    void setForeground(Node* foreground);

private:
    void replaceDecoration(WeakPtr<Node>& slot, Node* node, Point offset, int zOrder);

    float m_speed = 1;
    WeakPtr<Node> m_target;
    WeakPtr<Node> m_background;
    WeakPtr<Node> m_foreground;
};

}  // namespace Tolvane
