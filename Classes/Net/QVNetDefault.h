#pragma once

#include "Prelude.h"

namespace Tolvane {

// The values by which the server knows this session. They are never stored on the device.
class QVNetDefault : public Shared<QVNetDefault> {
public:
    static constexpr char kGameUid[] = "gameuid";
    static constexpr char kUid[] = "uid";
    static constexpr char kChannelId[] = "ChannelId";
    static constexpr char kLocale[] = "local";
    static constexpr char kAuthCode[] = "authcode";  // the only integer

    // A value that is missing or of the other kind reads as empty or 0.
    static std::string getStringValueForKey(std::string_view key);
    static int getIntValueForKey(std::string_view key);
    static void setStringValueForKey(std::string_view key, std::string text);
    static void setIntValueForKey(std::string_view key, int value);

    static void purgeShared() { purge(); }

private:
    Dictionary m_values;
};

}  // namespace Tolvane
