#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Support/Dice.h"

// The places where input comes from outside, as libFuzzer sees them; see docs/reliability.md.
namespace fuzz {

using support::Dice;
using Texts = std::vector<std::string>;

// One reader, and as much of the game as uses what it has read. No input may crash it, hang it or exhaust the memory.
class Target {
public:
    virtual ~Target() = default;

    // Where the search starts: a few sound inputs, and each one that has found a fault. The test suite runs them.
    virtual Texts seeds() = 0;
    // Leaves nothing behind, so that an input does the same whatever ran before it.
    virtual void run(const std::string& input) = 0;
    // For an input that is a script, a line to add to it; the empty text for a document.
    virtual std::string inventLine(Dice&) { return ""; }
    // What the last run did and left behind, as text, where a target tells; for a test that no run sees another.
    virtual std::string outcome() const { return ""; }
};

// By name.
using Targets = std::map<std::string, std::function<std::unique_ptr<Target>()>>;
Targets allTargets();
Targets readerTargets();
Targets gameTargets();
Targets serverTargets();

template <class T>
std::unique_ptr<Target> create() {
    return std::make_unique<T>();
}

// What a careless reader trips over: a number at the edge of a type, and any JSON value that it does not expect.
std::string oddNumber(Dice& dice);
std::string oddValue(Dice& dice);
// Replaces one of the numbers in the text, or adds one.
std::string withOddNumber(std::string text, Dice& dice);

// "a b c" is "a" and "b c".
std::pair<std::string, std::string> splitAtBlank(const std::string& line);
// What stands between double quotes in a source file, each once.
Texts quotedIn(const std::string& source);
// Bad input is logged as a problem, which is just what should happen.
void ignoreLog();

}  // namespace fuzz
