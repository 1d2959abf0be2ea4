#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

class QVIsoTrain;
class QVIsoUnmoveable;

// Places the locked train, and knows the train and the station of the farm on screen.
class QVTrainManager : public Shared<QVTrainManager, Node> {
public:
    void addLockedTrain() { NOT_BUILT(); }

    bool gethasTrain() const { return m_hasTrain; }
    void sethasTrain(bool has) { m_hasTrain = has; }
    void settrain(QVIsoTrain*) { NOT_BUILT(); }
    void setstation(QVIsoUnmoveable*) { NOT_BUILT(); }

private:
    bool m_hasTrain = false;
};

}  // namespace Tolvane
