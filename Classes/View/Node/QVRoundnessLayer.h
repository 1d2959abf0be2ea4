#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace Tolvane {

// Dims the window. Any type but 0 leaves a round spot of light, and a type above 0 adds a frame at the top and bottom.
class QVRoundnessLayer : public Layer {
public:
    static QVRoundnessLayer* create(int type) { return make<QVRoundnessLayer>(type); }
    explicit QVRoundnessLayer(int type) : m_type(type) {}
    bool init() override;

    // Moves the spot to the left and widens it.
    void updateCirclePosition();

private:
    void addFramePicture(const std::string& image, Point corner);
    void showSpot(float x, float scale);

    const int m_type;
};

}  // namespace Tolvane
