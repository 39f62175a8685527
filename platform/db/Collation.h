#pragma once
// The text comparisons every connection registers, each checked:
// - "NOCASE" replaced by one that ignores case for every letter, accented
//   ones too ("ÁLVARO" = "álvaro", still different from "alvaro"); text
//   columns are declared with it, so keys,
//   "=" and the unique indexes follow it. For plain ASCII text it orders as
//   SQLite's own NOCASE, so the files stay readable by a stock sqlite3.
// - like() with the same case folding, for Like on accented text.
// - "PT", the Portuguese sort order, named only in ORDER BY: accents sort
//   beside their letter, case is ignored.
// docs/accented-keys.md says what a stock tool may not do to the files.

struct sqlite3;

namespace db {

// The user_version of a file whose text indexes were built under the
// folding NOCASE (files made before it need their indexes built again).
inline constexpr int foldedKeysVersion = 1;

// Throws Error when the engine refuses a registration.
void registerCollations(sqlite3* handle);

}  // namespace db
