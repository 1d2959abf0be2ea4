#pragma once

#include "Prelude.h"

namespace Tolvane {

// How the server's clock stands to the device's. The game's time is CommUtil::getCurrentTime().
class QVGlobalDefine : public Shared<QVGlobalDefine> {
public:
    // The device's time minus the server's, in seconds.
    int getDeltaTime() const { return m_deltaTime; }
    void setDeltaTime(int seconds) { m_deltaTime = seconds; }

    // The server's time when a farm was last loaded.
    int getCurTimeSecond() const { return m_curTimeSecond; }
    void setCurTimeSecond(int seconds) { m_curTimeSecond = seconds; }

    int getMaxResendCount() const { return m_maxResendCount; }
    void setMaxResendCount(int count) { m_maxResendCount = count; }

private:
    int m_deltaTime = 0;
    int m_curTimeSecond = 0;
    int m_maxResendCount = 0;
};

}  // namespace Tolvane
