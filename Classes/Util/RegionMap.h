#pragma once

#include <cstdint>

#include "Prelude.h"

namespace Tolvane {

// A debugging aid that tells in which library, and where in it, a code address lies.
class RegionMap : public Shared<RegionMap> {
public:
    struct RegionInfo {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;  // one past the last byte
        std::string path;
    };

    static RegionMap* sharedRegionMap() { return shared(); }
    bool init() override;

    // Reads the process's executable mappings again.
    void refresh();
    std::vector<RegionInfo> getRegionInfoList() const { return m_regions; }

    // For an address in no mapping: none, the address itself, and the address alone.
    const RegionInfo* getRegionInfoByAddr(std::uintptr_t address) const;
    std::uintptr_t getOffsetInRegionMappingByAddr(std::uintptr_t address) const;
    std::string getAddressDesc(std::uintptr_t address) const;  // "0x0001F2A0  /path/to/library.so"

    // The start of the first mapping whose path holds the text, or 0.
    std::uintptr_t getAddressOfLib(std::string_view namePart) const;
    void dump() const {}

private:
    std::vector<RegionInfo> m_regions;
};

}  // namespace Tolvane
