#pragma once

#include "Scene/Node.h"

namespace engine {

// The root of what the director shows; as large as the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
