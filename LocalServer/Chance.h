#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace server {

// The server's luck. It is seeded, so that a test repeats exactly.
class Chance {
public:
    explicit Chance(std::uint32_t seed);
    ~Chance();

    int between(int least, int most);  // both included
    bool percent(int likelihood) { return between(1, 100) <= likelihood; }
    // `choices` must not be empty.
    template <class T>
    T oneOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(between(0, static_cast<int>(choices.size()) - 1))];
    }

private:
    struct Source;
    std::unique_ptr<Source> m_source;
};

}  // namespace server
