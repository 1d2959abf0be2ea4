#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json.h"

namespace server {

// What the server reads from the built content and never changes. Whatever is not there reads as null.
class GameData {
public:
    // Gives the reason when it fails, and the empty text otherwise.
    std::string load(const std::string& contentDir);

    // The item database. A record is an object of its attributes, with its group's name under "group".
    const Json& record(int id) const;
    const std::vector<const Json*>& group(std::string_view name) const;  // in the order of the ids
    std::vector<int> ids() const;                                        // of every record, ascending
    // For tests that play with other figures than the sample's: sets an attribute of a record that exists.
    bool amend(int id, const std::string& attribute, Json value);

    // A value of the game's settings file.
    const std::string& setting(std::string_view key) const { return m_settings[key].toText(); }
    // The file Content/server/<name>.json.
    const Json& table(std::string_view name) const { return m_tables[name]; }
    // The bytes of any file of the content.
    std::string file(std::string_view name) const;
    // The game's text for a key in a language ("de", "zh_cn"); empty when either is unknown.
    std::string text(std::string_view language, std::string_view key) const;

    // The document of a sample account, with each "{now-120}" in it turned into a time.
    Json sampleAccount(const std::string& name, std::int64_t now) const;
    bool hasSampleAccount(const std::string& name) const { return m_samples.contains(name); }
    // The farms that belong to nobody; their samples are named by their game uids.
    std::vector<int> neighbours() const;

    // What was left out of the content because the game could not read it, a line each.
    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    // A sample's text, and what it makes before its times are filled in. A login opens many neighbours' farms, and
    // reading the text is most of what making one costs, so it is read once, on first use, from any thread.
    struct Sample {
        std::string text;
        std::once_flag isRead;
        std::optional<Json> document;  // none when the text is JSON only once its times are filled in
    };

    bool loadRecords(const std::string& path);
    bool loadSettings(const std::string& path);

    std::string m_folder;
    std::map<int, Json> m_records;
    std::map<std::string, std::vector<const Json*>, std::less<>> m_groups;
    std::map<std::string, std::shared_ptr<Sample>> m_samples;
    Json m_settings;
    Json m_tables;
    std::vector<std::string> m_warnings;
};

}  // namespace server
