#pragma once

#include <string>

// Where tests find and keep files. Every path ends in a slash.
namespace support {

// The folder of the running program.
std::string buildFolder();
// What the content builder packed.
std::string contentFolder();
// The checkout.
std::string sourceFolder();
// build/screenshots/, created on demand.
std::string screenshotFolder();

// An empty folder that is deleted with this object: in the given folder, or else in the system's for temporary files.
class TempFolder {
public:
    explicit TempFolder(const std::string& parent = {});
    // One in memory where the system has a folder for that, as writes that wait for the disk cost a test only time.
    static TempFolder inMemory();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace support
