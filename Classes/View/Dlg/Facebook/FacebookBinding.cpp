/*
 * Maps the reply code of a binding request to an outcome and acts on it: a refusal shows the
 * server's message and logs out of Facebook, while an accepted binding takes over the reply's game
 * id before reloading or confirming.
 */
#include "View/Dlg/Facebook/FacebookBinding.h"

#include "Controller/QVGameController.h"
#include "Net/QVNetResult.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

FacebookBinding outcomeOf(int code) {
    switch (code) {
        case 1: return FacebookBinding::First;
        case 2: return FacebookBinding::Repeated;
        case 3:
        case 4: return FacebookBinding::OtherFarm;
        // Codes outside 1 to 4 count as a refusal.
        default: return FacebookBinding::Refused;
    }
}

}  // namespace

FacebookBinding handleFacebookBinding(const QVNetResult& result) {
    const Dictionary& reply = result.reply();
    const FacebookBinding outcome = outcomeOf(reply.intValue("code"));
    if (outcome == FacebookBinding::Refused) {
        QVShowScrollingText::showKey(reply.text("msg"));
        QVUtilies::fbLogout();
        return outcome;
    }
    // Set before relogin(), so the new id is in place when the other farm is loaded.
    QVStaticData::shared()->setGameuid(reply.intValue("gameuid"));
    if (outcome == FacebookBinding::OtherFarm) {
        QVGameController::shared()->relogin(true);
    } else {
        QVShowScrollingText::showKey("bindingSuccess");
    }
    return outcome;
}

}  // namespace Tolvane
