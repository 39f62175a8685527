/*
 * Keeps the access register in the users file and runs the login dialog. ControlarUser opens its
 * own connection to Users.db and works inside one transaction. It always sets the user's Usado. On
 * an entry it also closes the row this process opened, closes the user's other open sessions and
 * inserts a new row. On an exit it closes the process's row, but only if the same user opened it.
 * The key of the open row lives in a function-local static, so a later exit can find it. GetUser
 * runs fEntrada modally and saves the current user globals, so that a cancel restores them.
 */
#include "app/start/clsControlarUser.h"

#include "ui/JanelaPrincipal.h"
#include "core/ProgramState.h"
#include "core/basFile.h"
#include "app/start/Arranque.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"
#include "users/register/RegistoAcessos.h"
#include "users/login/fEntrada.h"
#include "data/lookups/Relogio.h"

#include <QDateTime>
#include <QMainWindow>

#include <optional>

namespace {

constexpr int kEntrada = 1;
constexpr int kSaida = 0;

// The key of the register row that this process opened, and its file.
struct OpenRow {
    QString file;
    QString user;
    QString date;
    QString time;
};

std::optional<OpenRow>& openRow()
{
    // Empty until an entry commits; cleared again by a committed exit.
    static std::optional<OpenRow> row;
    return row;
}

QString today()
{
    return db::dateToText(Relogio::Hoje());
}

// A time of day is stored as the engine keeps one: on its day zero.
QString timeOfDay()
{
    // Milliseconds are dropped, so the stored time is whole seconds on the engine's day zero.
    const QTime now = Relogio::Agora().time();
    return db::dateTimeToText(QDateTime(QDate(1899, 12, 30), QTime(now.hour(), now.minute(), now.second())));
}

// Closes the row this process opened in that file, if any.
void closeOpenRow(db::Connection& connection, const QString& file)
{
    const std::optional<OpenRow>& row = openRow();
    if (!row || row->file != file)
        return;
    connection.execute(QStringLiteral("UPDATE Registo SET Activa = 0, DtSaida = ?, HrSaida = ? "
                                      "WHERE Utilizador = ? AND DtEntrada = ? AND HrEntrada = ? AND Activa = 1"),
                       {today(), timeOfDay(), row->user, row->date, row->time});
}

OpenRow addRow(db::Connection& connection, const QString& file, const QString& user)
{
    // The name is cut to 20 characters, as in sameUser and FecharSessoesAbertas, so all three
    // compare the same stored key.
    const OpenRow row{file, user.left(20), today(), timeOfDay()};
    connection.execute(QStringLiteral("INSERT INTO Registo (Utilizador, Activa, DtEntrada, HrEntrada) VALUES (?, 1, ?, ?)"),
                       {row.user, row.date, row.time});
    return row;
}

bool sameUser(const QString& user)
{
    return openRow() && openRow()->user.compare(user.left(20), Qt::CaseInsensitive) == 0;
}

}  // namespace

void clsControlarUser::ControlarUser(const QString& drive, const QString& user, int mode)
{
    if (user.trimmed().isEmpty())
        return;
    const QString shown = Arranque::PastaDados(drive) + QStringLiteral("Users.db");
    if (!basFile::ExisteFicheiro(shown)) {
        msg::MsgBox(QStringLiteral("O ficheiro de Utilizadores não está disponível..."), msg::Exclamation,
                    QStringLiteral("Ficheiro Não Existe"));
        return;
    }
    const QString file = basFile::localPath(shown);
    // Mode 1 is an entry and 0 an exit. An exit by a user other than the one in the open row (case
    // ignored), or any other mode, only updates Usado.
    const bool entry = mode == kEntrada;
    const bool exit = mode == kSaida && sameUser(user);
    try {
        db::Connection connection;
        connection.open(file);
        db::Transaction transaction(connection);
        connection.execute(QStringLiteral("UPDATE Utilizadores SET Usado = ? WHERE Nome = ?"), {mode, user});
        std::optional<OpenRow> opened;
        if (entry || exit)
            closeOpenRow(connection, file);
        if (entry) {
            RegistoAcessos::FecharSessoesAbertas(db::Database(connection), user.left(20));
            opened = addRow(connection, file, user);
        }
        // openRow is changed only after the commit, so a failed transaction leaves the previous
        // key in place.
        transaction.commit();
        if (entry || exit)
            openRow() = opened;
    } catch (const db::Error& error) {
        msg::MsgBox(QStringLiteral("Não foi possível actualizar o registo de acessos.") + QStringLiteral("\r\n")
                        + QStringLiteral("Ocorreu o erro %1: ").arg(error.number()) + error.description(),
                    msg::Exclamation, QStringLiteral("Controlo de Acesso"));
    }
}

void clsControlarUser::GetUser(const QString& drive)
{
    // The current user globals are saved here so that fForma_Cancelou can put them back.
    nomeUtilizador_ = Arranque::NomeUtilizador;
    utilizadorAdministrador_ = Arranque::UtilizadorAdministrador;
    perfilUtilizador_ = Arranque::PerfilUtilizador;
    passou_ = false;
    fEntrada forma(JanelaPrincipal::Janela());
    forma.tmpDrive = drive;
    connect(&forma, &fEntrada::Passou, this, &clsControlarUser::fForma_Passou);
    connect(&forma, &fEntrada::Cancelou, this, &clsControlarUser::fForma_Cancelou);
    // forma_ points at the stack dialog only while exec runs, so that the two slots can close it.
    forma_ = &forma;
    forma.exec();
    forma_ = nullptr;
}

void clsControlarUser::fForma_Passou(const QString&)
{
    passou_ = true;
    forma_->done(QDialog::Accepted);
}

void clsControlarUser::fForma_Cancelou()
{
    Arranque::NomeUtilizador = nomeUtilizador_;
    Arranque::UtilizadorAdministrador = utilizadorAdministrador_;
    Arranque::PerfilUtilizador = perfilUtilizador_;
    passou_ = false;
    forma_->done(QDialog::Rejected);
}
