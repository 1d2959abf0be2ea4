#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

// A food bowl in front of a pet house.
class QVIsoBow : public Node {
public:
    enum class State { Empty, Filled, Reserved };

    static QVIsoBow* create() { return make<QVIsoBow>(); }

    // The name of the house's record; the bowl starts empty.
    void initSkin(std::string houseName);
    State getState() const { return m_state; }
    void setState(State state);
    void setFlipX(bool flipped);

private:
    void setImage(int index);

    std::string m_houseName;
    Sprite* m_sprite = nullptr;
    State m_state = State::Empty;
};

}  // namespace Tolvane
