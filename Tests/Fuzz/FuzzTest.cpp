#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Fuzz/FuzzTarget.h"

namespace {

class FuzzSeeds : public testing::TestWithParam<fuzz::Targets::value_type> {};

// The sanitizers and the test's time limit are the judges.
TEST_P(FuzzSeeds, DoNoHarm) {
    const std::unique_ptr<fuzz::Target> target = GetParam().second();
    const fuzz::Texts seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        fmt::print(stderr, "{:.300}\n", seed);
        target->run(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzSeeds, testing::ValuesIn(fuzz::allTargets()),
                         [](const auto& target) { return target.param.first; });

// A run of the fast login target leaves nothing behind: each seed tells the same whether the others ran before it or
// after it.
TEST(FuzzLoginModel, EachSeedTellsTheSameInEitherOrder) {
    const std::unique_ptr<fuzz::Target> target = fuzz::allTargets().at("loginModel")();
    const fuzz::Texts seeds = target->seeds();
    std::vector<std::string> forward;
    for (const std::string& seed : seeds) {
        target->run(seed);
        forward.push_back(target->outcome());
    }
    EXPECT_NE(forward.front(), forward.back());
    for (std::size_t i = seeds.size(); i-- > 0;) {
        target->run(seeds[i]);
        EXPECT_EQ(target->outcome(), forward[i]) << seeds[i];
    }
}

}  // namespace
