#pragma once

#include <string_view>

#include "Core/Files.h"
#include "Support/Folders.h"

namespace support {

// A test's own data files: an empty folder that is searched before the packed content, and is the writable one too.
class DataFolder : public TempFolder {
public:
    DataFolder() {
        engine::files::setSearchPaths({path(), contentFolder()});
        engine::files::setWritablePath(path());
    }

    void put(const std::string& name, std::string_view bytes) const { engine::files::write(path() + name, bytes); }
};

}  // namespace support
