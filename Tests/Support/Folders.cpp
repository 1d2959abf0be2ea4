/*
 * Works out the program, content and checkout folders from the running executable's own path, so
 * the current directory has no influence, and makes temporary folders that live as long as their
 * object.
 */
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

TempFolder::TempFolder(const std::string& parent)
    : m_path((parent.empty() ? fs::temp_directory_path() : fs::path(parent)) / "velmoria-XXXXXX") {
    // mkdtemp() replaces the six X in place and creates the folder under that name, so the slash
    // can only be added afterwards.
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
}

TempFolder TempFolder::inMemory() {
    std::error_code missing;
    return TempFolder(fs::is_directory("/dev/shm", missing) ? "/dev/shm" : "");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace support
