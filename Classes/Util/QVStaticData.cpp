/*
 * Reads two stores: the property list, loaded into memory by init(), and the user defaults,
 * through which the setters write. Points, sizes and rectangles are kept as text and taken apart
 * by numbersInBraces(). getLanguage() can also write: while no language is stored, it saves the
 * device's.
 */
#include "Util/QVStaticData.h"

#include "Core/PropertyList.h"
#include "Ext/QVDevice.h"
#include "SNS/SNSPlatform.h"
#include "Util/CommUtil.h"

namespace Tolvane {

namespace {

constexpr std::string_view kLanguageKey = "DARLO_SET_LANGUAGE";

// All zero unless the text holds exactly that many numbers.
template <std::size_t Count>
std::array<float, Count> numbersInBraces(std::string_view text) {
    std::array<float, Count> numbers{};
    const auto pieces = CommUtil::splitStrByMultiSepsEx(text, "{}, ");
    // Braces, commas and blanks all separate, so "{{1,2},{30,40}}" gives the four pieces 1, 2, 30
    // and 40.
    if (text.starts_with('{') && pieces.size() == Count) std::ranges::transform(pieces, numbers.begin(), toFloat);
    return numbers;
}

}  // namespace

bool QVStaticData::init() {
    m_settings = readPropertyList("farm_static_data.plist");
    // Stands in for an unreadable file, as the readers use m_settings without a null check.
    if (!m_settings) m_settings = makeRef<Dictionary>();
    m_user = UserDefaults::shared();
    return true;
}

int QVStaticData::positiveIntFromKey(std::string_view key, int fallback) const {
    const int value = intFromKey(key);
    return value < 1 ? fallback : value;
}

Point QVStaticData::pointFromKey(std::string_view key) const {
    const auto [x, y] = numbersInBraces<2>(stringFromKey(key));
    return {x, y};
}

Size QVStaticData::sizeFromKey(std::string_view key) const {
    const auto [width, height] = numbersInBraces<2>(stringFromKey(key));
    return {width, height};
}

Rect QVStaticData::rectFromKey(std::string_view key) const {
    const auto [x, y, width, height] = numbersInBraces<4>(stringFromKey(key));
    return {x, y, width, height};
}

std::string QVStaticData::getLanguage() {
    if (getString(kLanguageKey).empty()) setLanguage(QVDevice::getLanguage());
    // On other channels the stored choice is kept but not used.
    return SNSPlatform::shared()->isGoogleOrIosChannal() ? getString(kLanguageKey) : "zh_cn";
}

void QVStaticData::setLanguage(std::string_view code) {
    setString(kLanguageKey, code);
}

}  // namespace Tolvane
