#pragma once
// The text comparisons every connection registers, each checked:
// - "HXR_NOCASE", the collation every text column is declared with: it
//   ignores case for every letter, accented ones too ("ÁLVARO" = "álvaro",
//   still different from "alvaro"), so keys, "=" and the unique indexes
//   follow it. The name is the program's own so that a stock sqlite3, which
//   lacks it, refuses every statement that compares such a column ("no such
//   collation sequence") instead of missing keys, letting duplicates in or
//   rebuilding an index in another order.
// - "NOCASE" replaced by the same comparison, so that SQL the program writes
//   with the engine's name compares as the columns do, and files of the
//   older form (columns declared NOCASE) read right until the start
//   converts them (upgrade::refoldTextKeys).
// - like() with the same case folding, for Like on accented text.
// - "PT", the Portuguese sort order, named only in ORDER BY: accents sort
//   beside their letter, case is ignored.
// docs/accented-keys.md says what a stock tool may do to the files.

#include <QString>

struct sqlite3;

namespace db {

// The folding collation's name in table definitions.
inline constexpr char foldingCollation[] = "HXR_NOCASE";

// The case folding the collation and like() compare texts by.
QString folded(const QString& text);

// Throws Error when the engine refuses a registration.
void registerCollations(sqlite3* handle);

// Whether a stored CREATE statement names the engine's NOCASE, as every
// text column of the older form did: a stock tool compares such a column
// with its own NOCASE, which folds A to Z only, and may have rebuilt its
// indexes in that order.
bool namesEngineNocase(const QString& createSql);

}  // namespace db
