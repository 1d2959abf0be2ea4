#include "Support/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace support {

namespace fs = std::filesystem;

std::string buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

std::string contentFolder() {
    return buildFolder() + "content/";
}

std::string sourceFolder() {
    return fs::canonical(buildFolder() + "../..").string() + "/";
}

std::string screenshotFolder() {
    const std::string folder = sourceFolder() + "build/screenshots/";
    fs::create_directories(folder);
    return folder;
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "velmoria-XXXXXX") {
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace support
