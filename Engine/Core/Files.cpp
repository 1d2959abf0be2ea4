#include "Core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Core/Log.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

struct Folders {
    std::vector<std::string> search;
    std::string writable;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// A renamed file's new entry is on the disk only once its folder is synced: until then a power cut can bring back the
// file as it was, or none. A folder that cannot be synced leaves the file written as well as the system keeps it.
void syncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

void setSearchPaths(std::vector<std::string> paths) {
    folders().search = std::move(paths);
}

const std::vector<std::string>& searchPaths() {
    return folders().search;
}

void setWritablePath(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logProblem("cannot create {}: {}", folder, error.message());
    folders().writable = std::move(folder);
}

const std::string& writablePath() {
    return folders().writable;
}

std::string find(std::string_view name) {
    if (name.starts_with('/')) return isFile(name) ? std::string(name) : "";
    for (const std::string& folder : searchPaths()) {
        if (const fs::path path = fs::path(folder) / name; isFile(path)) return path;
    }
    return "";
}

bool exists(std::string_view name) {
    return !find(name).empty();
}

std::optional<std::string> read(std::string_view name) {
    std::ifstream file(find(name), std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 0) return {};
    std::string bytes(file.tellg(), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".tmp";
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    logProblem("cannot write {}", path);
    remove(draft);
    return false;
}

bool remove(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

}  // namespace engine::files
