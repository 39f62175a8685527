#pragma once
// Files made before the type checks of Single, Double, Currency and Date
// fields get them by rebuilding each table that lacks them with its own
// definition, so a value its type cannot hold is refused there too.

namespace db {
class Database;
}

namespace upgrade {

// Each table lacking its checks is rebuilt in its own transaction (looked at
// again under the write lock). A table whose rows do not fit keeps its
// structure and the failure is reported naming it; the others go on. False
// after such a report.
bool addTypeChecks(const db::Database& db);

}  // namespace upgrade
