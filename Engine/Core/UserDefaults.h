#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Core/Dictionary.h"
#include "Core/Shared.h"

namespace engine {

// The settings of this installation, kept in the writable folder. Every change is written at once. A damaged
// file reads as empty and is kept aside under the ending ".damaged".
class UserDefaults : public Shared<UserDefaults> {
public:
    static constexpr const char* kFileName = "user_defaults.json";

    bool init() override;

    bool contains(std::string_view key) const { return m_values->contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setBool(std::string_view key, bool value);

    // Hears each change that could not be written, as on a full disk, with the file's path; it is logged besides.
    // It outlives every instance.
    using SaveFailure = std::function<void(const std::string& path)>;
    static void onSaveFailure(SaveFailure listener);

private:
    void save() const;

    std::string m_path;  // empty without a writable folder: the settings then last for this run
    RefPtr<Dictionary> m_values = makeRef<Dictionary>();
};

}  // namespace engine
