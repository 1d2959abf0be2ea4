#include "View/Dlg/Notice/loadScreen.h"

#include "Action/SpriteActions.h"
#include "Controller/QVTextureController.h"
#include "Controller/SecondClickGuard.h"
#include "Text/Label.h"
#include "View/Node/QVProgressBar.h"

namespace Tolvane {
namespace {

constexpr const char* kDotFrames[] = {"shengluo1.png", "shengluo2.png", "shengluo3.png"};
constexpr float kSecondsPerDot = 0.3f;
constexpr float kBarSpeed = 300;
constexpr float kStartPercent = 20;
constexpr float kWaitingPercent = 98;
// The HUD stays in sight under it, but must not act while the farm is changing: a shop opened then would sell on the
// farm that comes, at its prices. So it takes every touch ahead of every button, after the guard of second clicks.
constexpr int kTouchPriority = SecondClickGuard::kTouchPriority + 1;

// An empty one for a missing picture.
Sprite* spriteOf(const char* picture) {
    Sprite* sprite = Sprite::create();
    sprite->setDisplayFrame(QVTextureController::shared()->createSpriteFrameTryFromSheet(picture));
    return sprite;
}

}  // namespace

loadScreen::loadScreen() : SharedDialog("loadpopup.ccbi", "loadScreen", PopupTag::kLoadScreen) {
    setCloseOnKeyBackPressed(false);
    setOpenEffect(false);
    setTouchPriority(kTouchPriority);
}

void loadScreen::setProgressBar(QVProgressBar* bar) {
    m_progressBar = bar;
}

void loadScreen::bind(LayoutBindings& layout) {
    layout.member("loadText", m_loadText);
}

void loadScreen::initialize() {
    m_loadText->setVisible(false);
    const Point middle = m_loadText->getPosition();

    Sprite* word = spriteOf("loadingTXT.png");
    word->setPosition(middle);

    m_dots = spriteOf(kDotFrames[0]);
    m_dots->setAnchorPoint({0, 0});
    m_dots->setPosition(word->boundingBox().maxX(), word->boundingBox().minY());

    m_progressBar = QVProgressBar::create(this, spriteOf("progress_bar.png"));
    m_progressBar->setBackground(spriteOf("progress_bg.png"));
    m_progressBar->setAnchorPoint({0.5f, 2});
    m_progressBar->setPosition(middle);
    m_progressBar->setSpeed(kBarSpeed);

    getNode()->addChild(m_progressBar);
    getNode()->addChild(word);
    getNode()->addChild(m_dots);
}

void loadScreen::onActive() {
    std::vector<SpriteFrame*> frames;
    for (const char* name : kDotFrames)
        frames.push_back(QVTextureController::shared()->createSpriteFrameTryFromSheet(name));
    m_dots->runAction(act::repeatForever(act::animate(frames, kSecondsPerDot)));
    m_progressBar->progressDirectTo(kStartPercent);
    m_progressBar->progressTo(kWaitingPercent);
}

void loadScreen::onClose() {
    if (!m_progressBar) return;  // closed without ever having been shown
    m_dots->stopAllActions();
    m_progressBar->progressDirectTo(100);
}

}  // namespace Tolvane
