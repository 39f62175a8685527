/*
 * Runs the program's start and end. Main reads the saved work drive, or asks for one, and stores
 * it in DriveTrabalhoActual. It then shows the main window, loads personal data, opens the
 * databases and logs the user in, ending the program if any of these fails. After login it sets
 * the coefficients, applies the profile's rights, saves the drive and gives the birth-interval
 * notice. TerminarAplicacao writes the user's exit and closes the globals file, then the windows,
 * then the connection. Last it runs the hook set with setFimProcesso and exits the process.
 * AplicarPermissoes enables or disables the main window's named children from the profile's rows.
 */
#include "app/start/Arranque.h"

#include "ui/JanelaPrincipal.h"

#include "core/Mod_Geral_Texto.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "app/mainwindow/Principal.h"
#include "app/start/Arranque_BasesDados.h"
#include "app/start/Arranque_Personal.h"
#include "app/start/clsControlarUser.h"
#include "app/start/clsIndicarPath.h"
#include "data/schema/MenuCommands.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPointer>

#include <cstdlib>
#include <utility>

namespace Arranque {

namespace {

using Mod_Geral::CrLf;
// The settings section that holds the work drive and the last user name.
const QString kLocal = QStringLiteral("ConfiguracaoLocal");

FimProcesso& fimProcesso()
{
    // The hook starts empty, which is why TerminarAplicacao tests it before calling it.
    static FimProcesso fim;
    return fim;
}

// The busy cursor of the start, never left behind when the start ends.
class Cursor {
public:
    // Every return path of Main, including the early ones, gets the normal cursor back.
    ~Cursor() { normal(); }
    void busy()
    {
        // Qt stacks override cursors, so busy_ makes sure each set is matched by exactly one
        // restore.
        if (!busy_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
    }
    void normal()
    {
        if (busy_)
            QApplication::restoreOverrideCursor();
        busy_ = false;
    }

private:
    bool busy_ = false;
};

// Upper case, as drives and shares are written, except for a folder of
// this system, whose names are case-sensitive.
QString normaliseDrive(const QString& drive)
{
    const QString trimmed = basFile::RetirarBarra(drive);
    // A path that isLocalFolder accepts keeps its case, and anything else is upper-cased.
    return basFile::isLocalFolder(trimmed) ? trimmed : trimmed.toUpper();
}

QString askForDrive()
{
    msg::MsgBox(QStringLiteral("Não está indicada a drive de trabalho...") + CrLf
                    + QStringLiteral("Deverá agora indicar qual a drive") + CrLf
                    + QStringLiteral("pretendida para as bases de dados!..."),
                msg::Information, QStringLiteral("Drive de Trabalho"));
    // If this comes back empty, Main ends the program.
    return clsIndicarPath().Executar(QString());
}

void letEventsThrough()
{
    // Lets the window paint and respond between the slow start steps.
    QCoreApplication::processEvents();
}

// Logs the user in and writes the entry; false when the login was not passed.
bool logIn()
{
    clsControlarUser controlo;
    controlo.GetUser(DriveTrabalhoActual);
    if (!controlo.Passou())
        return false;
    // The entry is written only after Passou. TerminarAplicacao makes the same call with 0.
    controlo.ControlarUser(DriveTrabalhoActual, NomeUtilizador, 1);
    return true;
}

template <typename Step>
void ignoringErrors(Step step)
{
    try {
        // Swallows every exception, so one failing shutdown step cannot stop the later ones.
        step();
    } catch (...) {
    }
}

// Every window the program has loaded, the main window too (whose close
// handler calls the shutdown again, which then returns at once).
void closeWindows()
{
    // The list is copied first because closing one window can change the top-level list or delete
    // others. QPointer turns a deleted window into null, which is then skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows.append(widget);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
}

bool enabledBy(const QVariant& acede)
{
    // A null or empty Acede enables. Otherwise any nonzero number enables: "0" disables, "1"
    // enables.
    if (acede.isNull() || acede.toString().isEmpty())
        return true;
    return Numeros::LerNumero(acede.toString()) != 0;
}

void setEnabled(QObject* element, bool enabled)
{
    // QMenu is tested before QWidget, which it also is, so a menu is switched through its
    // menuAction and its entry greys out in the parent.
    if (auto* menu = qobject_cast<QMenu*>(element))
        menu->menuAction()->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(element))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(element))
        widget->setEnabled(enabled);
}

// The commands a profile's rights govern: all but the menu titles, leaving
// the program and the help menu.
bool guarded(const schema::MenuCommand& command)
{
    // Depth 1 entries are the menu titles.
    return command.depth > 1 && command.name != QLatin1String("Geral_Sair")
           && !command.name.startsWith(QLatin1String("Ajuda_"));
}

}  // namespace

void Main()
{
    Cursor cursor;
    cursor.busy();
    QString drive = LerSetting(kLocal, QStringLiteral("DriveTrabalho"), QString());
    if (drive.isEmpty()) {
        drive = askForDrive();
        if (drive.isEmpty())
            return TerminarAplicacao();
    }
    // Set before AbrirBasesDados, logIn and the shutdown, which all read it.
    DriveTrabalhoActual = normaliseDrive(drive);
    letEventsThrough();

    // The window is shown before the databases open, so it is on screen while the slow loading
    // runs.
    auto* principal = new Principal;
    letEventsThrough();
    principal->show();
    letEventsThrough();

    CarregarDadosPersonal();
    if (!AbrirBasesDados(DriveTrabalhoActual))
        return TerminarAplicacao();

    // The login step gets the normal cursor.
    cursor.normal();
    if (!logIn())
        return TerminarAplicacao();

    cursor.busy();
    CoefEncabec0to6 = 0.0;
    CoefEncabec6to24 = 0.6;
    CoefEncabec24toN = 1.0;
    // This does nothing unless the users database is open and the main window exists.
    AplicarPermissoes();
    // The drive is saved only after the databases opened and login passed, because every failure
    // returns before this point.
    GravarSetting(kLocal, QStringLiteral("DriveTrabalho"), DriveTrabalhoActual);
    AvisoIntervaloPartos();
    principal->activateWindow();
    principal->setFocus();
}

void TerminarAplicacao()
{
    // Closing the main window calls this again, and that call returns at once. The flag is cleared
    // only when a step throws out of here, since std::exit never unwinds this frame.
    static bool running = false;
    if (running)
        return;
    running = true;
    struct Reset {
        ~Reset() { running = false; }
    } reset;

    // The last user is remembered only when someone logged in.
    if (!NomeUtilizador.isEmpty())
        GravarSetting(kLocal, QStringLiteral("uUtilizador"), NomeUtilizador);
    clsControlarUser().ControlarUser(DriveTrabalhoActual, NomeUtilizador, 0);

    // The users and work files share one connection, so the globals file
    // goes first and the other two together once the windows are gone.
    ignoringErrors([] {
        if (Dados().isOpen(db::Workspace::Globals))
            Dados().detach(db::Workspace::Globals);
    });
    ignoringErrors(closeWindows);
    ignoringErrors([] { Dados().close(); });
    letEventsThrough();
    // Objects waiting for deleteLater are deleted now, because std::exit never returns to the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (fimProcesso())
        fimProcesso()();
    std::exit(EXIT_SUCCESS);
}

void ReabrirBasesDados()
{
    if (!AbrirBasesDados(DriveTrabalhoActual))
        TerminarAplicacao();
}

FimProcesso setFimProcesso(FimProcesso fim)
{
    // Returns the previous hook, so a caller can put it back.
    return std::exchange(fimProcesso(), std::move(fim));
}

void AvisoIntervaloPartos()
{
    // The default "0" means the notice has not yet been given.
    const QString shown = LerIni(QStringLiteral("Avisos"), QStringLiteral("IntervaloPartos"), QStringLiteral("0"));
    bool numeric = false;
    const double value = QLocale::c().toDouble(shown.trimmed(), &numeric);
    // It returns only when the value is numeric and rounds to nonzero, as "1" does. "0" or
    // non-numeric text shows the notice, and a value that cannot be rounded counts as given.
    if (numeric && Numeros::ArredondarInteger(value).value_or(1) != 0)
        return;
    msg::MsgBox(QStringLiteral("-( A T E N Ç Ã O )-") + CrLf + QString(56, u'-') + CrLf
                    + QStringLiteral("O intervalo mínimo entre partos passou a ser") + CrLf
                    + QStringLiteral("contabilizado em DIAS.") + CrLf + CrLf
                    + QStringLiteral("Por favor, confirme na configuração geral da") + CrLf
                    + QStringLiteral("aplicação o valor inserido."),
                msg::Information, QStringLiteral("Configuração"));
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("IntervaloPartos"), QStringLiteral("280"));
    // Marking the notice as given after writing the new value makes every later start return
    // early.
    GravarIni(QStringLiteral("Avisos"), QStringLiteral("IntervaloPartos"), QStringLiteral("1"));
}

void AplicarPermissoes()
{
    QMainWindow* window = JanelaPrincipal::Janela();
    if (!window || !Dados().isOpen(db::Workspace::Users))
        return;
    // Told once until the rights can be read again, not at every activation.
    static bool told = false;
    try {
        db::Statement rows(DBUsers().connection(), QStringLiteral("SELECT Comando, Acede FROM %1 WHERE Perfil = ?")
                                                       .arg(DBUsers().qualify(QStringLiteral("Perfis1"))));
        rows.bind(1, PerfilUtilizador);
        QList<std::pair<QString, bool>> rights;
        // All rows are read before any widget changes. A failure while reading therefore leaves
        // the rows unapplied and goes straight to denying the guarded commands.
        while (rows.step())
            rights.append({rows.value(0).toString(), enabledBy(rows.value(1))});
        for (const auto& [command, enabled] : rights) {
            // Every child with the command's object name is set, so objects that share a name
            // change together. A command with no row keeps its state.
            for (QObject* element : window->findChildren<QObject*>(command))
                setEnabled(element, enabled);
        }
        // Cleared after a successful read, so a later failure warns again.
        told = false;
    } catch (const db::Error& error) {
        // Rights that cannot be read deny: every guarded command goes off.
        for (const schema::MenuCommand& command : schema::menuCommands()) {
            if (!guarded(command))
                continue;
            for (QObject* element : window->findChildren<QObject*>(command.name))
                setEnabled(element, false);
        }
        // The exchange returns the old flag, so only the first failure in a row shows the box.
        if (!std::exchange(told, true))
            msg::MsgBox(QStringLiteral("Não foi possível ler as permissões do perfil do utilizador (erro %1).\r\n%2"
                                       "\r\n\r\nOs comandos protegidos ficam desactivados.")
                            .arg(error.number())
                            .arg(error.description()),
                        msg::Exclamation, QStringLiteral("Permissões"));
    }
}

}  // namespace Arranque
