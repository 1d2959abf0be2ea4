#pragma once

#include "Prelude.h"

namespace Tolvane {

class AttributeReader;

// What every record of the item database has; the classes of the groups are in Records.h. A field is named after
// its attribute and keeps the value given here when the attribute is missing. Records live as long as the database
// and are only read.
class QVDBBaseDefault : public Ref {
public:
    virtual void _loadData(const AttributeReader& read);

    int id = 0;
    std::string name;  // for most groups the key of a text
    std::string type;  // "crop", "decoration", "machine", ...
    std::string data_type;
    std::string fix_type;
    std::string base_cache_key;
    std::string specialuid;
    std::string interaction;

    int in_store = -1;  // the shop's tab; -1 when it is not sold
    int unlock_level = -1;
    int unlock_charmLevel = -1;
    int coin_cost = -1;
    int cash_cost = -1;
    int coin_add = -1;
    std::string ticket_cost;  // id:count,id:count
    int isHotItem = -1;
    int isspecialFruit = -1;
    int singleOwnNum = 0;
};

}  // namespace Tolvane
