/*
 * Builds a picture at double scale that makes one full turn a second without end.
 */
#include "View/Node/QVLoadingModule.h"

#include "Action/Actions.h"
#include "Controller/QVTextureController.h"
#include "Scene/Sprite.h"

namespace Tolvane {

void QVLoadingModule::initSkin() {
    Sprite* spinner = QVTextureController::shared()->createSpriteTryFromSheet(m_fileName);
    // Without the picture the node simply stays empty.
    if (!spinner) return;
    spinner->setScale(2);
    spinner->runAction(act::repeatForever(act::rotateBy(1, 360)));
    addChild(spinner);
}

}  // namespace Tolvane
