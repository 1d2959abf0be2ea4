/*
 * Hides the random engine behind a pointer, so that users of the header need not include <random>.
 */
#include "Chance.h"

#include <algorithm>
#include <random>

namespace server {

struct Chance::Source : std::mt19937 {
    using std::mt19937::mt19937;
};

Chance::Chance(std::uint32_t seed) : m_source(std::make_unique<Source>(seed)) {}
Chance::~Chance() = default;

int Chance::between(int least, int most) {
    // A reversed range shrinks to its lower end: between(5, 3) gives 5.
    return std::uniform_int_distribution(least, std::max(least, most))(*m_source);
}

}  // namespace server
