#include "Support/PowerCut.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace support::powerCut {
namespace {

struct Overwritten {
    sqlite3_int64 offset = 0;
    std::string bytes;  // as they were; shorter than the write where it went past the end
};

// What the disk holds of a file is its content at `syncedSize`, with the notes written back.
struct Cache {
    sqlite3_int64 syncedSize = 0;
    std::vector<Overwritten> unsynced;
};

// By path, as a file is opened again under its name; guarded by the mutex.
std::mutex g_mutex;
std::map<std::string, Cache> g_files;
sqlite3_vfs* g_disk = nullptr;  // the system's own, which does the work

// The file of the system's own, and then the path, in the space that SQLite gives a file.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    Cache* cache;  // in g_files, whose elements stay where they are
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

sqlite3_int64 sizeOf(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    file->pMethods->xFileSize(file, &size);
    return size;
}

// What the file holds from `offset` on, at most `count` bytes.
std::string bytesAt(sqlite3_file* file, sqlite3_int64 offset, sqlite3_int64 count) {
    const sqlite3_int64 held = std::max<sqlite3_int64>(0, std::min(count, sizeOf(file) - offset));
    std::string bytes(static_cast<std::size_t>(held), '\0');
    if (held > 0) file->pMethods->xRead(file, bytes.data(), static_cast<int>(held), offset);
    return bytes;
}

void note(sqlite3_file* file, sqlite3_int64 offset, sqlite3_int64 count) {
    const std::lock_guard lock(g_mutex);
    reinterpret_cast<File*>(file)->cache->unsynced.push_back({offset, bytesAt(real(file), offset, count)});
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    note(file, offset, amount);
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    note(file, size, sizeOf(real(file)) - size);
    return real(file)->pMethods->xTruncate(real(file), size);
}

int sync(sqlite3_file* file, int flags) {
    const int status = real(file)->pMethods->xSync(real(file), flags);
    if (status == SQLITE_OK) {
        const std::lock_guard lock(g_mutex);
        Cache& cache = *reinterpret_cast<File*>(file)->cache;
        cache.unsynced.clear();
        cache.syncedSize = sizeOf(real(file));
    }
    return status;
}

// The rest is the system's.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); },
    .xRead = [](sqlite3_file* file, void* data, int amount,
                sqlite3_int64 offset) { return real(file)->pMethods->xRead(real(file), data, amount, offset); },
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return real(file)->pMethods->xCheckReservedLock(real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return real(file)->pMethods->xFileControl(real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int page, int size, int extend, volatile void** memory) {
            return real(file)->pMethods->xShmMap(real(file), page, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return real(file)->pMethods->xShmLock(real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int drop) { return real(file)->pMethods->xShmUnmap(real(file), drop); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** pages) { return real(file)->pMethods->xFetch(real(file), offset, amount, pages); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return real(file)->pMethods->xUnfetch(real(file), offset, page); },
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& shim = *reinterpret_cast<File*>(file);
    shim.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    const int status = g_disk->xOpen(g_disk, name, shim.real, flags, outFlags);
    if (status != SQLITE_OK) {
        shim.base.pMethods = nullptr;
        return status;
    }
    const std::lock_guard lock(g_mutex);
    const auto [entry, isNew] = g_files.try_emplace(name ? name : "");
    if (isNew) entry->second.syncedSize = sizeOf(shim.real);
    shim.cache = &entry->second;
    shim.base.pMethods = &kMethods;
    return SQLITE_OK;
}

// A file made again under the name starts empty.
int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    {
        const std::lock_guard lock(g_mutex);
        if (const auto entry = g_files.find(name); entry != g_files.end()) entry->second = {};
    }
    return g_disk->xDelete(g_disk, name, syncFolder);
}

}  // namespace

void switchOn() {
    static sqlite3_vfs cache;
    g_disk = sqlite3_vfs_find(nullptr);
    cache = *g_disk;  // the system's own calls take no notice of which of the two they are given
    cache.pNext = nullptr;
    cache.zName = "power-cut";
    cache.szOsFile = static_cast<int>(sizeof(File)) + g_disk->szOsFile;
    cache.xOpen = open;
    cache.xDelete = remove;
    sqlite3_vfs_register(&cache, 1);
}

void cut() {
    const std::lock_guard lock(g_mutex);
    for (const auto& [path, cache] : g_files) {
        const int file = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (file < 0) continue;
        for (auto note = cache.unsynced.rbegin(); note != cache.unsynced.rend(); ++note) {
            if (pwrite(file, note->bytes.data(), note->bytes.size(), note->offset) < 0) break;
        }
        const int truncated = ftruncate(file, cache.syncedSize);
        close(file);
        if (truncated != 0) return;
    }
}

}  // namespace support::powerCut
