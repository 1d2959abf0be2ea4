#include "Store.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyMillis = 2000;  // how long another process may keep the file locked

}  // namespace

std::string Store::open(const std::string& path) {
    sqlite3* database = nullptr;
    m_failed = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &database) != SQLITE_OK;
    m_database.reset(database, sqlite3_close);
    sqlite3_busy_timeout(database, kBusyMillis);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS documents (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    if (!m_failed) return "";

    std::string reason = "cannot open " + path + ": " + sqlite3_errmsg(database);
    m_database.reset();
    return reason;
}

std::optional<std::string> Store::read(const std::string& key) {
    std::vector<std::string> rows = run("SELECT value FROM documents WHERE key = ?1", {key});
    if (rows.empty()) return {};
    return std::move(rows.front());
}

void Store::write(const std::string& key, const std::string& value) {
    run("INSERT OR REPLACE INTO documents VALUES (?1, ?2)", {key, value});
}

std::vector<std::string> Store::keysAfter(const std::string& prefix) {
    return run("SELECT substr(key, length(?1) + 1) FROM documents WHERE substr(key, 1, length(?1)) = ?1", {prefix});
}

void Store::begin() {
    m_failed = false;
    run("BEGIN IMMEDIATE");
}

bool Store::commit() {
    if (!m_failed) run("COMMIT");
    if (m_failed) run("ROLLBACK");
    return !m_failed;
}

std::vector<std::string> Store::run(const char* sql, const std::vector<std::string>& arguments) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr);
    int index = 0;
    for (const std::string& argument : arguments) {
        sqlite3_bind_text(statement, ++index, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);
    }

    std::vector<std::string> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    m_failed |= status != SQLITE_DONE;
    return rows;
}

}  // namespace server
