/*
 * Parses the Linux memory map of the process into a list of its executable mappings and answers
 * address lookups by searching that list in order. The list is a snapshot: libraries loaded later
 * are missing until refresh() runs, and refresh() makes earlier RegionInfo pointers invalid.
 */
#include "Util/RegionMap.h"

#include <fstream>
#include <sstream>

namespace Tolvane {

bool RegionMap::init() {
    refresh();
    return true;
}

void RegionMap::refresh() {
    m_regions.clear();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // start-end permissions offset device inode path
        std::istringstream fields(line);
        RegionInfo region;
        char dash = 0;
        std::string permissions;
        std::string skipped;
        // From "7000-9000 r-xp 00001000 fd:00 42 /lib/a.so" this takes 0x7000, 0x9000 and "r-xp",
        // and steps over the offset, device and inode.
        fields >> std::hex >> region.start >> dash >> region.end >> permissions >> skipped >> skipped >> skipped;
        // Takes the rest of the line, so spaces in a path survive; an anonymous mapping keeps an
        // empty path.
        std::getline(fields >> std::ws, region.path);
        if (permissions.find('x') != std::string::npos) m_regions.push_back(std::move(region));
    }
}

const RegionMap::RegionInfo* RegionMap::getRegionInfoByAddr(std::uintptr_t address) const {
    for (const RegionInfo& region : m_regions) {
        if (address >= region.start && address < region.end) return &region;
    }
    return nullptr;
}

std::uintptr_t RegionMap::getOffsetInRegionMappingByAddr(std::uintptr_t address) const {
    const RegionInfo* region = getRegionInfoByAddr(address);
    // Counted from the start of the executable mapping, not of the file: 0x7010 in a mapping at
    // 0x7000 gives 0x10.
    return region ? address - region->start : address;
}

std::string RegionMap::getAddressDesc(std::uintptr_t address) const {
    const std::string offset = fmt::format("0x{:08X}", getOffsetInRegionMappingByAddr(address));
    const RegionInfo* region = getRegionInfoByAddr(address);
    return region ? offset + "  " + region->path : offset;
}

std::uintptr_t RegionMap::getAddressOfLib(std::string_view namePart) const {
    for (const RegionInfo& region : m_regions) {
        if (region.path.find(namePart) != std::string::npos) return region.start;
    }
    return 0;
}

}  // namespace Tolvane
