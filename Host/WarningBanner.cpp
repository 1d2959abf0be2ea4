#include "WarningBanner.h"

#include "Scene/Director.h"
#include "Scene/LayerColor.h"
#include "Scene/Scene.h"
#include "Text/Label.h"

namespace host {
namespace {

constexpr std::uint64_t kShownMillis = 30'000;
constexpr int kAboveEverything = 1 << 30;
constexpr float kMargin = 16;
constexpr float kFontShare = 0.03f;  // of the window's height
constexpr float kSmallestFont = 14;
constexpr engine::Color4 kBandColor = {40, 24, 16, 230};
constexpr engine::Color3 kTextColor = {255, 236, 190};

}  // namespace

WarningBanner::~WarningBanner() {
    clear();
}

void WarningBanner::show(const std::string& text, std::uint64_t nowMillis) {
    m_text = m_text.empty() ? text : m_text + "\n\n" + text;
    m_endMillis = nowMillis + kShownMillis;
    clear();
    build();
    update(nowMillis);
}

void WarningBanner::update(std::uint64_t nowMillis) {
    if (!m_band) return;
    if (nowMillis >= m_endMillis) {
        clear();
        m_text.clear();
        return;
    }
    engine::Director* director = engine::Director::existing();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene || m_band->getParent() == scene) return;
    if (m_band->getParent()) m_band->removeFromParent(false);
    scene->addChild(m_band.get(), kAboveEverything);
}

void WarningBanner::clear() {
    if (m_band && m_band->getParent()) m_band->removeFromParent();
    m_band = nullptr;
}

void WarningBanner::build() {
    const engine::Director* director = engine::Director::existing();
    if (!director) return;
    const engine::Size window = director->getWinSize();
    const float fontSize = std::max(kSmallestFont, window.height * kFontShare);
    engine::Label* label =
        engine::Label::create(m_text, {}, fontSize, {window.width - 2 * kMargin, 0}, engine::TextAlignment::Left);
    label->setColor(kTextColor);
    const engine::Size text = label->getContentSize();

    engine::LayerColor* band = engine::LayerColor::create(kBandColor, {window.width, text.height + 2 * kMargin});
    band->setPosition(0, window.height - band->getContentSize().height);
    label->setPosition(window.width / 2, band->getContentSize().height / 2);
    band->addChild(label);
    m_band = band;
}

}  // namespace host
