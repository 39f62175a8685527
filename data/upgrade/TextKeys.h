#pragma once
// Text keys compare with case ignored for accented letters too, through the
// collation of the program's own name (db::foldingCollation). Files of the
// older form declare their text fields with the engine's NOCASE instead: a
// stock tool compares those its own way and may have rebuilt their indexes
// in its order (VACUUM, REINDEX), so such tables are built again under the
// program's name, their indexes afresh. A file already in that form costs
// one read of its schema.

namespace db {
class Database;
}

namespace upgrade {

// Every table of the older form rebuilt, all in one transaction (looked at
// again under the write lock). Keys that the folding makes equal ("ÁLVARO"
// and "álvaro" in one unique index) leave the file as it was, reported
// naming the table and the key; any other failure is reported too. False
// after a report: the start must not go on with such a file.
bool refoldTextKeys(const db::Database& db);

}  // namespace upgrade
