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

// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace support
