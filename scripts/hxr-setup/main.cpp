// hxr-setup: the installer's part of the program.
//
//   hxr-setup prepare [<work location>] [--store]
//       Prepares <work location>/Lumbrexo/HXR/ with Globais.db and the
//       templates Bases/HXR.db and Bases/Users.db; existing files are kept.
//       Without a location, the user's data directory. --store records the
//       location as this workstation's work location.
//   hxr-setup work-location
//       Prints the stored work location; exit status 1 when there is none.
//   hxr-setup dump <data file>
//       Prints the file's tables, fields and indexes.

#include "data/schema/DataFolderSetup.h"
#include "data/schema/StructureDump.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <exception>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Messages meant for a message box go to the error stream.
class ConsoleMessages : public msg::Handler {
public:
    msg::Answer show(const msg::Message& message) override
    {
        QString text = message.text;
        text.replace("\r\n", "\n");
        err() << message.title << ": " << text << Qt::endl;
        return msg::defaultAnswer(message.style);
    }
};

int usage()
{
    err() << "usage: hxr-setup prepare [<work location>] [--store]\n"
             "       hxr-setup work-location\n"
             "       hxr-setup dump <data file>"
          << Qt::endl;
    return 2;
}

int prepare(QStringList args)
{
    const bool store = args.removeAll("--store") > 0;
    if (args.size() > 1)
        return usage();
    const QString location = QDir::cleanPath(QFileInfo(
        args.isEmpty() ? datafolder::defaultWorkLocation() : args.first()).absoluteFilePath());
    const datafolder::Result result = datafolder::prepare(location);
    for (const QString& path : result.created)
        out() << "criado: " << path << Qt::endl;
    for (const QString& path : result.kept)
        out() << "mantido: " << path << Qt::endl;
    if (store && !datafolder::storeWorkLocation(location)) {
        err() << "Não foi possível guardar a localização de trabalho." << Qt::endl;
        return 1;
    }
    return 0;
}

int workLocation()
{
    const QString location = datafolder::storedWorkLocation();
    if (location.isEmpty())
        return 1;
    out() << location << Qt::endl;
    return 0;
}

int dump(const QStringList& args)
{
    if (args.size() != 1)
        return usage();
    db::Connection connection;
    db::Connection::Options options;
    options.readOnly = true;
    connection.open(args.first(), options);
    out() << schema::structureDump(db::Database(connection));
    return 0;
}

int run(QStringList args)
{
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == "prepare")
        return prepare(args);
    if (command == "work-location")
        return args.isEmpty() ? workLocation() : usage();
    if (command == "dump")
        return dump(args);
    return usage();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ConsoleMessages messages;
    msg::setHandler(&messages);
    try {
        return run(app.arguments().mid(1));
    } catch (const db::Error& e) {
        err() << "Erro " << e.number() << ": " << e.description() << Qt::endl;
    } catch (const std::exception& e) {
        err() << e.what() << Qt::endl;
    }
    return 1;
}
