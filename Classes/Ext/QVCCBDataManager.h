#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the bytes of the layout files, so that each is read from storage once.
class QVCCBDataManager : public Shared<QVCCBDataManager> {
public:
    // Never none: a file that cannot be read is logged and has no bytes.
    Data* getCCBData(std::string_view file);
    // Reads the file afresh, and does not keep it.
    Data* readCCBIData(std::string_view file);
    std::size_t getTotalBytesRead() const { return m_totalBytesRead; }

private:
    Dictionary m_dataByFile;
    std::size_t m_totalBytesRead = 0;
};

}  // namespace Tolvane
