/*
 * Checks the text table and the helpers for time, splitting, encoding and formatting against exact
 * results. The text table cases put a small XML file into a data folder, have the shared
 * QVLocalization read it, and then ask for texts through localized(). That table, the clock source
 * and the server time difference outlive a single call, so a case that depends on one of them sets
 * it up itself. The splitting cases turn returned arrays into vectors so that the matchers can
 * compare them.
 */
#include <gmock/gmock.h>

#include "Core/Clock.h"
#include "Support/DataFolder.h"
#include "Support/ProblemLog.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalDefine.h"
#include "Util/QVLocalization.h"
#include "Util/QVTimeWatch.h"
#include "Util/RegionMap.h"
#include "Util/StringUtil.h"

using namespace Tolvane;
using namespace testing;

namespace {

using engine::Ref;  // not the matcher

// Copies the texts out in order, empty ones included.
std::vector<std::string> textsIn(const Array* array) {
    std::vector<std::string> texts;
    for (const Ref* object : *array) texts.push_back(textOf(object));
    return texts;
}

// Gives the lengths of the inner arrays, so that a layout can be checked without its contents. The
// code region case also takes this function's address as one that lies in the running program.
std::vector<int> rowLengths(const Array* rows) {
    std::vector<int> lengths;
    for (int row = 0; row < rows->count(); ++row) lengths.push_back(rows->get<Array>(row)->count());
    return lengths;
}

class TextTable : public Test {
protected:
    // The file has to be written before the table reads it. A second call replaces text_en.xml as
    // a whole.
    void read(const std::string& items) {
        data.put("text_en.xml", "<root><texts>" + items + "</texts></root>");
        QVLocalization::shared()->Read_localizationxml();
    }

    support::DataFolder data;
};

TEST_F(TextTable, CleansTextsAndQuotesTheCurrenciesReadSoFar) {
    // Items take effect in file order. When early is read, coin is not known yet, so {coin} falls
    // back to its bare name; the second late comes after coin and replaces the first.
    read(R"(<t k="early" v="5 {coin}"/> <t k="coin" v="Taler"/> <t k="late" v="old"/> <t k="late" v="5 {coin}"/>
        <t k="lone"/> <t k="marked" v="a\r\n&lt;b>b&lt;/b> \&lt;3\"/> <t k="open" v="kept&lt;lost"/>)");

    EXPECT_EQ(localized("early"), "5 coin");
    EXPECT_EQ(localized("late"), "5 Taler");
    // The raw string keeps its backslashes, so it is the table that drops \r, turns \n into a line
    // break, removes the b tags, keeps the escaped less-than sign and drops the lone backslash at
    // the end.
    EXPECT_EQ(localized("marked"), "a\nb <3");
    // A tag that is never closed swallows the rest of the text.
    EXPECT_EQ(localized("open"), "kept");
    EXPECT_EQ(localized("lone"), "lone");
}

// The game reads its table again whenever it starts over.
TEST_F(TextTable, EachReadingGivesWhatTheFileSaysNow) {
    const char* first = R"(<t k="coin" v="Taler"/> <t k="price" v="5 {coin}"/>)";
    // The third file has no coin, so its price must fall back to the bare name; a Taler there
    // would be left over from an earlier reading.
    const char* files[] = {first, first, R"(<t k="price" v="6 {coin}"/>)", first};
    const char* prices[] = {"5 Taler", "5 Taler", "6 coin", "5 Taler"};
    for (int start = 0; start < 4; ++start) {
        QVLocalization::purge();
        read(files[start]);
        EXPECT_EQ(localized("price"), prices[start]) << start;
        EXPECT_EQ(QVLocalization::shared()->hasText("coin"), start != 2) << start;
    }
}

TEST_F(TextTable, FillsPlaceholdersAndTreatsNothingAsAFormat) {
    read(R"(<t k="swap" v="{1} {0} {0} 100%s {}"/>)");
    // Placeholders go by index and may repeat, while %s and {} stay as they are.
    EXPECT_EQ(localized("swap", 12, "%n"), "%n 12 12 100%s {}");
    // With one argument {1} has nothing to fill it and stays. The inserted {0} is not expanded
    // again.
    EXPECT_EQ(localized("swap", "{0}"), "{1} {0} {0} 100%s {}");
}

TEST_F(TextTable, ABadFileOrLanguageChangesNothing) {
    read(R"(<t k="ok" v="OK"/>)");
    QVLocalization* table = QVLocalization::shared();
    const support::ProblemLog problems;
    // The first file breaks off, the second is well formed but has no texts. Either one adds one
    // line to the log and leaves the earlier texts in place.
    for (const char* file : {"<root><texts>", "<root/>"}) {
        data.put("text_de.xml", file);
        table->setLanguage("de");
        table->Read_localizationxml();
    }
    // Unlike de, ja is not taken over: the language stays de and no problem is logged.
    table->setLanguage("ja");

    EXPECT_EQ(localized("ok"), "OK");
    EXPECT_EQ(table->getLanguge(), "de");
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("text_de.xml"), HasSubstr("text_de.xml")));
}

TEST_F(TextTable, Countdowns) {
    read(R"(<t k="days" v="d"/><t k="hours" v="h"/><t k="minutes" v="m"/><t k="secondes" v="s"/>)");
    const struct {
        int seconds;
        const char *clock, *withDays, *words;
    } cases[] = {
        {-90000, "00:00:00", "00:00:00", "00h00m00s"},
        {0, "00:00:00", "00:00:00", "00h00m00s"},
        {61, "01:01", "01:01", "01m01s"},
        {3600, "01:00:00", "01:00:00", "01h00m00s"},
        {86400, "24:00:00", "01:00:00:00", "24h00m00s"},
        {86405, "24:00:05", "01:00:05", "24h00m05s"},
        {90000, "25:00:00", "01:01:00:00", "1d1h"},
        {360000, "100:00:00", "04:04:00:00", "4d4h"},
    };
    // Negative time counts as zero. Under an hour the hours are left out, except at zero itself.
    // The words still give hours at 86400 seconds (24h00m00s) but days at 90000, which is 25 hours
    // or 1d1h.
    for (const auto& each : cases) {
        EXPECT_EQ(CommUtil::getClockTimeString(each.seconds), each.clock);
        EXPECT_EQ(CommUtil::getClockTime(each.seconds), each.withDays);
        EXPECT_EQ(CommUtil::getClockTimeString2(each.seconds), each.words);
    }
}

TEST(CommonUtilities, NumbersAndDigests) {
    EXPECT_EQ(CommUtil::float2String(6), "6");
    EXPECT_EQ(CommUtil::float2String(1234567), "1.23457e+06");
    EXPECT_EQ(CommUtil::getLevelStr(9), "0-10");
    EXPECT_EQ(CommUtil::getLevelStr(10), "11-20");
    EXPECT_EQ(CommUtil::getMd5Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(CommonUtilities, TheGameRunsOnTheServersClockAndTheCalendarOnTheDevices) {
    setenv("TZ", "UTC", 1);
    tzset();
    // This is 9:05:00 UTC on 7 March 2014, hence the fixed time zone above. The source reads the
    // variable by reference, so adding to it moves the clock.
    std::int64_t millis = 1394183100'000;
    Clock::setSource([&] { return millis; });
    QVGlobalDefine::shared()->setDeltaTime(86400);

    EXPECT_EQ(CommUtil::getCurrentTime(), 1394183100 - 86400);
    EXPECT_EQ(CommUtil::getTime(Clock::now()), "2014-3-7  9:5:0   ");
    // Nine hours back is 0:05 on the same day, ten hours back is 23:05 on the day before.
    EXPECT_TRUE(CommUtil::isInSameDay(Clock::now() - 9 * 3600));
    EXPECT_FALSE(CommUtil::isInSameDay(Clock::now() - 10 * 3600));

    QVTimeWatch watch(0, "level {}", 3);
    EXPECT_FALSE(CommUtil::isDoubleTouch());
    millis += 249;
    EXPECT_TRUE(CommUtil::isDoubleTouch());
    // The double touch has used up the first one, so a third touch at the same moment starts anew.
    EXPECT_FALSE(CommUtil::isDoubleTouch());
    EXPECT_EQ(watch.describe(), "level 3 used time: 249 ms");
    // The source refers to a local variable and must be withdrawn before the case returns.
    Clock::setSource({});
}

TEST(CommonUtilities, EachSplitHasItsOwnRuleForEmptyPieces) {
    EXPECT_THAT(CommUtil::splitStr("a,,b,", ","), ElementsAre("a", "", "b", ""));
    // The separator counts as a whole here, so the single colon stays; strToCCArray below splits
    // at any of the given characters.
    EXPECT_THAT(CommUtil::splitStr("a::b:c", "::"), ElementsAre("a", "b:c"));
    EXPECT_THAT(CommUtil::splitStr("", ","), IsEmpty());
    EXPECT_THAT(textsIn(CommUtil::strToCCArray("", ",")), ElementsAre(""));
    EXPECT_THAT(textsIn(CommUtil::strToCCArray("a:,b", ",:")), ElementsAre("a", "", "b"));
    EXPECT_THAT(CommUtil::splitStrByMultiSepsEx(",a,,b,", ","), ElementsAre("a", "b"));
    // A range may run downwards, and X2 plays it twice: 1_3X2 gives 1 2 3 1 2 3, and 7_5 gives 7 6
    // 5.
    EXPECT_THAT(CommUtil::splitAnimationStrEx("1_3X2,7_5"), ElementsAre(1, 2, 3, 1, 2, 3, 7, 6, 5));

    // A piece without a colon is skipped. The second b replaces the value but keeps the first
    // one's place.
    const Dictionary* pairs = CommUtil::strToDic("b:1,lone,a:2,b:3,", ",", ":");
    EXPECT_THAT(pairs->keys(), ElementsAre("b", "a"));
    EXPECT_EQ(pairs->text("b"), "3");
}

TEST(CommonUtilities, RowsKeepTheirPlacesWhenEmptyStockIsLeftOut) {
    const Dictionary* stock = CommUtil::strToDic("a:1,b:0,c:0,d:0,e:2", ",", ":");
    EXPECT_THAT(rowLengths(CommUtil::convertDict1Arr(stock, 2)), ElementsAre(2, 2, 1));
    const Array* entries = CommUtil::convertDict1Arr(stock, 5)->get<Array>(0);
    // Rows of two are laid out before zeros are dropped: a,b leaves a, c,d leaves nothing and
    // goes, e stands alone. Dropping first would give one row of two.
    EXPECT_THAT(rowLengths(CommUtil::convertArr2Arr(entries, 2, true)), ElementsAre(1, 1));
}

TEST(CommonUtilities, Utf8RoundTripsAndRejectsBrokenSequences) {
    // The values sit on the edges where the length changes, up to the largest that six bytes hold.
    const std::pair<std::uint32_t, int> lengths[] = {{0x7f, 1},    {0x80, 2},     {0x7ff, 2},     {0x800, 3},
                                                     {0x10000, 4}, {0x200000, 5}, {0x7fffffff, 6}};
    std::uint32_t read = 0;
    for (const auto& [codePoint, length] : lengths) {
        std::string bytes;
        EXPECT_EQ(CommUtil::enc_unicode_to_utf8_one(codePoint, bytes), length);
        EXPECT_EQ(CommUtil::enc_utf8_to_unicode_one(bytes + "x", read), length);
        EXPECT_EQ(read, codePoint);
    }
    std::string euro;
    CommUtil::enc_unicode_to_utf8_one(0x20ac, euro);
    EXPECT_EQ(CommUtil::enc_unicode_to_utf8_one(0x80000000, euro), 0);
    // A refused value must leave the text as it was.
    EXPECT_EQ(euro, "€");
    // In order: nothing, a stray continuation byte, an impossible first byte, a sequence cut
    // short, and one whose third byte is no continuation.
    for (const char* broken : {"", "\x80", "\xfe......", "\xe2\x82", "\xe2\x82x"}) {
        EXPECT_EQ(CommUtil::enc_utf8_to_unicode_one(broken, read), -1);
    }
}

TEST(StringUtilities, SplitsTrimsAndFormats) {
    EXPECT_THAT(StringUtil::split(",a,b,,c,", ","), ElementsAre("a", "b", "c"));
    // The limit counts cuts, not pieces: after one cut the rest stays whole.
    EXPECT_THAT(StringUtil::split("a,b,,c", ",", 1), ElementsAre("a", "b,,c"));
    EXPECT_THAT(StringUtil::split("a,b,,c", ",", 0, true), ElementsAre("a", ",", "b", ",,", "c"));
    EXPECT_THAT(StringUtil::split("", ","), ElementsAre(""));
    EXPECT_EQ(StringUtil::format("%0300d", 7), std::string(299, '0') + "7");

    // The pairs are copied because trim changes its argument in place. It does not take a line
    // feed, so the one after a stays.
    for (auto [text, trimmed] : {std::pair<std::string, std::string>{" \t\r", ""}, {" a\n\r", "a\n"}}) {
        StringUtil::trim(text);
        EXPECT_EQ(text, trimmed);
    }
}

TEST(CodeRegions, NameTheFileThatHoldsAnAddress) {
    const auto address = reinterpret_cast<std::uintptr_t>(&rowLengths);
    EXPECT_THAT(RegionMap::shared()->getAddressDesc(address), MatchesRegex("0x[0-9A-F]{8}  /.*velmoria-tests"));
    // An address in no known region gives just the padded number.
    EXPECT_EQ(RegionMap::shared()->getAddressDesc(0x1f), "0x0000001F");
}

}  // namespace
