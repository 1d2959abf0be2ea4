#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "Support/Folders.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs the builder's database step on records of its own, and gives the errors, one a line.
std::vector<std::string> databaseErrors(const std::string& records) {
    const TempFolder cache;
    const std::string script = R"(
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
from builder import database
from builder.bundle import Bundle
database.records = lambda: [database.Record("Item", attributes, source) for source, attributes in )" +
                               records + R"(]
bundle = Bundle()
database.build(bundle)
print("\n".join(bundle.errors))
)";
    const std::string command = "XDG_CACHE_HOME='" + cache.path() + "' /usr/bin/python3 - '" + sourceFolder() +
                                "Content' 2>&1 <<'END'\n" + script + "END";
    FILE* builder = popen(command.c_str(), "r");
    std::string output(4000, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), builder));
    EXPECT_EQ(WEXITSTATUS(pclose(builder)), 0) << output;

    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        if (end > start) lines.push_back(output.substr(start, end - start));
    }
    return lines;
}

// The game would read such a number as the end of its range, and overflow the sums that it makes with it.
TEST(ContentBuilder, RefusesANumberBeyondItsFieldNamingTheFileAndTheRecord) {
    const auto errors = databaseErrors(R"([
        ("data/crops.xml", {"id": "1", "grow_second": "99999999999999999999", "tint": "#a884e8"}),
        ("data/goods.xml", {"id": "2", "input_id": "7:2,8:-2147483649", "maxsell_coin": "3.4e38"}),
        ("data/goods.xml", {"id": "3", "maxsell_coin": "1e39", "picture": "seed_1_99.png"}),
        ("data/goods.xml", {"id": "4", "sell_coin": "2147483647", "order_coin": "-2147483648"}),
    ])");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Content/data/crops.xml: record 1 has grow_second="),
                                    HasSubstr("Content/data/goods.xml: record 2 has input_id="),
                                    HasSubstr("Content/data/goods.xml: record 3 has maxsell_coin=")));
}

// Zoomed far out, the map reads its sheets' quarter copies. A filtered read anywhere within a picture's copy, or half
// a texel round it, takes texels from one texel round it at most: those must be its own (its repeated edge) or no
// picture's. And each copy is its picture at a quarter of its size, where it says, to within the rounding of alpha.
TEST(ContentBuilder, EachQuarterCopyIsItsPictureScaledAndNoReadOfItReachesAnother) {
    const std::string script = R"(
import os, plistlib, sys
from PIL import Image, ImageChops
os.chdir(sys.argv[1])
def rect(text):
    return tuple(map(int, text.split(",")))
def scaled(image):
    return image.convert("RGBa").reduce(4)
for sheet in ("Crops", "newbg"):
    index = plistlib.load(open(sheet + "_quarter.plist", "rb"))
    full, copies = Image.open(sheet + ".png"), Image.open(index["texture"])
    cells = []
    for place, copy in ((rect(a), rect(b)) for a, b in index["places"].items()):
        x, y, width, height = copy
        if (width, height) != (-(-place[2] // 4), -(-place[3] // 4)):
            print(sheet, place, "has a copy of", copy)
        cells.append((x - 1, y - 1, x + width + 1, y + height + 1, place))
        whole = (place[2] // 4, place[3] // 4)  # the copy's texels that stand for four by four of the picture's
        if min(whole) == 0:
            continue
        expected = scaled(full.crop((place[0], place[1], place[0] + 4 * whole[0], place[1] + 4 * whole[1])))
        found = copies.crop((x, y, x + whole[0], y + whole[1])).convert("RGBa")
        if max(high for _, high in ImageChops.difference(expected, found).getextrema()) > 2:
            print(sheet, place, "is not its picture scaled, at", copy)
    cells.sort()
    for i, (left, top, right, bottom, place) in enumerate(cells):
        for other in cells[i + 1:]:
            if other[0] >= right:
                break
            if other[1] < bottom and other[3] > top:
                print(sheet, place, "reaches", other[4])
    outside = copies.getchannel("A")
    for left, top, right, bottom, _ in cells:
        outside.paste(0, (left, top, right, bottom))
    if outside.getbbox():
        print(sheet, "has ink outside its copies at", outside.getbbox())
ground, copy = Image.open("newgrass.png"), Image.open("newgrass_quarter.png")
if ground.width % 4 or ground.height % 4 or max(high for _, high in ImageChops.difference(scaled(ground), copy.convert("RGBa")).getextrema()) > 2:
    print("the ground's copy is not the ground scaled")
)";
    const std::string command = "/usr/bin/python3 - '" + contentFolder() + "' 2>&1 <<'END'\n" + script + "END";
    FILE* check = popen(command.c_str(), "r");
    std::string output(4000, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), check));
    EXPECT_EQ(WEXITSTATUS(pclose(check)), 0) << output;
    EXPECT_EQ(output, "");
}

}  // namespace
