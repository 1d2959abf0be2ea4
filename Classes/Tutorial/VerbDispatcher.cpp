/*
 * Runs a script text by splitting it at colons, finding its verb in the map that the constructor
 * starts filling, and calling checkAction(), initData() and enterAction() on that action in this
 * order.
 */
#include "Tutorial/VerbDispatcher.h"

#include "Core/Parse.h"
#include "Tutorial/Actions/QVTAPanMap.h"
#include "Tutorial/Actions/QVTASetClickCancle.h"
#include "Tutorial/Actions/QVTAShowArrow.h"

namespace Tolvane {

VerbDispatcher::VerbDispatcher() {
    add<QVTAPanMap>("panMap");
    add<QVTASetClickCancle>("setClickCancle");
    add<QVTAShowArrow>("showArrow");
}

VerbDispatcher::~VerbDispatcher() = default;

void VerbDispatcher::performAction(std::string_view text) {
    const std::vector<std::string> pieces = splitText(text, ':');
    const auto found = pieces.size() < 2 ? m_actions.end() : m_actions.find(pieces[0]);
    if (found == m_actions.end()) return;

    // A tutorial's last action stops it, which lets go of this dispatcher.
    const RefPtr<VerbDispatcher> self(this);
    QVTAction& action = *found->second;
    if (action.checkAction(pieces[1]) == QVTAction::Verdict::Skip) return;
    action.initData(pieces[1]);
    action.enterAction();
}

void VerbDispatcher::removeArrow() {
    // The constructor's "showArrow" entry must stay and keep its type: at() throws for a missing
    // verb, and the cast is unchecked.
    actionOf<QVTAShowArrow>("showArrow").removeArrow();
}

}  // namespace Tolvane
