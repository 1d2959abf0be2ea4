#pragma once

namespace support {

// The disk as a power cut leaves it, for SQLite: what was written to a file since its last sync was still in the
// system's cache, and is gone. Switched on, every database that the process opens from then on keeps a note of what
// each write overwrote, until the file is synced; `cut` then writes the notes back, newest first, and gives every file
// the length of its last sync. Files written otherwise, and shared memory, are left alone. For a process that ends at
// once afterwards, such as a child killed with SIGKILL.
namespace powerCut {

void switchOn();
void cut();

}  // namespace powerCut
}  // namespace support
