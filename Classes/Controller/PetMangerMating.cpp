// The mating of two zoo animals, and the birth.

#include "Controller/PetManger.h"
#include "Model/QVPet.h"

namespace Tolvane {

std::vector<RefPtr<QVNewAnimal>> PetManger::getMatablePetArray(std::string_view, std::string_view) const {
    NOT_BUILT();
    return {};
}

void PetManger::runCompleteCallBack() {
    NOT_BUILT();
}

void PetManger::bornCompleteCallBack() {
    NOT_BUILT();
}

}  // namespace Tolvane
