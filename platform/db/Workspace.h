#pragma once
// The program's one connection to its three data files: the work file as the
// main database, the users and globals files attached. A transaction on it
// is atomic across the three files.

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace db {

class Workspace {
public:
    enum File { Work, Users, Globals };

    Workspace();

    // Opens the work file as the connection's main database.
    void openWork(const QString& path);
    // Attaches the users or globals file; the work file must be open.
    void attach(File file, const QString& path);
    void detach(File file);
    bool isOpen(File file) const;
    // Closes the connection and with it every file.
    void close();

    Database& base() { return base_; }
    Database& users() { return users_; }
    Database& globais() { return globais_; }
    Database& database(File file);
    Connection& connection() { return connection_; }

    static QString schemaOf(File file);

private:
    Connection connection_;
    Database base_;
    Database users_;
    Database globais_;
};

}  // namespace db
