#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The book of all zoo animals.
class QVAnimalBookLayer : public SharedDialog<QVAnimalBookLayer> {
public:
    void open() { NOT_BUILT(); }
    // True when the animal is new to the book.
    bool flipToNeedPage(const std::string& /*animalId*/) {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
