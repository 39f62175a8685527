#pragma once
// Every open Connection of the process is known, so that one can tell
// whether any holds the write lock: while one does, every other
// workstation's save waits on it, and nothing may wait on the user.

namespace db {

// Whether a Connection of this process holds a write transaction on any of
// its files (a read, or a transaction not yet writing, is none).
bool anyWriteTransaction();

}  // namespace db
