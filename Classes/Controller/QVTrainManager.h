#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

class QVIsoTrain;
class QVIsoUnmoveable;

// Places the locked train, and knows the train and the station of the farm on screen.
class QVTrainManager : public Shared<QVTrainManager, Node> {
public:
    // The wreck that waits for its repair; on a friend's farm there is none.
    void addLockedTrain();

    bool getisLockedTrain() const { return m_isLocked; }
    void setisLockedTrain(bool locked) { m_isLocked = locked; }
    bool gethasTrain() const { return m_hasTrain; }
    void sethasTrain(bool has) { m_hasTrain = has; }
    bool getisAdded() const { return m_isAdded; }
    void setisAdded(bool added) { m_isAdded = added; }

    QVIsoTrain* gettrain() const { return m_train; }
    void settrain(QVIsoTrain* train);
    QVIsoUnmoveable* getstation() const { return m_station; }
    void setstation(QVIsoUnmoveable* station);

private:
    WeakPtr<QVIsoTrain> m_train;
    WeakPtr<QVIsoUnmoveable> m_station;
    bool m_isLocked = false;
    bool m_hasTrain = false;
    bool m_isAdded = false;
};

}  // namespace Tolvane
