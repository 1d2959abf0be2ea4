#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;

// Keeps the server's word on the thief monkey, and the monkey's map view if it is given one.
class QVMonkeyManager : public Shared<QVMonkeyManager> {
public:
    // The load-game reply's "monkey"; none changes nothing.
    void setMonkeyInfo(const Dictionary* info);
    Dictionary* getMonkeyInfo() const { return m_info; }
    void setMonkey(QVIsoEntity* monkey);

    // A monkey does not outlast the building of the own farm.
    void start();
    // Both take the monkey off the map; stop() forgets its data too.
    void clear();
    void stop();
    // A tap on the building that the monkey sits on is a tap on the monkey.
    void onAimedBuildingClick();

private:
    RefPtr<Dictionary> m_info;
    RefPtr<QVIsoEntity> m_monkey;
};

}  // namespace Tolvane
