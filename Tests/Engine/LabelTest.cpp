#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Core/Files.h"
#include "Support/Canvas.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"
#include "Text/BitmapLabel.h"
#include "Text/Label.h"

namespace engine {
namespace {

constexpr const char* kFont = "SecOrigBB.ttf";

class Labels : public testing::Test {
protected:
    Labels() { files::setSearchPaths({support::contentFolder()}); }

    // The bounds of the pixels that have exactly this colour.
    Rect boundsOf(Color3 color) const {
        Rect bounds;
        for (int y = 0; y < canvas.image().getHeight(); ++y) {
            for (int x = 0; x < canvas.image().getWidth(); ++x) {
                if (canvas.colorAt({x + 0.5, y + 0.5}).rgb() != color) continue;
                bounds = bounds.isEmpty() ? Rect{x, y, 1, 1} : bounds.united({x, y, 1, 1});
            }
        }
        return bounds;
    }

    support::Canvas canvas;
    support::ProblemLog problems;
};

TEST_F(Labels, SizeFollowsTextFontAndBoxAtOnce) {
    Label* label = Label::create("Fresh eggs for sale", kFont, 20);
    const Size line = label->getContentSize();
    label->setDimensions({line.width, 0});
    EXPECT_EQ(label->getContentSize(), line);
    label->setDimensions({line.width - 10, 0});
    EXPECT_NEAR(label->getContentSize().height, 2 * line.height, 1);
    label->setDimensions({});
    label->setFontSize(40);
    EXPECT_NEAR(label->getContentSize().width, 2 * line.width, 2);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(Labels, EveryScriptStaysInsideItsBox) {
    const char* texts[] = {"Harvest your wheat and feed the hungry chickens",
                           "Donaudampfschifffahrtsgesellschaft",
                           "Соберите пшеницу и накормите голодных кур",
                           "Buğdayını topla ve aç tavukları besle",
                           "Thu hoạch lúa mì và cho những con gà đói ăn",
                           "收获你的小麦然后去喂饥饿的小鸡们吧农场主",
                           "小麦を収穫して、お腹をすかせたニワトリにあげよう",
                           "밀을 수확하고 배고픈 닭에게 먹이를 주세요",
                           "เก็บเกี่ยวข้าวสาลีของคุณและให้อาหารไก่ที่หิวโหย",
                           "cut inside a character \xe5\x86"};
    Node* page = Node::create();
    for (const char* text : texts) {
        Label* label = Label::create(text, kFont, 28, {300, 70}, TextAlignment::Center, VerticalAlignment::Center);
        EXPECT_LE(label->getTextSize().width, 300) << text;
        EXPECT_LE(label->getTextSize().height, 70) << text;
        label->enableStroke(colors::kBlack, 2);
        label->setPosition(Point{160 + page->getChildrenCount() % 2 * 320, 360 - page->getChildrenCount() / 2 * 80});
        page->addChild(label);
    }
    canvas.draw(*page, {640, 400}, {110, 170, 70, 255}).save("labels");
    EXPECT_TRUE(problems.lines().empty());
}

TEST_F(Labels, AreAlignedInTheirBoxAndKeepTheOutlinesOwnColour) {
    Label* label = Label::create("H", kFont, 40, {200, 200}, TextAlignment::Right, VerticalAlignment::Bottom);
    label->setPosition(100, 100);
    label->setColor(colors::kRed);
    label->enableStroke(colors::kBlue, 4);
    canvas.draw(*label, {220, 220});
    const Rect letter = boundsOf(colors::kRed);
    EXPECT_TRUE(Rect(170, 10, 30, 30).contains(letter.center()));
    EXPECT_NEAR(boundsOf(colors::kBlue).size.width, letter.size.width + 8, 1);

    label->enableStroke(colors::kBlack, 4);
    canvas.draw(*label, {220, 220});
    EXPECT_NEAR(boundsOf(colors::kWhite).size.width, letter.size.width + 8, 1);
}

// Prices on a shop's items: the labels that look alike are painted once and drawn in one call, the other keeps its own
// colour, and so does one that changes after it shared.
TEST_F(Labels, LabelsThatLookAlikeShareTheirPictureAndOnlyThey) {
    Node* row = Node::create();
    std::vector<Label*> prices;
    for (const float x : {60, 160, 260}) {
        prices.push_back(Label::create("40", kFont, 40));
        prices.back()->enableStroke(colors::kBlue, 3);
        prices.back()->setPosition(x, 40);
        row->addChild(prices.back());
    }
    // The letters of each colour lie left of x and right of it.
    const auto splitAt = [&](float x) {
        const Rect white = boundsOf(colors::kWhite);
        const Rect red = boundsOf(colors::kRed);
        return !white.isEmpty() && !red.isEmpty() && white.maxX() < x && red.minX() > x;
    };
    prices[2]->setColor(colors::kRed);
    canvas.draw(*row, {320, 80});
    EXPECT_EQ(canvas.drawCalls(), 2);
    EXPECT_TRUE(splitAt(210));

    prices[1]->setColor(colors::kRed);
    canvas.draw(*row, {320, 80});
    EXPECT_TRUE(splitAt(110));
}

// Drawn at a fraction of its size, as the HUD's figures are on a small screen, a label shows what its letters would be
// at that size, not a picture thinned out by the texture's filter.
TEST_F(Labels, ALabelDrawnSmallShowsItsLettersAsTheyAreAtThatSize) {
    const auto drawn = [&](float fontSize, float scale) {
        Node* holder = Node::create();
        Label* label = Label::create("18/18 60000", kFont, fontSize);
        label->enableStroke(colors::kBlack, fontSize / 12);
        label->setAnchorPoint({});
        holder->setScale(scale);
        holder->addChild(label);
        canvas.draw(*holder, {80, 24}, {0, 128, 0, 255});
        const std::span<const std::uint8_t> pixels = canvas.image().getPixels();
        return std::vector<std::uint8_t>(pixels.begin(), pixels.end());
    };
    // As a share of the letters' own light; painted at two pixels a point and filtered down it was 0.31 and 0.51.
    for (const auto& [scale, mostDifference] : {std::pair{0.42f, 0.27}, std::pair{0.25f, 0.36}}) {
        // In red, the letters are white, their outline black and the ground green.
        const std::vector<std::uint8_t> small = drawn(24, scale);
        const std::vector<std::uint8_t> direct = drawn(24 * scale, 1);
        double difference = 0;
        double ink = 0;
        for (std::size_t at = 0; at < small.size(); at += 4) {
            difference += std::abs(small[at] - direct[at]);
            ink += direct[at];
        }
        EXPECT_LT(difference / ink, mostDifference) << scale;
    }
}

TEST_F(Labels, ABitmapLabelSkipsUnknownLettersAndAMissingFontIsLoggedOnce) {
    const BitmapLabel* count = BitmapLabel::create("+12", "SecretOriginsBB.fnt");
    ASSERT_NE(count, nullptr);
    EXPECT_GT(count->getContentSize().width, 0);
    EXPECT_EQ(BitmapLabel::create("+1é2", "SecretOriginsBB.fnt")->getContentSize(), count->getContentSize());

    EXPECT_EQ(BitmapLabel::create("1", "nothing.fnt"), nullptr);
    EXPECT_EQ(BitmapLabel::create("2", "nothing.fnt"), nullptr);
    EXPECT_EQ(problems.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
