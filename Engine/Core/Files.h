#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds the application's files by name. The platform sets the folders before the application starts.
namespace engine::files {

// Folders are searched in order.
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& searchPaths();
// Where the application may keep files; ends in a slash. Setting it creates it.
void setWritablePath(std::string folder);
const std::string& writablePath();

// The path of a file on the search path, or of an absolute name; empty when there is no such file.
std::string find(std::string_view name);
bool exists(std::string_view name);
// None, without a log line, when the file cannot be read.
std::optional<std::string> read(std::string_view name);
// Replaces the file in one step, so that a crash leaves the old or the new one. Logs a failure.
bool write(const std::string& path, std::string_view bytes);
bool remove(const std::string& path);

}  // namespace engine::files
