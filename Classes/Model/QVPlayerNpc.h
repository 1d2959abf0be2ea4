#pragma once

#include "Model/QVEntity.h"
#include "Model/QVUserRecords.h"

namespace Tolvane {

class QVIsoUnmoveable;

// A visitor to the farm: someone with an order, the postman, the peddler, the truck or a guide.
class QVPlayerNpc : public QVEntity {
public:
    // The name of its skeleton.
    const std::string& getbaseCacheKey() const { return baseCacheKey; }
    void setbaseCacheKey(std::string name) { baseCacheKey = std::move(name); }
    const std::string& getskinSerial() const { return skinSerial; }
    void setskinSerial(std::string serial) { skinSerial = std::move(serial); }
    // Its role, such as "ORDER_NPC".
    const std::string& getType() const { return type; }
    void setType(std::string role) { type = std::move(role); }
    QVUserOrder* getnpcData() const { return npcData; }
    void setnpcData(QVUserOrder* order) { npcData = order; }
    // The cell that it walks to.
    Point getendPoint() const { return endPoint; }
    void setendPoint(Point cell) { endPoint = cell; }
    // The picture's offset for each pose.
    Dictionary* getassetposinfo() const { return assetposinfo; }
    void setassetposinfo(Dictionary* offsets) { assetposinfo = offsets; }
    Dictionary* getmcDataObj() const { return mcDataObj; }
    void setmcDataObj(Dictionary* data) { mcDataObj = data; }
    // The fixed building that it belongs to.
    QVIsoUnmoveable* getbuilding() const { return building; }
    void setbuilding(RefPtr<QVIsoUnmoveable> view) { building = std::move(view); }

    std::string baseCacheKey;
    std::string skinSerial;
    std::string type;
    RefPtr<QVUserOrder> npcData;
    Point endPoint;
    RefPtr<Dictionary> assetposinfo;
    RefPtr<Dictionary> mcDataObj;
    RefPtr<QVIsoUnmoveable> building;
};

}  // namespace Tolvane
