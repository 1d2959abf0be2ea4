#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

// Texts under keys, in one SQLite file.
class Store {
public:
    // The empty path keeps everything in memory. Gives the reason when it fails, and the empty text otherwise.
    std::string open(const std::string& path);
    bool isOpen() const { return m_database != nullptr; }

    std::optional<std::string> read(const std::string& key);
    void write(const std::string& key, const std::string& value);
    std::vector<std::string> keysAfter(const std::string& prefix);  // the rest of every key that starts with it

    // `commit` is false, and nothing is kept, when anything has failed since `begin`.
    void begin();
    bool commit();

private:
    // Gives the first column of every row.
    std::vector<std::string> run(const char* sql, const std::vector<std::string>& arguments = {});

    std::shared_ptr<sqlite3> m_database;
    bool m_failed = false;
};

}  // namespace server
