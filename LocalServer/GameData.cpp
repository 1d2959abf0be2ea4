/*
 * Reads the built content into memory and answers lookups from it. load empties the object, then
 * reads the item database, the settings, the JSON tables and the sample accounts, and stops with a
 * reason when one of the first three fails. Lookups give null or an empty value for what is
 * unknown, so callers need no check first. Language texts and other files are not kept, but read
 * from disk at each call.
 */
#include "GameData.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "Lists.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives the empty text, just as an empty file does.
std::string readFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The texts of a folder's JSON files, by their names without the ending.
std::map<std::string, std::string> readJsonFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code missing;
    // With the error code, a folder that is not there gives no entries instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() != ".json") continue;
        files[entry.path().stem()] = readFile(entry.path());
    }
    return files;
}

// Whether every number of an attribute fits the int that the game reads it into, piece by piece as the game splits a
// list. One beyond would read as the end of the range, and overflow what is added to it.
bool fitsInt(std::string_view value) {
    using Limits = std::numeric_limits<int>;
    // Splits at the first separator of this list that occurs, and checks each piece for the
    // others: "1001:5,1002:3000000000" is cut at the comma, then at the colons, and fails on
    // 3000000000, which is above 2147483647.
    for (const char separator : std::string_view(" ,:_|")) {
        if (value.find(separator) == std::string_view::npos) continue;
        for (const std::string& piece : split(value, separator)) {
            if (!fitsInt(piece)) return false;
        }
        return true;
    }
    // std::from_chars accepts a minus but no plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Text that is no number leaves 0 and passes. A number too large even for 64 bits also leaves
    // 0, so the error has to be checked as well.
    return error != std::errc::result_out_of_range && number >= Limits::min() && number <= Limits::max();
}

// With now at 1000, "{now-120}" becomes 880 and "{now+60}" becomes 1060.
std::string withTimes(std::string text, std::int64_t now) {
    constexpr std::string_view kOpening = "{now";
    for (auto start = text.find(kOpening); start != std::string::npos; start = text.find(kOpening, start)) {
        const std::size_t length = text.find('}', start) - start + 1;
        std::string_view offset = std::string_view(text).substr(start + kOpening.size());
        if (offset.starts_with('+')) offset.remove_prefix(1);
        // The new number is worked out before replace changes the bytes that offset looks at.
        text.replace(start, length, std::to_string(now + toNumber(offset)));
    }
    return text;
}

}  // namespace

std::string GameData::load(const std::string& contentDir) {
    const fs::path folder = contentDir;
    *this = {};
    m_folder = contentDir;
    if (const fs::path path = folder / "database.local.xml"; !loadRecords(path)) return "cannot read " + path.string();
    if (const fs::path path = folder / "farm_static_data.plist"; !loadSettings(path)) {
        return "cannot read " + path.string();
    }
    for (const auto& [name, text] : readJsonFiles(folder / "server")) {
        std::optional<Json> table = Json::parse(text);
        if (!table) return "the table " + name + " is not JSON";
        m_tables[name] = std::move(*table);
    }
    // Samples are not parsed here, so one that is not JSON does not make the load fail.
    for (auto& [name, text] : readJsonFiles(folder / "accounts")) {
        m_samples[name] = std::make_shared<Sample>();
        m_samples[name]->text = std::move(text);
    }
    return "";
}

std::string GameData::file(std::string_view name) const {
    return readFile(fs::path(m_folder) / name);
}

const Json& GameData::record(int id) const {
    static const Json none;
    const auto found = m_records.find(id);
    return found == m_records.end() ? none : found->second;
}

// The record is changed in place, so the pointers in m_groups stay valid. Setting "group" does not
// move it to another group.
bool GameData::amend(int id, const std::string& attribute, Json value) {
    const auto found = m_records.find(id);
    if (found == m_records.end()) return false;
    found->second[attribute] = std::move(value);
    return true;
}

std::vector<int> GameData::ids() const {
    std::vector<int> ids;
    for (const auto& [id, record] : m_records) ids.push_back(id);
    return ids;
}

const std::vector<const Json*>& GameData::group(std::string_view name) const {
    static const std::vector<const Json*> none;
    const auto found = m_groups.find(name);
    return found == m_groups.end() ? none : found->second;
}

Json GameData::sampleAccount(const std::string& name, std::int64_t now) const {
    const auto found = m_samples.find(name);
    if (found == m_samples.end()) return Json();
    Sample& sample = *found->second;
    // Threads that ask for the same sample at once wait here until the first has parsed it.
    std::call_once(sample.isRead, [&sample] { sample.document = Json::parse(sample.text); });
    // A placeholder outside quotes is not JSON until a number replaces it, so such a sample is
    // filled in and parsed anew at each call.
    if (!sample.document) return Json::parse(withTimes(sample.text, now)).value_or(Json());

    // A copy, as the kept document must hold its placeholders for the next call, which may come
    // with another time.
    Json document = *sample.document;
    document.changeTexts([now](std::string& text) {
        if (text.find("{now") != std::string::npos) text = withTimes(std::move(text), now);
    });
    return document;
}

std::vector<int> GameData::neighbours() const {
    std::vector<int> gameuids;
    for (const auto& [name, sample] : m_samples) {
        // A name that is no number reads as 0 and is left out.
        if (const auto gameuid = toNumber(name)) gameuids.push_back(static_cast<int>(gameuid));
    }
    return gameuids;
}

// The language comes from the player's device, so it may name nothing but a language.
std::string GameData::text(std::string_view language, std::string_view key) const {
    const auto isCodeLetter = [](char letter) { return (letter >= 'a' && letter <= 'z') || letter == '_'; };
    if (language.empty() || language.size() > 8 || !std::ranges::all_of(language, isCodeLetter)) return "";
    const std::string path = (fs::path(m_folder) / ("text_" + std::string(language) + ".xml")).string();
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return "";
    auto* text =
        tinyxml2::XMLHandle(document.RootElement()).FirstChildElement("texts").FirstChildElement("text").ToElement();
    for (; text; text = text->NextSiblingElement("text")) {
        const char* name = text->Attribute("key");
        const char* value = text->Attribute("value");
        if (name && value && key == name) return value;
    }
    return "";
}

bool GameData::loadRecords(const std::string& path) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return false;

    for (auto* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        if (!element->Attribute("id")) continue;
        // Two elements with one id share a record, and the later one's attributes replace the
        // earlier one's.
        Json& record = m_records[element->IntAttribute("id")];
        for (auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
            if (fitsInt(attribute->Value())) {
                record[attribute->Name()] = attribute->Value();
            } else {
                m_warnings.push_back(
                    fmt::format("the item database's record {} has {}=\"{}\", beyond what the game "
                                "reads: it is left out",
                                element->Attribute("id"), attribute->Name(), attribute->Value()));
            }
        }
        // Set last, so that it also replaces an attribute that is itself called group.
        record["group"] = element->Name();
    }
    // Groups are made once all records are in, so a record that came in two elements is listed
    // once. Entries of a std::map stay where they are in memory, which keeps these pointers valid
    // until the next load.
    for (const auto& [id, record] : m_records) m_groups[record["group"].toText()].push_back(&record);
    return true;
}

bool GameData::loadSettings(const std::string& path) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return false;

    auto* key =
        tinyxml2::XMLHandle(document.RootElement()).FirstChildElement("dict").FirstChildElement("key").ToElement();
    for (; key; key = key->NextSiblingElement("key")) {
        const auto* value = key->NextSiblingElement();
        // A plist puts each value right after its key. An entry whose value holds no text of its
        // own is left out and reads as null.
        if (key->GetText() && value && value->GetText()) m_settings[key->GetText()] = value->GetText();
    }
    return true;
}

}  // namespace server
