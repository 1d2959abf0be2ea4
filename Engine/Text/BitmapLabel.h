#pragma once

#include <string>
#include <vector>

#include "Scene/Node.h"
#include "Text/BitmapFont.h"

namespace engine {

// One line in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    // None when the font is not there.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);
    explicit BitmapLabel(BitmapFont* font);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    struct Letter {
        Rect source;
        Point position;
    };

    RefPtr<BitmapFont> m_font;
    std::string m_text;
    std::vector<Letter> m_letters;
};

}  // namespace engine
