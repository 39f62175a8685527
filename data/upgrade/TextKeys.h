#pragma once
// Text keys compare with case ignored for accented letters too. Files whose
// indexes were built under SQLite's own NOCASE (which folds ASCII only) have
// them built again once; the file's user_version records that it was done.

namespace db {
class Database;
}

namespace upgrade {

// Rebuilds every index of the file in one transaction, when not done yet.
// Keys that the folding makes equal ("ÁLVARO" and "álvaro" in one unique
// index) leave the file as it was, reported naming the table; false then.
bool refoldTextKeys(const db::Database& db);

}  // namespace upgrade
