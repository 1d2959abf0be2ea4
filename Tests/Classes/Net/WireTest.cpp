/*
 * Pins down, with fixed inputs and exact expected texts, how WireFormat flattens JSON into the
 * sorted text that makeAuthkey hashes, how it writes strings as ASCII and how it reads a reply
 * back.
 */
#include <gmock/gmock.h>

#include "Net/WireFormat.h"

namespace Tolvane {
namespace {

TEST(WireFormat, SignsNamesAndValuesInByteOrder) {
    // Keys sort as bytes, so capitals come first and list index 10 lands between 1 and 2. Nested
    // text is joined before true and false are swapped for digits: "t" and "rue" make true, hence
    // 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"GameVersion":"1.2","local":"en_US","p_points":5,"p_coin":100,"dataid":7})",
         "GameVersion1.2dataid7localen_USp_coin100p_points5"},
        {R"({"a":"first","a":"second"})", "afirst"},
        {R"({"b":true,"a":"true","c":false})", "a1b1c0"},
        {R"({"f_list":["a","b","c"]})", "f_list0a1b2c"},
        {R"(["a","b","c","d","e","f","g","h","i","j","k"])", "0a1b10k2c3d4e5f6g7h8i9j"},
        {R"({"name":"\u00e9/"})", "nameé/"},
        {R"({"o":{"t":"rue"},"p":{"fals":"e"}})", "o1p0"},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(WireFormat::getKVString(*JsonNode::parse(json)), text);
    // This is the MD5 of "abc" in capitals: the second argument goes in front of the sorted text
    // "bc".
    EXPECT_EQ(WireFormat::makeAuthkey(*JsonNode::parse(R"({"b":"c"})"), "a"), "90DAD17FCFF9DC007EECF3757E79146E");
}

TEST(WireFormat, WritesPureAscii) {
    // Characters beyond 16 bits need a surrogate pair, and bytes that form no valid UTF-8 are
    // dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"é農", R"("\u00e9\u8fb2")"},
        {"😀", R"("\ud83d\ude00")"},
        {"\t/\"\\\x01", R"("\t\/\"\\\u0001")"},
        {"a\x80z\xe8", R"("az")"},
    };
    for (const auto& [text, wire] : cases) EXPECT_EQ(WireFormat::write(JsonNode::string(text)), wire);
}

TEST(WireFormat, ReadsEverythingAsDictionariesOfTexts) {
    // Numbers keep their spelling, list items are found by index, and the escaped zero character
    // vanishes from the name.
    const auto reply = WireFormat::read(
        R"({"list":[1.50,{"on":true}],"name":"\u00e9\ud83d\ude00\u0000\u0022\\u00e9","cut":"\ud83d"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->section("list").text("0"), "1.50");
    EXPECT_EQ(reply->section("list").section(1).text("on"), "true");
    EXPECT_EQ(reply->text("name"), "é😀\"\\u00e9");
    for (const char* body : {"", "<html>", "{\"a\":\"\\u00", "\\"}) EXPECT_FALSE(WireFormat::read(body)) << body;
}

}  // namespace
}  // namespace Tolvane
