#pragma once

#include "Tutorial/QVTAction.h"
#include "Tutorial/QVTNpc.h"

namespace Tolvane {

// "moveNpc:Girl,target" brings the feature guides' girl onto the map, walks her to a place or a building, or sends
// her off.
class QVTAMoveNpc : public OncePerArgument {
public:
    ~QVTAMoveNpc() override;
    bool init() override;
    void enterAction() override;

private:
    void placeNpc();
    void walkTo(GridPoint cell, QVTNpc::Pose endPose, bool mirrored, Callback* onArrived = nullptr);
    void moveToSpeDesCallBack();
    void exitScence();
    void removeNpc();
    void receiveMsg(Ref* message);
    std::string finishedMessage() const { return "moveNpc:" + piece(1) + "finished"; }

    RefPtr<QVTNpc> m_npc;
};

}  // namespace Tolvane
