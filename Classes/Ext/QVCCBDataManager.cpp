#include "Ext/QVCCBDataManager.h"

#include "Core/Files.h"

namespace Tolvane {

Data* QVCCBDataManager::getCCBData(std::string_view file) {
    if (!m_dataByFile.contains(file)) m_dataByFile.set(file, readCCBIData(file));
    return m_dataByFile.get<Data>(file);
}

Data* QVCCBDataManager::readCCBIData(std::string_view file) {
    std::optional<std::string> bytes = files::read(file);
    if (!bytes) logProblem("missing layout {}", file);
    Data* data = Data::create(std::move(bytes).value_or(""));
    m_totalBytesRead += data->bytes().size();
    return data;
}

}  // namespace Tolvane
