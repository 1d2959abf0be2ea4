#pragma once

namespace Tolvane {

// For a process that starts the game over and over on the same content, such as a fuzzer's: while this is on, a build
// of the item database from the very same bytes as the one before takes that one's records, which are only read, in
// place of making its own. Off unless asked for, so that every start of the game makes its records afresh.
void shareDatabaseRecords(bool share);

}  // namespace Tolvane
