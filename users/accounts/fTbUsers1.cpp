/*
 * Edits one user, new or stored: it checks the input, builds a Dados and saves it through
 * GravacaoUtilizador, answering each Resultado with a message or a retry. The opener sets ModoNovo
 * and NomeUser before showing it. On the first show, PrimeiraActivacao runs through a zero timer;
 * it locks the name in edit mode and loads the stored row into lido_, which the save compares
 * against. A confirm or a cancel reaches the opener through Terminou, and terminou_ keeps reject
 * from reporting a cancel after something was already reported. The profile list comes from
 * GravacaoPerfis, with each profile's number as its item data.
 */
#include "users/accounts/fTbUsers1.h"

#include "ui/AlteradoNoutroPosto.h"
#include "ui/CursorOcupado.h"
#include "ui/JanelaPrincipal.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_ComboBox.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/Bevel.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "platform/msg/MsgBox.h"
#include "users/MensagensUtilizadores.h"
#include "users/NomesUtilizador.h"
#include "users/RotuloCampo.h"
#include "users/profiles/GravacaoPerfis.h"
#include "users/profiles/fPerfis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using ui::placed;

namespace {

// This is both the window title and the title of its messages.
const QString titulo = QStringLiteral("Utilizador");

QLineEdit* caixaSenha(QWidget* dono, const char* nome, const QRect& lugar)
{
    auto* caixa = placed<QLineEdit>(dono, nome, lugar);
    caixa->setMaxLength(20);
    caixa->setEchoMode(QLineEdit::Password);
    return caixa;
}

// A stored box value shows only when it is one the box can take.
void mostrarMarca(QCheckBox* caixa, const QVariant& valor)
{
    // A stored 1 checks the box and 0 clears it. Null, or a value such as 2, leaves the box as
    // CarregarUtilizador cleared it.
    const double numero = Leitura::numeroPorTexto(valor);
    if (!valor.isNull() && (numero == 0 || numero == 1))
        caixa->setChecked(numero == 1);
}

}  // namespace

fTbUsers1::fTbUsers1(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fTbUsers1"));
    setWindowTitle(titulo);
    criarControlos();
    connect(bConfirmar, &QPushButton::clicked, this, &fTbUsers1::bConfirmar_Click);
    // Cancelar goes through the reject override, so it is reported through Terminou.
    connect(bCancelar, &QPushButton::clicked, this, &fTbUsers1::reject);
    connect(bTbPerfis, &QPushButton::clicked, this, &fTbUsers1::bTbPerfis_Click);
    LugarJanela::Restaurar(this);
    PreencherPerfis();
}

void fTbUsers1::criarControlos()
{
    setFixedSize(Twips::px(4320), Twips::px(3045));
    Label1 = placed<QLabel>(this, "Label1", Twips::rect(353, 315, 800, 240), QStringLiteral("Nome:"));
    Nome = placed<QLineEdit>(this, "Nome", Twips::rect(1208, 270, 2760, 285));
    Nome->setMaxLength(20);
    Label2 = placed<QLabel>(this, "Label2", Twips::rect(353, 630, 800, 240), QStringLiteral("Password:"));
    Password = caixaSenha(this, "Password", Twips::rect(1208, 585, 2760, 285));
    Label4 = placed<QLabel>(this, "Label4", Twips::rect(353, 945, 800, 240), QStringLiteral("Confirmar:"));
    Confirmacao = caixaSenha(this, "Confirmacao", Twips::rect(1208, 900, 2760, 285));
    Label3 = placed<QLabel>(this, "Label3", Twips::rect(353, 1275, 800, 240), QStringLiteral("Perfil:"));
    Perfil = placed<QComboBox>(this, "Perfil", Twips::rect(1208, 1215, 2445, 315));
    bTbPerfis = placed<QPushButton>(this, "bTbPerfis", Twips::rect(3653, 1215, 315, 315), QStringLiteral("..."));
    bTbPerfis->setToolTip(QStringLiteral("Perfis de Utilização"));
    bTbPerfis->setAutoDefault(false);
    cAdmin = placed<QCheckBox>(this, "cAdmin", Twips::rect(1208, 1620, 2760, 240), QStringLiteral("Administrador"));
    cEmUso = placed<QCheckBox>(this, "cEmUso", Twips::rect(1208, 1890, 2760, 240), QStringLiteral("Em utilização"));
    Bevel1 = placed<Bevel>(this, "Bevel1", Twips::rect(353, 2250, 3615, 105));
    Bevel1->setTipo(Bevel::Linha);
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(1208, 2475, 1365, 330), QStringLiteral("&Confirmar"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(2603, 2475, 1365, 330), QStringLiteral("Cancelar"));
    bConfirmar->setAutoDefault(false);
    bCancelar->setAutoDefault(false);
    RotuloCampo::ajustar({Label1, Label2, Label4, Label3}, {Nome, Password, Confirmacao, Perfil});
    cAdmin->adjustSize();
    cEmUso->adjustSize();
    setTabOrder(Nome, Password);
    setTabOrder(Password, Confirmacao);
    setTabOrder(Confirmacao, Perfil);
    setTabOrder(Perfil, cAdmin);
    setTabOrder(cAdmin, cEmUso);
    setTabOrder(cEmUso, bConfirmar);
    setTabOrder(bConfirmar, bCancelar);
    setTabOrder(bCancelar, bTbPerfis);
}

void fTbUsers1::PreencherPerfis()
{
    Perfil->clear();
    QList<GravacaoPerfis::Perfil> perfis = GravacaoPerfis::CarregarPerfis(Arranque::DBUsers());
    // Sorted by designation in locale order. The stable sort keeps the loaded order among equal
    // designations.
    std::stable_sort(perfis.begin(), perfis.end(),
                     [](const auto& a, const auto& b) { return a.designacao.localeAwareCompare(b.designacao) < 0; });
    for (const GravacaoPerfis::Perfil& p : perfis)
        Perfil->addItem(p.designacao, p.numero);
    // No profile starts selected, so confirming requires a choice.
    Perfil->setCurrentIndex(-1);
    Mod_ComboBox::mComboAdjustWidth(Perfil);
}

void fTbUsers1::SeleccionarPerfil(qint16 numero)
{
    // findData gives -1 for a number that is not listed, which leaves no profile selected.
    Perfil->setCurrentIndex(Perfil->findData(numero));
}

void fTbUsers1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (primeiraActivacao_) {
        primeiraActivacao_ = false;
        // Once shown: its question may close the editor.
        QTimer::singleShot(0, this, &fTbUsers1::PrimeiraActivacao);
    }
}

// In edit mode the name is read-only and gets the button colour, so it cannot change between load
// and save.
void fTbUsers1::PrimeiraActivacao()
{
    Nome->setReadOnly(!ModoNovo);
    QPalette cores = Nome->palette();
    cores.setColor(QPalette::Base, palette().color(ModoNovo ? QPalette::Base : QPalette::Button));
    Nome->setPalette(cores);
    if (ModoNovo) {
        Nome->setFocus();
        return;
    }
    Nome->setText(NomeUser);
    // Users cannot remove the in-use mark from their own account.
    cEmUso->setEnabled(!NomesUtilizador::iguais(NomeUser, Arranque::NomeUtilizador));
    CarregarUtilizador();
}

// False when the user chose to close the editor.
bool fTbUsers1::CarregarUtilizador()
{
    // The fields are cleared first, so a reload after a conflict keeps no earlier choices. The
    // password boxes stay empty, and an empty password in edit mode keeps the stored one.
    Password->clear();
    Confirmacao->clear();
    Perfil->setCurrentIndex(-1);
    cAdmin->setChecked(false);
    cEmUso->setChecked(false);
    // When no row is found, lido_ is empty and the later save skips the comparison.
    lido_ = GravacaoUtilizador::Ler(Arranque::DBUsers(), NomeUser);
    if (!lido_) {
        const msg::Answer resposta = msg::MsgBox(
            QStringLiteral("O registo solicitado já não existe em ficheiro...\r\n\r\nPretende abrir como novo?"),
            msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Registo Não Existe"));
        if (resposta == msg::Answer::No) {
            // reject reports the cancel through Terminou, and the opener then closes the editor.
            reject();
            return false;
        }
        // The editor stays open in edit mode, so a later save gets NaoExiste and asks again
        // whether to save as new.
        return true;
    }
    SeleccionarPerfil(qint16(Leitura::numeroPorTexto(lido_->perfil)));
    mostrarMarca(cAdmin, lido_->administrador);
    mostrarMarca(cEmUso, lido_->usado);
    return true;
}

void fTbUsers1::bConfirmar_Click()
{
    const QString nome = Nome->text().trimmed();
    if (nome.isEmpty()) {
        Nome->setFocus();
        msg::Beep();
        return;
    }
    if (Perfil->currentIndex() < 0) {
        Perfil->setFocus();
        msg::Beep();
        return;
    }
    // Two empty boxes count as matching.
    if (Password->text() != Confirmacao->text()) {
        msg::MsgBox(QStringLiteral("As passwords indicadas não coincidem..."), msg::OKOnly | msg::Exclamation, titulo);
        Password->setFocus();
        return;
    }
    // novaSenha is always set for a new user. In edit mode it is set only when a password was
    // typed; for example, two empty boxes keep the stored hash.
    const GravacaoUtilizador::Dados dados{nome,
                                          Password->text(),
                                          ModoNovo || !Password->text().isEmpty(),
                                          cAdmin->isChecked(),
                                          qint16(Perfil->currentData().toInt()),
                                          cEmUso->isChecked()};
    try {
        if (!Gravar(dados))
            return;
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, titulo);
        return;
    }
    // This is set before the emit, so a later reject does not also report a cancel.
    terminou_ = true;
    emit Terminou(nome, false);
}

bool fTbUsers1::Gravar(const GravacaoUtilizador::Dados& dados)
{
    return ModoNovo ? GravarNovo(dados) : GravarAlteracao(dados);
}

bool fTbUsers1::GravarNovo(const GravacaoUtilizador::Dados& dados)
{
    switch (GravacaoUtilizador::GravarNovo(Arranque::DBUsers(), dados)) {
    case GravacaoUtilizador::Resultado::JaExiste:
        msg::MsgBox(QStringLiteral("Já existe um utilizador com este nome..."), msg::OKOnly | msg::Information,
                    QStringLiteral("Registo Já Existe"));
        return false;
    case GravacaoUtilizador::Resultado::SemGestor:
        MensagensUtilizadores::SemGestor(titulo);
        return false;
    default:
        return true;
    }
}

// dados is taken by value because the save-as-new path changes novaSenha.
bool fTbUsers1::GravarAlteracao(GravacaoUtilizador::Dados dados)
{
    switch (GravacaoUtilizador::GravarAlteracao(Arranque::DBUsers(), dados, lido_)) {
    case GravacaoUtilizador::Resultado::NaoExiste:
        if (msg::MsgBox(QStringLiteral("O registo solicitado já não existe em tabela!...\r\n\r\nPretende gravar como Novo?"),
                        msg::YesNo | msg::Exclamation | msg::DefaultButton1, QStringLiteral("Registo Não Existe"))
            == msg::Answer::No)
            return false;
        // The mode switch makes any later confirm insert too. The typed password, empty or not, is
        // hashed.
        ModoNovo = true;
        dados.novaSenha = true;
        return GravarNovo(dados);
    case GravacaoUtilizador::Resultado::AlteradoNoutroPosto:
        // Declining reloads the stored values into the form. Accepting empties lido_, so the retry
        // skips the comparison and cannot give AlteradoNoutroPosto again, which bounds the
        // recursion to one more call.
        if (!ui::SubstituirAlteracoes(QStringLiteral("Este utilizador"))) {
            CarregarUtilizador();
            return false;
        }
        lido_.reset();
        return GravarAlteracao(dados);
    case GravacaoUtilizador::Resultado::SemGestor:
        MensagensUtilizadores::SemGestor(titulo);
        return false;
    default:
        return true;
    }
}

void fTbUsers1::bTbPerfis_Click()
{
    // Opening the profiles window needs the Configura_Perfis command to be allowed.
    if (!JanelaPrincipal::ComandoPermitido(QStringLiteral("Configura_Perfis"))) {
        msg::MsgBox(QStringLiteral("O seu perfil de utilização não permite o acesso a esta função."), msg::Exclamation,
                    bTbPerfis->toolTip());
        return;
    }
    // The chosen number, or 0 when there is none, is reselected after the list is rebuilt. If no
    // listed profile has that number, none stays selected.
    const qint16 escolhido = Perfil->currentIndex() < 0 ? 0 : qint16(Perfil->currentData().toInt());
    fPerfis::Executar(this);
    PreencherPerfis();
    SeleccionarPerfil(escolhido);
}

// The close box reaches this as well. Terminou is emitted at most once across confirm and cancel.
void fTbUsers1::reject()
{
    if (!terminou_) {
        terminou_ = true;
        emit Terminou(QString(), true);
    }
    QDialog::reject();
}

void fTbUsers1::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
