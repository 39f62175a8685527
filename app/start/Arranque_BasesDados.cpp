#include "app/start/Arranque_BasesDados.h"

#include "app/start/ProgressoArranque.h"
#include "core/Mod_DataGeral.h"
#include "core/Mod_Geral_Texto.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/schema/BaseTables.h"
#include "data/upgrade/TextKeys.h"
#include "data/upgrade/TypeChecks.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QCoreApplication>
#include <QFile>

#include <functional>
#include <stdexcept>

namespace Arranque {

namespace {

using Mod_Geral::CrLf;
const QString kVersionTable = QStringLiteral("xVersao");

using TablePass = std::function<bool(const db::Database&)>;

// A data file by the name the user sees and the path the system opens.
struct DataFile {
    QString shown;
    QString path;

    DataFile(const QString& drive, const QString& name)
        : shown(PastaDados(drive) + name), path(basFile::localPath(shown))
    {
    }
    bool exists() const { return basFile::ExisteFicheiro(shown); }
};

struct DataFiles {
    DataFile work;
    DataFile users;
    DataFile globals;
    DataFile workTemplate;
    DataFile usersTemplate;

    explicit DataFiles(const QString& drive)
        : work(drive, QStringLiteral("HXR.db")),
          users(drive, QStringLiteral("Users.db")),
          globals(drive, QStringLiteral("Globais.db")),
          workTemplate(drive, QStringLiteral("Bases/HXR.db")),
          usersTemplate(drive, QStringLiteral("Bases/Users.db"))
    {
    }
};

int errorNumber(const std::exception& error)
{
    const auto* dbError = dynamic_cast<const db::Error*>(&error);
    return dbError ? dbError->number() : db::ErrCantOpen;
}

QString errorText(const std::exception& error)
{
    const auto* dbError = dynamic_cast<const db::Error*>(&error);
    return dbError ? dbError->description() : QString::fromUtf8(error.what());
}

void showOpenError(const std::exception& error, const DataFile& file)
{
    msg::MsgBox(QStringLiteral("Ocorreu o erro %1 ao tentar abrir:").arg(errorNumber(error)) + CrLf + file.shown + CrLf,
                msg::Exclamation, QStringLiteral("Erro de Abertura"));
}

// Opens the work file as the connection's main file, or attaches another.
bool open(db::Workspace::File which, const DataFile& file)
{
    try {
        Dados().attach(which, file.path);
        return true;
    } catch (const std::exception& error) {
        showOpenError(error, file);
        return false;
    }
}

// The copy is made under a temporary name and renamed, so a failed copy
// never leaves a half file where the program looks for its data. A
// read-only template gives a writable file.
void copyTemplate(const DataFile& source, const DataFile& target)
{
    const QString partial = target.path + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source.path, partial))
        throw db::Error(db::ErrCantOpen, db::describe(db::ErrCantOpen, target.shown));
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                       | QFile::WriteGroup | QFile::ReadOther);
    if (!QFile::rename(partial, target.path)) {
        QFile::remove(partial);
        throw db::Error(db::ErrCantOpen, db::describe(db::ErrCantOpen, target.shown));
    }
}

enum class Creation { Created, Declined, NoTemplate, Failed };

// Offers to make a missing file from its template, and completes the copy's
// tables. The copy is closed again afterwards: the opening starts over.
Creation createFromTemplate(const QString& question, db::Workspace::File which, const DataFile& file,
                            const DataFile& source, const TablePass& pass)
{
    const msg::Answer answer = msg::MsgBox(question + CrLf + CrLf + QStringLiteral("Pretende criar um novo?"),
                                           msg::YesNo | msg::Information, QStringLiteral("Ficheiro Não Existe"));
    if (answer != msg::Answer::Yes)
        return Creation::Declined;
    if (!source.exists()) {
        msg::MsgBox(QStringLiteral("Não existe o ficheiro base da Base de Dados..."), msg::Exclamation,
                    QStringLiteral("Ficheiro de Origem"));
        return Creation::NoTemplate;
    }
    try {
        copyTemplate(source, file);
        Dados().attach(which, file.path);
        pass(Dados().database(which));
        QCoreApplication::processEvents();
        Dados().detach(which);
    } catch (const std::exception& error) {
        showOpenError(error, file);
        return Creation::Failed;
    }
    return Creation::Created;
}

enum class Outcome { Open, StartOver, Failed };

Outcome openWorkFile(const DataFiles& files)
{
    if (!files.work.exists()) {
        const Creation created =
            createFromTemplate(QStringLiteral("O ficheiro de Trabalho não existe..."), db::Workspace::Work, files.work,
                               files.workTemplate, mod_VerEstruturas::VerificarTabelasDados);
        return created == Creation::Created ? Outcome::StartOver : Outcome::Failed;
    }
    return open(db::Workspace::Work, files.work) ? Outcome::Open : Outcome::Failed;
}

// A users file the user declines to create, or that has no template, is
// left missing: opening it then fails with the open-error message.
Outcome offerUsersFile(const DataFiles& files)
{
    if (files.users.exists())
        return Outcome::Open;
    const Creation created =
        createFromTemplate(QStringLiteral("O ficheiro de Utilizadores não existe..."), db::Workspace::Users,
                           files.users, files.usersTemplate, mod_VerEstruturas::VerificarTabelasUtilizadores);
    if (created == Creation::Failed)
        return Outcome::Failed;
    return created == Creation::Created ? Outcome::StartOver : Outcome::Open;
}

struct VersionedFile {
    db::Database& db;
    QString handle;  // as the title of the pass's failure names it
    TablePass pass;
};

QString versionText(const schema::Version& v)
{
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

// Data written by a newer program may hold what this one does not know;
// stamping it with the older version would hide that, so it is refused.
bool refuseNewer(const QList<VersionedFile>& files)
{
    for (const VersionedFile& file : files) {
        const schema::Version stored = LerVersao(file.db);
        if (!schema::later(stored, schema::programVersion))
            continue;
        msg::MsgBox(QStringLiteral("O ficheiro") + CrLf + file.db.path() + CrLf
                        + QStringLiteral("foi actualizado por uma versão mais recente da aplicação (%1).")
                              .arg(versionText(stored))
                        + CrLf + CrLf + QStringLiteral("Esta versão (%1) não o pode abrir.")
                                          .arg(versionText(schema::programVersion)),
                    msg::Critical, QStringLiteral("Abertura de Dados"));
        return true;
    }
    return false;
}

bool checkVersions(const QList<VersionedFile>& files)
{
    for (const VersionedFile& file : files) {
        if (LerVersao(file.db) == schema::programVersion)
            continue;
        if (!file.pass(file.db)) {
            msg::MsgBox(QStringLiteral("Não foi possível verificar a existência de todas as tabelas..."), msg::Critical,
                        QStringLiteral("Verificação de Tabelas (%1)").arg(file.handle));
            return false;
        }
        if (!GravarVersao(file.db, schema::programVersion))
            return false;
    }
    return true;
}

// The steps that run at every start; the long ones (a file of an older
// release) show how far they have gone.
bool runStructureSteps()
{
    ProgressoArranque progresso;
    return mod_VerEstruturas::runStructureSteps(DBase(), DBGlobais(), [&progresso](const QString& texto, int feito) {
        progresso.Mostrar(texto, feito);
    });
}

bool bringUpToDate()
{
    const QList<VersionedFile> files = {
        {DBase(), QStringLiteral("DBase"), mod_VerEstruturas::VerificarTabelasDados},
        {DBUsers(), QStringLiteral("DBUsers"), mod_VerEstruturas::VerificarTabelasUtilizadores},
        {DBGlobais(), QStringLiteral("DBGlobais"), mod_VerEstruturas::VerificarTabelasGlobais},
    };
    try {
        if (refuseNewer(files))
            return false;
        // Keys in an order the program did not make are put right before
        // anything reads by them; a file left so ends the start.
        for (const VersionedFile& file : files) {
            if (!upgrade::refoldTextKeys(file.db))
                return false;
        }
        if (!checkVersions(files) || !runStructureSteps())
            return false;
        // Each reports its own failure; the files still open.
        for (const VersionedFile& file : files)
            upgrade::addTypeChecks(file.db);
        // Its failure is reported and leaves clear passwords where they are.
        mod_VerEstruturas::AlargarCampoUtilizadoresSenha(DBUsers());
        return true;
    } catch (const std::exception& error) {
        // What a pass or step lets through ends the start like its own failure.
        msg::MsgBox(QStringLiteral("Ocorreu o erro %1:").arg(errorNumber(error)) + CrLf + errorText(error),
                    msg::Critical, QStringLiteral("Abertura de Dados"));
        return false;
    }
}

qint16 storedNumber(const QVariant& value)
{
    return Numeros::ArredondarInteger(Numeros::LerNumero(value.toString())).value_or(0);
}

}  // namespace

bool AbrirBasesDados(const QString& drive)
{
    const DataFiles files(drive);
    for (;;) {
        const Outcome work = openWorkFile(files);
        if (work == Outcome::StartOver)
            continue;
        if (work == Outcome::Failed)
            return false;
        const Outcome users = offerUsersFile(files);
        if (users == Outcome::StartOver)
            continue;
        if (users == Outcome::Failed)
            return false;
        break;
    }
    if (!open(db::Workspace::Users, files.users))
        return false;
    if (!files.globals.exists()) {
        msg::MsgBox(QStringLiteral("O ficheiro de Globais não existe...") + CrLf + files.globals.shown,
                    msg::Exclamation, QStringLiteral("Ficheiro Não Existe"));
        return false;
    }
    if (!open(db::Workspace::Globals, files.globals))
        return false;
    return bringUpToDate();
}

schema::Version LerVersao(const db::Database& db)
{
    if (!Mod_DataGeral::ExisteTabela(db, kVersionTable))
        return {};
    db::Statement row(db.connection(), QStringLiteral("SELECT Major, Minor, Revision FROM %1 ORDER BY rowid LIMIT 1")
                                           .arg(db.qualify(kVersionTable)));
    if (!row.step())
        return {};
    return {storedNumber(row.value(0)), storedNumber(row.value(1)), storedNumber(row.value(2))};
}

bool GravarVersao(const db::Database& db, const schema::Version& versao)
{
    try {
        db::Transaction transaction(db.connection());
        if (!db::tableExists(db, kVersionTable))
            db::createTable(db, schema::versionTable());
        const QString table = db.qualify(kVersionTable);
        const QVariant first = db.connection().scalar(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(table));
        const QVariantList values = {versao.major, versao.minor, versao.revision};
        if (first.isNull())
            db.connection().execute(
                QStringLiteral("INSERT INTO %1 (Major, Minor, Revision) VALUES (?, ?, ?)").arg(table), values);
        else
            db.connection().execute(
                QStringLiteral("UPDATE %1 SET Major = ?, Minor = ?, Revision = ? WHERE rowid = ?").arg(table),
                values + QVariantList{first});
        transaction.commit();
        return true;
    } catch (const std::exception&) {
        msg::MsgBox(QStringLiteral("Não foi possível acertar a versão actual das tabelas..."), msg::Critical,
                    QStringLiteral("Gravar Versão Actual"));
        return false;
    }
}

qint16 ColunaLivroDesaparecidos()
{
    return Mod_Data::ColunaDesaparecidos();
}

}  // namespace Arranque
