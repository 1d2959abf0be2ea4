#pragma once

#include "View/Iso/QVIsoPet.h"

namespace Tolvane {

// A pet that keeps near the zoo house and roams as its temper says: the zoo animals and the herding dog.
class ZooRoamer : public QVIsoPet {
public:
    void runFree(Move move = Move::Any) override;

protected:
    // Speeds are points a second, distances cells.
    struct Temper {
        int walkSpeed = 0;
        int runSpeed = 0;
        int reach = 0;  // of one walk
        // A target may lie no further from the house than a distance drawn between these.
        int moveDisMin = 0;
        int moveDisMax = 10;
        // Of a draw from 0 to 10, less than these walks, between them runs, and more idles.
        int moveRateLow = 0;
        int moveRateHigh = 0;
    };

    // From an animal's record or a nature's, which have the same attributes.
    template <class Record>
    void readTemper(const Record& record) {
        m_temper = {record.walkSpeed, record.runSpeed, record.moveDis_single};
        readRange(record.moveDis_max, m_temper.moveDisMin, m_temper.moveDisMax);
        readRange(record.moveRate, m_temper.moveRateLow, m_temper.moveRateHigh);
    }
    const Temper& getTemper() const { return m_temper; }

    Move chooseMove() const;
    void setOff(Pose pose, int speed);

private:
    static void readRange(std::string_view text, int& low, int& high);

    Temper m_temper;
};

}  // namespace Tolvane
