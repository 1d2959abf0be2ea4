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

}  // namespace
