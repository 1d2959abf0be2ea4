#pragma once

#include <cstdint>
#include <vector>

namespace server {

// What justifies a change of what an account holds.
enum class Source {
    Game,      // the server's own data and rules: a price and what it buys, a product, a harvest, a reward, a sale
    Transfer,  // goods or coins that move between the counts and a place of the account, or another player's account
};

// One change in the books of a command. `amount` is what the command asked for; a capped counter may take less of a
// gain (see Account::add). The places of an account keep goods apart from its counts: the stalls, the mail box, the
// box of the thanks letters and the peddler's parcel. Goods that come into being or come to an end there are entered
// too, on the account that the place belongs to, as the game's.
struct LedgerEntry {
    int gameuid = 0;
    int itemId = 0;
    std::int64_t amount = 0;
    Source source = Source::Game;
    bool inPlace = false;  // entered for a place, not the counts
};

// The books of a request: its entries, and the game uids of the accounts that it kept, which are the only ones that it
// can have changed.
struct Ledger {
    std::vector<LedgerEntry> entries;
    std::vector<int> accounts;

    void append(const Ledger& other) {
        entries.insert(entries.end(), other.entries.begin(), other.entries.end());
        accounts.insert(accounts.end(), other.accounts.begin(), other.accounts.end());
    }
};

}  // namespace server
