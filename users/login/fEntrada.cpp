/*
 * Builds the login dialog and turns the button, and Enter in the password box, into a call to
 * login::check on the users file of tmpDrive. Each time the dialog is shown, the name box is
 * filled with the last stored user (or "Administrador") and the version label with
 * schema::programVersion. A successful check stores the name, administrator flag and profile in
 * Arranque, clears the password box and emits Passou. A refused check or a read error shows a
 * message and leaves the dialog open for another try. Cancelling only emits Cancelou, so whoever
 * listens decides when the dialog goes away.
 */
#include "users/login/fEntrada.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/TitlePicture.h"
#include "ui/Twips.h"
#include "data/schema/ProgramVersion.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "users/login/LoginCheck.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using ui::placed;

namespace {

QString usersFile(const QString& drive)
{
    // The file is always Users.db in the data folder that Arranque::PastaDados gives for that
    // drive, passed through basFile::localPath.
    return basFile::localPath(Arranque::PastaDados(drive) + QStringLiteral("Users.db"));
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons, so the window offers no way out except Cancelar and Escape.
fEntrada::fEntrada(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fEntrada"));
    setWindowTitle(Arranque::TituloPrograma());
    setFixedSize(Twips::rect(0, 0, 6600, 2535).size());
    // The layout was drawn for a small 8-point face.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    criarControlos();
    connect(bEntrar, &QPushButton::clicked, this, &fEntrada::bEntrar_Click);
    connect(bCancelar, &QPushButton::clicked, this, &fEntrada::Cancelou);
    // Enter in the name box only moves on to the password. Enter in the password box submits,
    // exactly like bEntrar.
    connect(NomeUser, &QLineEdit::returnPressed, Senha, [this] { Senha->setFocus(); });
    connect(Senha, &QLineEdit::returnPressed, this, &fEntrada::bEntrar_Click);
    // On the screen's centre, not its owner's: the login keeps no place.
    LugarJanela::Centrar(this);
}

void fEntrada::criarControlos()
{
    Image2 = placed<QLabel>(this, "Image2", Twips::rect(315, 135, 2175, 2190));
    Image2->setPixmap(ui::titlePicture(Image2->size(), 22, true));
    Image1 = placed<QLabel>(this, "Image1", Twips::rect(3060, 225, 2505, 780));
    Image1->setPixmap(ui::titlePicture(Image1->size(), 30, false));
    Bevel2 = placed<QFrame>(this, "Bevel2", Twips::rect(3150, 1170, 3435, 60));
    Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // This text is only a placeholder: Activar overwrites it with the real version on every show.
    lVersao = placed<QLabel>(this, "lVersao", Twips::rect(3150, 1260, 3435, 240), QStringLiteral("Versão 1.0"));
    lVersao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lVersao->font();
    bold.setBold(true);
    lVersao->setFont(bold);
    lVersao->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    Label1_0 = placed<QLabel>(this, "Label1_0", Twips::rect(3150, 1845, 900, 240), QStringLiteral("Utilizador:"));
    NomeUser = placed<QLineEdit>(this, "NomeUser", Twips::rect(4050, 1800, 1500, 285));
    Label1_1 = placed<QLabel>(this, "Label1_1", Twips::rect(3150, 2160, 900, 240), QStringLiteral("Password:"));
    Senha = placed<QLineEdit>(this, "Senha", Twips::rect(4050, 2115, 1500, 285));
    Senha->setEchoMode(QLineEdit::Password);
    bEntrar = placed<QPushButton>(this, "bEntrar", Twips::rect(5625, 1800, 870, 285), QStringLiteral("Entrar >>"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(5625, 2115, 870, 285), QStringLiteral("Cancelar"));
    // Both boxes take at most 20 characters, and this dialog filters their events so that it can
    // select their text when they gain focus.
    for (QLineEdit* box : {NomeUser, Senha}) {
        box->setMaxLength(20);
        box->installEventFilter(this);
    }
    // No default button: Enter belongs to the text boxes.
    for (QPushButton* button : {bEntrar, bCancelar}) {
        // With neither flag set, a press of Enter never reaches a button through QDialog's
        // default-button handling.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(NomeUser, Senha);
    setTabOrder(Senha, bEntrar);
    setTabOrder(bEntrar, bCancelar);
}

// For example, (1, 7, 0) gives "Versão 1.7" and (1, 7, 3) gives "Versão 1.7 (Rev.3)". A zero or
// negative revision adds nothing.
QString fEntrada::TextoVersao(int major, int minor, int revision)
{
    QString texto = QStringLiteral("Versão %1.%2").arg(major).arg(minor);
    if (revision > 0)
        texto += QStringLiteral(" (Rev.%1)").arg(revision);
    return texto;
}

void fEntrada::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handler on every show, not only the first, so a dialog shown again
    // offers the stored user and sets the focus anew.
    Activar();
}

void fEntrada::Activar()
{
    // The last user comes from the ConfiguracaoLocal/uUtilizador setting, with an empty default.
    // When a user was stored, the focus goes straight to the password box.
    const QString ultimo = LerSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("uUtilizador"), QString());
    if (!ultimo.isEmpty()) {
        NomeUser->setText(Mod_Geral::IniciaisMaiusculas(ultimo));
        Senha->setFocus();
    } else {
        NomeUser->setText(QStringLiteral("Administrador"));
        NomeUser->setFocus();
    }
    const schema::Version v = schema::programVersion;
    lVersao->setText(TextoVersao(v.major, v.minor, v.revision));
}

bool fEntrada::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two text boxes have this filter installed. The event is always passed on to the
    // base filter, so the focus still arrives as usual.
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus, which would place the caret.
        auto* box = qobject_cast<QLineEdit*>(watched);
        // The timer's context object is the box itself, so Qt drops the call if the box is
        // destroyed before it runs.
        QTimer::singleShot(0, box, [box] { Mod_Geral::SeleccionarTexto(box); });
    }
    return QDialog::eventFilter(watched, event);
}

void fEntrada::reject()
{
    // QDialog::reject is not called, so Escape neither hides the dialog nor sets its result.
    emit Cancelou();
}

void fEntrada::bEntrar_Click()
{
    // tmpDrive is read at click time, so it must be set before the user can press Entrar.
    const QString path = usersFile(tmpDrive);
    login::Result result;
    // Only db::Error is caught here; any other exception leaves this method.
    try {
        result = login::check(path, NomeUser->text(), Senha->text());
    } catch (const db::Error& error) {
        // The message shows the error number, then the full path, then the error's description.
        msg::MsgBox(QStringLiteral("Ocorreu o erro %1 ao tentar abrir:").arg(error.number()) + QStringLiteral("\r\n")
                        + path + QStringLiteral("\r\n\r\n") + error.description(),
                    msg::Exclamation, QStringLiteral("Controlo de Acesso"));
        return;
    }
    if (result.outcome == login::Result::UnknownUser) {
        msg::MsgBox(QStringLiteral("Não existe um utilizador com este nome..."), msg::Exclamation,
                    QStringLiteral("Utilizador Não Existe"));
        // The focus goes back to the box that needs correcting: the name box for an unknown user,
        // the password box for a wrong password.
        NomeUser->setFocus();
        return;
    }
    if (result.outcome == login::Result::WrongPassword) {
        msg::MsgBox(QStringLiteral("Senha Inválida..."), msg::Exclamation, QStringLiteral("Controlo de Acesso"));
        Senha->setFocus();
        return;
    }
    // The name is taken from what was typed, not from the stored row, which is why it is passed
    // through IniciaisMaiusculas.
    Arranque::NomeUtilizador = Mod_Geral::IniciaisMaiusculas(NomeUser->text());
    // The typed password is not kept once it has been checked.
    Senha->clear();
    // The administrator flag and profile number come straight from the check's result. A profile
    // stored as Null arrives as 0.
    Arranque::UtilizadorAdministrador = result.administrador;
    Arranque::PerfilUtilizador = result.perfil;
    emit Passou(Arranque::NomeUtilizador);
}
