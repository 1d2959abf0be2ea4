#pragma once

#include "View/Dlg/Friend/FriendCard.h"

namespace Tolvane {

// The card of a friend who asks for help. It only leads to the farm.
class QVFriendHelpCell : public FriendCard {
public:
    void drawCell(int index) override;
    QVPlayer* getData(int index) const override;
};

}  // namespace Tolvane
