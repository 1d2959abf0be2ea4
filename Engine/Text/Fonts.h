#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Core/Shared.h"
#include "Text/TextStyle.h"

namespace engine {

class BitmapFont;
class TextRasteriser;

// The fonts by the names that the application uses. "fonts.plist" says which installed typefaces stand for a name.
class Fonts : public Shared<Fonts> {
public:
    bool init() override;

    // The default font for the empty name, and for an unknown one, which is logged once.
    // A text with letters beyond Western Europe's gets the "international" font as a whole, so no word mixes faces.
    const Font& getFont(const std::string& name, std::u32string_view text);
    // None when the file is missing or damaged; that is logged once a name.
    BitmapFont* getBitmapFont(const std::string& file);
    // Sets up the named font at these sizes ahead of use (see TextRasteriser::prepare).
    void prepare(const std::string& name, std::span<const float> sizes);
    const std::shared_ptr<TextRasteriser>& getRasteriser() const { return m_rasteriser; }

private:
    std::map<std::string, Font> m_fonts;
    std::map<std::string, RefPtr<BitmapFont>> m_bitmapFonts;
    std::shared_ptr<TextRasteriser> m_rasteriser;
};

}  // namespace engine
