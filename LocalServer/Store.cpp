#include "Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
    // One row: how many commits have changed something.
    "CREATE TABLE IF NOT EXISTS changes_made (id INTEGER PRIMARY KEY CHECK (id = 0), total INTEGER NOT NULL)",
};

// A request is answered only once its change is on the disk. In write-ahead mode FULL syncs the log at every commit;
// NORMAL syncs it only at checkpoints, so a power cut could take commits that had been answered.
constexpr const char* kSynchronous = "PRAGMA synchronous = FULL";

// Every commit that changes something adds one to the count in `changes_made`, and once the commit is on the disk the
// same count goes to a small file beside the store, on the disk too before the answer goes out. A log that is cut
// short loses its last commits without a trace that SQLite could see: it reads the log up to its last whole commit and
// takes that for its end. The count beside the store outlives the cut, and the store's own count is then lower by the
// answered changes that were lost. The count cannot be kept in the store alone, nor in its header: until a
// checkpoint, the newest copy of every page that a commit wrote, the header's too, is in the log. Written after the
// commit, the count beside it may lag behind the store's by the one commit that a crash cut off from its answer, but
// it is never ahead of it, so a crash or a restart is never taken for a loss.
constexpr const char* kCountSuffix = "-answered";
constexpr std::size_t kCountDigits = 20;

// The directory's entry of a new file is on the disk only once the directory is synced.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::string Store::open(const std::string& path) {
    sqlite3* database = nullptr;
    m_failed = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &database) != SQLITE_OK;
    m_database.reset(database, sqlite3_close);
    sqlite3_busy_timeout(database, kBusyMillis);
    run("PRAGMA journal_mode = WAL");
    run(kSynchronous);
    for (const char* statement : kSchema) run(statement);
    if (!m_failed) {
        if (!path.empty()) openCount(path);
        return "";
    }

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
    m_changesAtBegin = sqlite3_total_changes64(m_database.get());
}

bool Store::commit() {
    std::int64_t total = 0;
    if (!m_failed && sqlite3_total_changes64(m_database.get()) != m_changesAtBegin) {
        const std::vector<std::string> rows =
            run("INSERT INTO changes_made VALUES (0, 1) ON CONFLICT (id) DO UPDATE SET total = total + 1 "
                "RETURNING total");
        if (!rows.empty()) std::from_chars(rows.front().data(), rows.front().data() + rows.front().size(), total);
    }
    if (!m_failed) run("COMMIT");
    if (m_failed) {
        run("ROLLBACK");
        return false;
    }
    if (total > 0) keepCount(total);
    return true;
}

void Store::openCount(const std::string& path) {
    m_countPath = path + kCountSuffix;
    const int descriptor = ::open(m_countPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        m_countProblem = std::strerror(errno);
        return;
    }
    m_countFile.reset(fdopen(descriptor, "r+"), std::fclose);
    if (!m_countFile) {
        close(descriptor);
        return;
    }

    // A store that cannot be read is told by its check; its count is not compared.
    const bool hadFailed = std::exchange(m_failed, false);
    const std::vector<std::string> rows = run("SELECT total FROM changes_made");
    const bool isReadable = !m_failed;
    m_failed = hadFailed;
    std::int64_t total = 0;
    if (!rows.empty()) std::from_chars(rows.front().data(), rows.front().data() + rows.front().size(), total);

    char text[kCountDigits + 1] = {};
    const ssize_t length = pread(descriptor, text, sizeof text, 0);
    std::int64_t answered = 0;
    const auto [end, error] = std::from_chars(text, text + std::max<ssize_t>(length, 0), answered);
    if (length <= 0) {
        keepCount(total);
        syncFolderOf(m_countPath);  // new, or left empty by a crash as it was made
    } else if (error != std::errc() || end != text + kCountDigits || text[kCountDigits] != '\n') {
        m_countProblem = "it holds no count";
        keepCount(total);
    } else if (isReadable && answered > total) {
        m_lostChanges = answered - total;  // told until the next change is counted
    }
}

// One write at the start of the file, well within a sector of the disk, which a power cut leaves whole or as it was.
// A count that cannot be written only lags behind, which the next start does not take for a loss.
void Store::keepCount(std::int64_t changes) {
    if (!m_countFile) return;
    const std::string text = fmt::format("{:0{}}\n", changes, kCountDigits);
    const int descriptor = fileno(m_countFile.get());
    if (pwrite(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) fdatasync(descriptor);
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
