/*
 * A fixed-size dialog that replaces one animal's ear tag with another. Choosing an owner refills
 * the holding list, and Sel. Animal opens a picker limited to that owner and holding. Confirmar
 * collects the boxes into a Reidentificacao::Dados, lets Reidentificacao::Verificar check it, asks
 * the user, then passes it to Reidentificacao::Gravar with the user's name. Each refusal is
 * reported and puts focus on the box at fault. The window's place is restored when the dialog is
 * built and saved in done.
 */
#include "masters/animals/fReidentificacao.h"

#include "core/DateText.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Partilhados.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "masters/animals/fAnimaisEscolhas.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// Caption shared by every message box of this dialog.
const QString titulo = QStringLiteral("Reidentificação");
// Upper limit on the note's length, kept by the textChanged handler.
constexpr int maximoObs = 255;

// Builds a tag box: at most 16 characters, shown in bold.
QLineEdit* marca(QWidget* pai, const char* nome)
{
    auto* caixa = named<QLineEdit>(pai, nome);
    caixa->setMaxLength(16);
    QFont letra = caixa->font();
    letra.setBold(true);
    caixa->setFont(letra);
    return caixa;
}

}  // namespace

fReidentificacao::fReidentificacao(QWidget* parent) : QDialog(parent)
{
    setObjectName("fReidentificacao");
    setWindowTitle("Reidentificação de Bovino");
    // Only a title and a close button; together with SetFixedSize below, the dialog cannot be
    // resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Entidade = named<QLineEdit>(this, "Entidade");
    Entidade->setMaxLength(30);
    DtIdentificacao = ui::SeletorData(this, "DtIdentificacao");
    DtIdentificacao->setDate(Relogio::Hoje());

    Frame1 = named<QGroupBox>(this, "Frame1", "Animal Reidentificado:");
    MarcaAnterior = marca(Frame1, "MarcaAnterior");
    bSelAnimal = named<QPushButton>(Frame1, "bSelAnimal", "Sel. Animal");
    // Without auto-default, Enter in a box does not press this button.
    bSelAnimal->setAutoDefault(false);
    MarcaNova = marca(Frame1, "MarcaNova");
    Obs = named<QPlainTextEdit>(Frame1, "Obs");
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obs->setFixedHeight(70);
    cMaes = named<QCheckBox>(Frame1, "cMaes", "Alterar também marcas da Mãe e Pai");
    // Starts checked, so by default the parents' tags are changed as well.
    cMaes->setChecked(true);

    bConfirmar = named<QPushButton>(this, "bConfirmar", "&Confirmar");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    bConfirmar->setAutoDefault(false);
    bSair->setAutoDefault(false);

    auto* cima = new QFormLayout;
    cima->addRow("Proprietário:", Proprietario);
    cima->addRow("Exploração:", Exploracao);
    cima->addRow("Proposta à DRA/DIV:", Entidade);
    cima->addRow("Data de Reidentificação:", DtIdentificacao);

    auto* anterior = new QHBoxLayout;
    anterior->addWidget(MarcaAnterior, 1);
    anterior->addWidget(bSelAnimal);
    auto* animal = new QFormLayout(Frame1);
    animal->addRow("Marca Anterior:", anterior);
    animal->addRow("Nova Marca:", MarcaNova);
    animal->addRow("Observações:", Obs);
    animal->addRow(cMaes);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cima);
    tudo->addWidget(Frame1);
    tudo->addLayout(botoes);
    // The dialog takes the size its layout asks for and keeps it.
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    Proprietario->setMinimumWidth(360);
    Exploracao->setmTamanhoCodigo(1200);

    setTabOrder(Proprietario, Exploracao);
    setTabOrder(Exploracao, Entidade);
    setTabOrder(Entidade, DtIdentificacao);
    setTabOrder(DtIdentificacao, MarcaAnterior);
    setTabOrder(MarcaAnterior, bSelAnimal);
    setTabOrder(bSelAnimal, MarcaNova);
    setTabOrder(MarcaNova, Obs);
    setTabOrder(Obs, cMaes);
    setTabOrder(cMaes, bConfirmar);
    setTabOrder(bConfirmar, bSair);

    // Both tag boxes select their whole text when they gain focus (see eventFilter).
    MarcaAnterior->installEventFilter(this);
    MarcaNova->installEventFilter(this);
    // Tab leaves the note instead of inserting a tab character.
    Obs->setTabChangesFocus(true);
    connect(Obs, &QPlainTextEdit::textChanged, this, [this] {
        // A paste of 300 characters keeps the first 255; the second textChanged this causes sees
        // 255 and stops. The cursor is moved to the end because setPlainText puts it at the start.
        if (Obs->toPlainText().size() > maximoObs) {
            Obs->setPlainText(Obs->toPlainText().left(maximoObs));
            Obs->moveCursor(QTextCursor::End);
        }
    });
    connect(Proprietario, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        // Re-choosing the same owner keeps the holding; otherwise the holding is cleared before
        // the refill, so no holding of the previous owner stays chosen.
        if (novo == ultimo)
            return;
        Exploracao->setmValorCodigo(QString());
        PreencherExploracoes(novo);
    });
    connect(bSelAnimal, &QPushButton::clicked, this, &fReidentificacao::SelAnimal);
    connect(bConfirmar, &QPushButton::clicked, this, &fReidentificacao::Confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);

    // A database error here is shown, and the dialog still opens with whatever was filled.
    try {
        LugarJanela::Restaurar(this);
        PreencherProprietarios();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fReidentificacao::PreencherProprietarios()
{
    EscolhasAnimais::PreencherProprietarios(*Proprietario);
}

void fReidentificacao::PreencherExploracoes(qint32 proprietario)
{
    EscolhasAnimais::PreencherExploracoes(*Exploracao, proprietario);
}

bool fReidentificacao::eventFilter(QObject* objecto, QEvent* evento)
{
    // Only focus-in on the two tag boxes is handled; the event always goes on to the base filter
    // too.
    if (evento->type() == QEvent::FocusIn && (objecto == MarcaAnterior || objecto == MarcaNova))
        Mod_Geral::SeleccionarTexto(static_cast<QLineEdit*>(objecto));
    return QDialog::eventFilter(objecto, evento);
}

Reidentificacao::Dados fReidentificacao::dados() const
{
    Reidentificacao::Dados d;
    d.Proprietario = Proprietario->mValorNumero();
    d.Exploracao = Exploracao->mValorCodigo();
    d.Entidade = Entidade->text();
    d.DtIdentificacao = DtIdentificacao->date();
    // Tags and note are trimmed; the Entidade text is passed as typed.
    d.MarcaAnterior = MarcaAnterior->text().trimmed();
    d.MarcaNova = MarcaNova->text().trimmed();
    d.Obs = Obs->toPlainText().trimmed();
    d.AlterarPais = cMaes->isChecked();
    return d;
}

void fReidentificacao::SelAnimal()
{
    // Both an owner other than 0 and a holding are needed before the picker opens.
    if (Exploracao->mValorCodigo().isEmpty() || Proprietario->mValorNumero() == 0) {
        msg::Beep();
        return;
    }
    const QStringList marcados =
        JanelasPorLigar::AbrirSelAnimais(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), 0, 1);
    // Only the first tag marked in the picker is used; an empty result leaves the box unchanged.
    if (!marcados.isEmpty())
        MarcaAnterior->setText(marcados.first());
}

bool fReidentificacao::confirmado(const Reidentificacao::Dados& d) const
{
    // Both tags go through DuplicarPlicas and appear between angle brackets in the question.
    const QString texto = "Confirma a substituição da Marca Auricular\r\n<" + Mod_Geral::DuplicarPlicas(d.MarcaAnterior)
                          + "> por <" + Mod_Geral::DuplicarPlicas(d.MarcaNova) + ">?\r\n";
    // DefaultButton2 makes No the answer given by Enter.
    return msg::MsgBox(texto, msg::YesNo | msg::Question | msg::DefaultButton2, titulo) == msg::Answer::Yes;
}

bool fReidentificacao::EfectuarReidentificacao()
{
    using Reidentificacao::Verificacao;
    const Reidentificacao::Dados d = dados();
    // Beeps when there is no text, otherwise shows it, then focuses the box. It always returns
    // false, so every refusal can be returned directly.
    auto recusar = [](QLineEdit* caixa, const QString& texto) {
        if (texto.isEmpty())
            msg::Beep();
        else
            msg::MsgBox(texto, msg::OKOnly | msg::Information, titulo);
        caixa->setFocus();
        return false;
    };
    try {
        // Only the check runs inside the try; a database error there is shown and nothing is
        // written.
        switch (Reidentificacao::Verificar(d)) {
        case Verificacao::FaltaAnterior:
            return recusar(MarcaAnterior, QString());
        case Verificacao::FaltaNova:
            return recusar(MarcaNova, QString());
        case Verificacao::AnteriorNaoExiste:
            return recusar(MarcaAnterior, Reidentificacao::MensagemNaoExiste(d.MarcaAnterior));
        case Verificacao::NovaJaExiste:
            return recusar(MarcaNova, Reidentificacao::MensagemJaExiste(d.MarcaNova));
        case Verificacao::Valida:
            break;
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return false;
    }
    if (!confirmado(d))
        return false;
    // Gravar may report the same two conflicts as Verificar; they get the same messages and focus.
    // Falhou returns false without any message from this method.
    switch (Reidentificacao::Gravar(d, Arranque::NomeUtilizador)) {
    case Reidentificacao::Resultado::Efectuada:
        return true;
    case Reidentificacao::Resultado::AnteriorNaoExiste:
        return recusar(MarcaAnterior, Reidentificacao::MensagemNaoExiste(d.MarcaAnterior));
    case Reidentificacao::Resultado::NovaJaExiste:
        return recusar(MarcaNova, Reidentificacao::MensagemJaExiste(d.MarcaNova));
    case Reidentificacao::Resultado::Falhou:
        break;
    }
    return false;
}

void fReidentificacao::Confirmar()
{
    bool feita = false;
    {
        // The busy cursor is restored before the success message appears.
        CursorOcupado ocupado;
        feita = EfectuarReidentificacao();
    }
    if (!feita)
        return;
    msg::MsgBox("Reidentificação Efectuada com Sucesso!...", msg::OKOnly | msg::Information, titulo);
    // Only the tags and note are cleared; owner, holding, entity and date stay for the next
    // animal.
    MarcaAnterior->clear();
    MarcaNova->clear();
    Obs->clear();
}

void fReidentificacao::done(int resultado)
{
    // The window's place is saved on every way of closing, before the base class ends the dialog.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
