/*
 * Reports how full the storage for an item is: crops count against seed_max, machines against
 * material_max, and other types give none. savedTotals refers to the session's own list, so a
 * change made through it is a change to the session.
 */
#include "Util/Storage.h"

#include "Database/Records.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"

namespace Tolvane {

std::optional<Storage> Storage::of(const QVItemDefault& item) {
    QVGameSession* session = gameSession();
    if (item.type == ItemType::kCrop) {
        return Storage{session->getCropItemNum(), activePlayer()->seed_max, session->savedCropTotals};
    }
    if (item.type == ItemType::kMachine) {
        return Storage{session->getMaterialItemNum(), activePlayer()->material_max, session->savedMaterialTotals};
    }
    return std::nullopt;
}

}  // namespace Tolvane
