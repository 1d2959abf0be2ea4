#include "Store.h"

#include <sqlite3.h>

#include <utility>

namespace server {
namespace {

constexpr int kBusyMillis = 2000;  // how long another process may keep the file locked

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS documents (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    // `serial` gives the order of answering, as several can come in one second.
    ("CREATE TABLE IF NOT EXISTS answers (serial INTEGER PRIMARY KEY, request TEXT NOT NULL UNIQUE, "
     "gameuid INTEGER NOT NULL, authcode INTEGER NOT NULL, response TEXT)"),
    "CREATE INDEX IF NOT EXISTS answers_of_session ON answers (gameuid, authcode)",
    // A session can hold thousands of answers, of which a few keep their text.
    "CREATE INDEX IF NOT EXISTS answers_kept ON answers (gameuid, authcode, serial) WHERE response IS NOT NULL",
};

}  // namespace

std::string Store::open(const std::string& path) {
    sqlite3* database = nullptr;
    m_failed = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &database) != SQLITE_OK;
    m_database.reset(database, sqlite3_close);
    sqlite3_busy_timeout(database, kBusyMillis);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    for (const char* statement : kSchema) run(statement);
    if (!m_failed) return "";

    std::string reason = "cannot open " + path + ": " + sqlite3_errmsg(database);
    m_database.reset();
    return reason;
}

std::string Store::damage() {
    constexpr std::size_t kLinesTold = 3;
    const bool hadFailed = std::exchange(m_failed, false);
    std::vector<std::string> lines = run("PRAGMA quick_check");
    if (m_failed && lines.empty()) lines.push_back(sqlite3_errmsg(m_database.get()));
    m_failed = hadFailed;
    if (lines.size() == 1 && lines.front() == "ok") return "";
    if (lines.size() > kLinesTold) lines.resize(kLinesTold);
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text.empty() ? "it cannot be checked" : text;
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

Store::Answer Store::answer(const std::string& request) {
    std::vector<Row> rows = query("SELECT response FROM answers WHERE request = ?1", {request});
    if (rows.empty()) return {};
    return {.isKnown = true, .text = std::move(rows.front().front())};
}

void Store::keepAnswer(const std::string& request, const Session& session, const std::string& text) {
    run("INSERT OR REPLACE INTO answers (request, gameuid, authcode, response) "
        "VALUES (?1, CAST(?2 AS INTEGER), CAST(?3 AS INTEGER), ?4)",
        {request, std::to_string(session.gameuid), std::to_string(session.authcode), text});
}

void Store::trimAnswers(const Session& session, std::size_t count, std::size_t bytes) {
    run("UPDATE answers SET response = NULL WHERE serial IN ("
        " SELECT serial FROM ("
        "  SELECT serial, row_number() OVER newest AS place, sum(length(CAST(response AS BLOB))) OVER newest AS total"
        "  FROM answers"
        "  WHERE gameuid = CAST(?1 AS INTEGER) AND authcode = CAST(?2 AS INTEGER) AND response IS NOT NULL"
        "  WINDOW newest AS (ORDER BY serial DESC))"
        " WHERE place > 1 AND (place > CAST(?3 AS INTEGER) OR total > CAST(?4 AS INTEGER)))",
        {std::to_string(session.gameuid), std::to_string(session.authcode), std::to_string(count),
         std::to_string(bytes)});
}

std::size_t Store::answerCount(const Session& session) {
    const std::vector<std::string> rows =
        run("SELECT count(*) FROM answers WHERE gameuid = CAST(?1 AS INTEGER) AND authcode = CAST(?2 AS INTEGER)",
            {std::to_string(session.gameuid), std::to_string(session.authcode)});
    return rows.empty() ? 0 : std::stoull(rows.front());
}

void Store::dropAnswers(std::int64_t gameuid, std::int64_t keptAuthcode) {
    run("DELETE FROM answers WHERE gameuid = CAST(?1 AS INTEGER) AND authcode != CAST(?2 AS INTEGER)",
        {std::to_string(gameuid), std::to_string(keptAuthcode)});
}

std::vector<Store::Row> Store::query(const char* sql, const std::vector<std::string>& arguments) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr);
    int index = 0;
    for (const std::string& argument : arguments) {
        sqlite3_bind_text(statement, ++index, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);
    }

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (text) {
                row.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
            } else {
                row.emplace_back();
            }
        }
    }
    sqlite3_finalize(statement);
    m_failed |= status != SQLITE_DONE;
    return rows;
}

std::vector<std::string> Store::run(const char* sql, const std::vector<std::string>& arguments) {
    std::vector<std::string> values;
    for (Row& row : query(sql, arguments)) {
        if (!row.empty() && row.front()) values.push_back(std::move(*row.front()));
    }
    return values;
}

}  // namespace server
