#pragma once
// One data file seen through a connection: the connection and the schema
// name it has there ("main" for the work file, "users", "globais" for the
// attached ones, or "main" of a private connection). Definitions and
// same-named tables are qualified through it.

#include "platform/db/Connection.h"

#include <QString>

namespace db {

class Database {
public:
    Database(Connection& connection, const QString& schema = "main")
        : connection_(&connection), schema_(schema)
    {
    }

    Connection& connection() const { return *connection_; }
    const QString& schema() const { return schema_; }
    QString path() const { return connection_->path(schema_); }
    bool isOpen() const { return connection_->isOpen() && !path().isEmpty(); }

    // "schema"."name", each part quoted.
    QString qualify(const QString& name) const { return quote(schema_) + '.' + quote(name); }
    static QString quote(const QString& identifier);

private:
    Connection* connection_;
    QString schema_;
};

}  // namespace db
