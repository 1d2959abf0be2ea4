#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// The newspaper, in which other players advertise their goods.
class Newspaper : public SharedDialog<Newspaper> {
public:
    // The offers to show at the next opening.
    void setNextNewsPaperList(Dictionary*) { NOT_BUILT(); }

    int coinTime = 0;   // of the last refresh paid with coins
    int callTime = 0;   // of the last fetch
    int dealCount = 0;  // what is left of the daily deal
    void setbuilding(QVIsoEntity*) { NOT_BUILT(); }
    void openNextListOrSaySo() { NOT_BUILT(); }
};

}  // namespace Tolvane
