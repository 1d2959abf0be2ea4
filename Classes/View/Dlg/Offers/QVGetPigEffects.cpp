/*
 * Turns and pulses the rays for as long as the dialog is shown.
 */
#include "View/Dlg/Offers/QVGetPigEffects.h"

#include "Action/Actions.h"

namespace Tolvane {

QVGetPigEffects::QVGetPigEffects()
    : SharedDialog("rechargePigEffects.ccbi", "QVGetPigEffects", PopupTag::kGetPigEffects) {}

void QVGetPigEffects::bind(LayoutBindings& layout) {
    layout.member("effectdSpr", m_rays);
    layout.button("onCloseClick", this, &QVGetPigEffects::onCloseButtonClick);
}

void QVGetPigEffects::onActive() {
    using namespace act;
    // The instant turn to 0 restarts each round; without it the second would swing back from 180
    // to 90. The pulse runs alongside, on a cycle of 1.5 seconds against 1.
    m_rays->runAction(repeatForever(sequence({rotateTo(0, 0), rotateTo(0.5f, 90), rotateTo(0.5f, 180)})));
    m_rays->runAction(repeatForever(sequence({scaleTo(0.5f, 0.5f), scaleTo(0.5f, 1.2f), scaleTo(0.5f, 0.5f)})));
}

}  // namespace Tolvane
