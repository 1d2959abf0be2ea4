/*
 * Fills a bar picture either at once or through a timed action. Both ways first stop the action
 * under the shared tag, so a single movement controls the percentage. Background and foreground
 * are children placed behind and in front of the bar.
 */
#include "View/Node/QVProgressBar.h"

#include <algorithm>

#include "Action/SpriteActions.h"

namespace Tolvane {
namespace {

constexpr int kMoveTag = 0;
constexpr float kFull = 100;
constexpr Point kBackgroundOffset{3, 0};

}  // namespace

QVProgressBar* QVProgressBar::create(Node* target, Sprite* bar) {
    auto* progressBar = make<QVProgressBar>();
    progressBar->setSprite(bar);
    progressBar->setMidpoint({0, 0.5f});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setTarget(target);
    return progressBar;
}

void QVProgressBar::progressDirectBy(float delta) {
    // An action still running would overwrite the value set here.
    stopActionByTag(kMoveTag);
    setPercentage(getPercentage() + delta);
}

void QVProgressBar::progressBy(float delta) {
    stopActionByTag(kMoveTag);
    const float start = getPercentage();
    // The speed divides, so it must be above zero. Moving from 20 by 30 at speed 10 takes 3
    // seconds and ends at 50.
    runAction(act::progressFromTo(delta / m_speed, start, std::min(start + delta, kFull)), kMoveTag);
}

void QVProgressBar::setBackground(Node* background) {
    replaceDecoration(m_background, background, kBackgroundOffset, -1);
}

void QVProgressBar::setForeground(Node* foreground) {
    replaceDecoration(m_foreground, foreground, {}, 1);
}

void QVProgressBar::replaceDecoration(WeakPtr<Node>& slot, Node* node, Point offset, int zOrder) {
    const RefPtr<Node> held = node;  // it may be the one that is removed
    // The slot is weak, so it is empty if the old node is already gone.
    if (slot) slot->removeFromParent();
    slot = node;
    // Passing null just removes the old decoration.
    if (!node) return;
    node->setPosition(getContentSize().center() + offset);
    addChild(node, zOrder);
}

}  // namespace Tolvane
