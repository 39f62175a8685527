#pragma once
// The Portuguese sort order, registered on every connection as the collation
// "PT" and named only in ORDER BY, so the files stay readable by any SQLite
// tool: accents sort beside their letter, case is ignored.

struct sqlite3;

namespace db {

void registerPortugueseCollation(sqlite3* handle);

}  // namespace db
