/*
 * Keeps the settings as texts in a dictionary, which init() fills from a JSON file and save()
 * writes back whole. The typed setters turn their value into text and go through setString(),
 * which alone compares, stores and saves. The getters convert the text again on each read.
 */
#include "Core/UserDefaults.h"

#include <cstdio>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Json/JsonNode.h"

namespace engine {

namespace {

UserDefaults::SaveFailure& saveFailure() {
    static UserDefaults::SaveFailure listener;
    return listener;
}

}  // namespace

void UserDefaults::onSaveFailure(SaveFailure listener) {
    saveFailure() = std::move(listener);
}

bool UserDefaults::init() {
    if (files::writablePath().empty()) return true;
    m_path = files::writablePath() + kFileName;
    const auto bytes = files::read(m_path);
    // With nothing to read, the settings start empty but m_path stays set, so the next change
    // writes the file.
    if (!bytes) return true;

    if (const auto stored = JsonNode::parse(*bytes); stored && stored->isObject()) {
        // Fills the dictionary directly; going through setString() would rewrite the file for each
        // member.
        for (const JsonNode& member : stored->children()) m_values->setText(member.name(), member.text());
    } else {
        logProblem("{} is damaged; starting with default settings", m_path);
        // Moved aside now, because the next save() writes to the same path.
        std::rename(m_path.c_str(), (m_path + ".damaged").c_str());
    }
    return true;
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    // The key's presence decides, not its text: a stored empty text wins over the fallback.
    return contains(key) ? m_values->text(key) : std::string(fallback);
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    return contains(key) ? m_values->intValue(key) : fallback;
}

float UserDefaults::getFloat(std::string_view key, float fallback) const {
    return contains(key) ? m_values->floatValue(key) : fallback;
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    return contains(key) ? m_values->boolValue(key) : fallback;
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    // An equal value costs no write. The contains() test lets an empty text under a new key still
    // be stored.
    if (contains(key) && m_values->text(key) == value) return;
    m_values->setText(key, std::string(value));
    save();
}

void UserDefaults::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setFloat(std::string_view key, float value) {
    // Gives the shortest digits that read back as the same float: 0.1f becomes "0.1".
    setString(key, fmt::format("{}", value));
}

void UserDefaults::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void UserDefaults::save() const {
    if (m_path.empty()) return;
    JsonNode stored = JsonNode::object();
    for (const auto& [key, value] : *m_values) stored.add(key, JsonNode::string(textOf(value)));
    if (!files::write(m_path, stored.write()) && saveFailure()) saveFailure()(m_path);
}

}  // namespace engine
