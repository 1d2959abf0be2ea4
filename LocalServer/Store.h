#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

// Texts under keys, in one SQLite file, and the answers to requests that have been carried out.
class Store {
public:
    // The empty path keeps everything in memory. Gives the reason when it fails, and the empty text otherwise.
    std::string open(const std::string& path);
    bool isOpen() const { return m_database != nullptr; }
    // What SQLite finds wrong with the file, such as a page that is cut off; the empty text when it finds nothing.
    std::string damage();
    // How many changes that were answered the file had lost when it was opened: its log was cut short or lost, or an
    // older copy was put in its place. 0 for a store in memory, and for one kept before changes were counted.
    std::int64_t lostChanges() const { return m_lostChanges; }
    // Where the count of answered changes is kept beside the file, and why it cannot be read; empty when it can.
    const std::string& countPath() const { return m_countPath; }
    const std::string& countProblem() const { return m_countProblem; }

    std::optional<std::string> read(const std::string& key);
    void write(const std::string& key, const std::string& value);
    std::vector<std::string> keysAfter(const std::string& prefix);  // the rest of every key that starts with it

    // `commit` is false, and nothing is kept, when anything has failed since `begin`. A commit that is true is on the
    // disk, and so is the count of changes that it adds to.
    void begin();
    bool commit();

    // Answers, by the key of their request, each kept in the transaction of what its request changed. A session is a
    // player's login. Only the latest answers of a session keep their text; the keys stay until the session ends.
    struct Session {
        std::int64_t gameuid = 0;
        std::int64_t authcode = 0;
    };
    struct Answer {
        bool isKnown = false;             // the request has been carried out
        std::optional<std::string> text;  // empty once it is dropped
    };
    Answer answer(const std::string& request);
    void keepAnswer(const std::string& request, const Session& session, const std::string& text);
    // Drops the texts of all but the latest `count` answers of the session, and of the latest but one when together
    // they would be longer than `bytes`.
    void trimAnswers(const Session& session, std::size_t count, std::size_t bytes);
    std::size_t answerCount(const Session& session);
    // All of a player's answers but those of the session with `keptAuthcode`.
    void dropAnswers(std::int64_t gameuid, std::int64_t keptAuthcode = 0);

private:
    using Row = std::vector<std::optional<std::string>>;  // empty for a null
    std::vector<Row> query(const char* sql, const std::vector<std::string>& arguments = {});
    // Gives the first column of every row that is not null.
    std::vector<std::string> run(const char* sql, const std::vector<std::string>& arguments = {});

    void openCount(const std::string& path);
    void keepCount(std::int64_t changes);

    std::shared_ptr<sqlite3> m_database;
    bool m_failed = false;
    std::int64_t m_changesAtBegin = 0;  // SQLite's count of rows changed, when the transaction began
    std::string m_countPath;
    std::shared_ptr<std::FILE> m_countFile;  // beside the file; empty in memory
    std::string m_countProblem;
    std::int64_t m_lostChanges = 0;
};

}  // namespace server
