#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

// The board on which the tutorials tell parts of the interface what to highlight, report or let through: a state
// text for each name, such as "Gui", "ClickTips" or an item id. It lasts as long as the process.
class QVTAConfig : public Shared<QVTAConfig> {
public:
    // The state of a name that is idle or was never written.
    static constexpr char kUnset[] = "-1";

    std::string getActionState(std::string_view name) const;
    bool isSet(std::string_view name) const { return getActionState(name) != kUnset; }
    // Takes "name,value" or "name,value,extra", whose state is "value,extra"; any other text is dropped.
    void setAction(std::string_view action);

private:
    std::map<std::string, std::string, std::less<>> m_states;
};

}  // namespace Tolvane
