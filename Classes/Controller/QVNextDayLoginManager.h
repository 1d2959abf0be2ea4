#pragma once

#include "View/Node/QVDecorationNode.h"

namespace engine {
class Label;
}

namespace Tolvane {

// The mystery box, a present with a zoo animal in it: the end of the newbie tutorial reveals it, and it is ready a day
// later. The device keeps its state.
class QVNextDayLoginManager : public Shared<QVNextDayLoginManager> {
public:
    static constexpr char kSkeleton[] = "MysteriousBox";

    // Arms the box.
    void setData();
    // Reveals the armed box on the own farm, with a countdown over it.
    void start();
    void onGameTick();
    static int getSecondsLeft();

    // Opens the box, and gives its animal to the zoo house if there is one.
    void addNewAnimal();
    void setSpinState(QVDecorationNode::State state, Callback* onEnd = nullptr);
    void delIsoUnmoveBuilding();
    // Keeps a copy; none changes nothing.
    void setIsGetData(const Dictionary* data);

private:
    void showAnimalBook();

    WeakPtr<Label> m_countdown;
    RefPtr<Dictionary> m_isGetData;
    std::string m_isGet;
};

}  // namespace Tolvane
