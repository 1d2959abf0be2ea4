#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;

namespace PeddlerState {

inline constexpr char kOpen[] = "IS_OPEN";
inline constexpr char kAvailable[] = "IS_AVAIABLE";
inline constexpr char kFinish[] = "IS_FINISH";

}  // namespace PeddlerState

// Runs the peddler, who fetches goods for a fee.
class QVPeddlersManager : public Shared<QVPeddlersManager> {
public:
    std::string getState() const { return {}; }
    bool isCool() const { return false; }
    Array* getOffers() const { return nullptr; }
    bool getCanBack() const { return false; }
    void setCanBack(bool) { NOT_BUILT(); }
    void sendCommandAction() { NOT_BUILT(); }
    void onClick(QVIsoEntity*) { NOT_BUILT(); }
    void start() { NOT_BUILT(); }
    void stop() { NOT_BUILT(); }
    Dictionary* getPeddlersData() const {
        NOT_BUILT();
        return nullptr;
    }
};

}  // namespace Tolvane
