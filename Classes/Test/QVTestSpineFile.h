#pragma once

#include "Prelude.h"

namespace Tolvane {

// Checks for a developer that the listed skeletons have their files, their texture and their animations. Whatever is
// lacking is logged as a problem.
class QVTestSpineFile : public Shared<QVTestSpineFile> {
public:
    // Does nothing after a stop().
    void start();
    void stop() { m_isStopped = true; }

    // The indexes of the skeletons whose files the last check has found.
    const std::vector<int>& getExisting() const { return m_existing; }

private:
    void fileExistCheck();
    void lackPngCheck();
    void lackStateCheck() const;

    bool m_isStopped = false;
    std::vector<int> m_existing;
    std::vector<int> m_textured;
};

}  // namespace Tolvane
