/*
 * Maps each of the three files to a schema name on the one shared connection, and hands out a
 * Database bound to that schema. openWork must come first: attach throws until the connection is
 * open. Closing or detaching the work file closes the connection and everything attached to it.
 */
#include "platform/db/Workspace.h"

namespace db {

// connection_ is declared before the three Database members, so it is constructed first and they
// are given a reference to a live object.
Workspace::Workspace()
    : base_(connection_, schemaOf(Work)),
      users_(connection_, schemaOf(Users)),
      globais_(connection_, schemaOf(Globals))
{
}

QString Workspace::schemaOf(File file)
{
    switch (file) {
    case Work:
        return "main";
    case Users:
        return "users";
    case Globals:
        return "globais";
    }
    return "main";
}

void Workspace::openWork(const QString& path)
{
    connection_.open(path);
}

void Workspace::attach(File file, const QString& path)
{
    if (file == Work) {
        openWork(path);
        return;
    }
    if (!connection_.isOpen())
        throw Error(ErrInvalidArgument, "O ficheiro de trabalho não está aberto.", 0, QString(),
                    "attach");
    connection_.attach(path, schemaOf(file));
}

void Workspace::detach(File file)
{
    if (file == Work)
        close();
    else if (isOpen(file))
        connection_.detach(schemaOf(file));
}

bool Workspace::isOpen(File file) const
{
    if (!connection_.isOpen())
        return false;
    return file == Work || connection_.isAttached(schemaOf(file));
}

void Workspace::close()
{
    connection_.close();
}

Database& Workspace::database(File file)
{
    switch (file) {
    case Work:
        return base_;
    case Users:
        return users_;
    case Globals:
        return globais_;
    }
    return base_;
}

}  // namespace db
