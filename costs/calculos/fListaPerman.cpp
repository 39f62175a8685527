/*
 * Builds the criteria dialog of the stay listing: two day counts, a reference date, three optional
 * filters each switched on by its own check box, and an optional owner, holding and pen.
 * ProprietarioExploracao drives the owner and holding lists, and a change of holding reloads the
 * pen list for that owner and holding. "Listagem" checks the criteria in a fixed order and fills a
 * Permanencias::Criterios with only the ticked filters. It then builds the stay table and shows it
 * in a modal fListaPerman1, so this dialog stays open for another run. A database error from the
 * build is shown with its number and description, and nothing is listed.
 */
#include "costs/calculos/fListaPerman.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "costs/calculos/Permanencias.h"
#include "costs/calculos/fListaPerman1.h"
#include "data/lookups/Relogio.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/pens/clsFicParques.h"
#include "masters/pens/clsFicParquesF.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/BotaoFicha.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_ComboBox.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

namespace {

const QString kTituloPerman = QStringLiteral("Listagem de Permanências");

// Fills a combo with each row's Designacao as its text and Codigo as its item data, sorted by
// Designacao; the table name goes into the SQL as given. The selection is then cleared, so a
// ticked filter stays refused by criteriosValidos until an item is picked.
void carregarCodigos(QComboBox* lista, const QString& tabela)
{
    db::Statement st(Arranque::DBase().connection(),
                     QStringLiteral("SELECT Codigo, Designacao FROM %1 ORDER BY Designacao").arg(tabela));
    while (st.step())
        lista->addItem(st.value(1).toString(), st.value(0).toInt());
    lista->setCurrentIndex(-1);
    Mod_ComboBox::mComboAdjustWidth(lista);
}

}  // namespace

fListaPerman::fListaPerman(QWidget* dono) : QDialog(dono)
{
    setObjectName(QStringLiteral("fListaPerman"));
    setWindowTitle(kTituloPerman);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* animais = new QGroupBox(QStringLiteral("Animais com:"), this);
    DiasVida = named<QLineEdit>(this, "DiasVida", QStringLiteral("246"));
    DiasPerm = named<QLineEdit>(this, "DiasPerm", QStringLiteral("61"));
    // Each day field selects its whole text on focus, through eventFilter. When editing finishes,
    // the field is rewritten as the number Numeros::LerNumero reads from it, so the text shown is
    // the value bListagem_Click will use.
    for (QLineEdit* dias : {DiasVida, DiasPerm}) {
        dias->setAlignment(Qt::AlignRight);
        dias->setMaximumWidth(60);
        dias->installEventFilter(this);
        connect(dias, &QLineEdit::editingFinished, this,
                [dias] { dias->setText(QString::number(Numeros::LerNumero(dias->text()))); });
    }
    DtRef = ui::SeletorData(this, "DtRef");
    // The reference date starts as today's date from Relogio.
    DtRef->setDate(Relogio::Hoje());
    cSexo = named<QCheckBox>(this, "cSexo", QStringLiteral("Com o Sexo"));
    Sexo = named<QComboBox>(this, "Sexo");
    Sexo->addItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")});
    Sexo->setCurrentIndex(-1);
    cAptidao = named<QCheckBox>(this, "cAptidao", QStringLiteral("Com a Aptidão"));
    Aptidao = named<QComboBox>(this, "Aptidao");
    cRaca = named<QCheckBox>(this, "cRaca", QStringLiteral("Com a Raça"));
    Raca = named<QComboBox>(this, "Raca");
    auto* g1 = new QGridLayout(animais);
    g1->addWidget(new QLabel(QStringLiteral("Idade igual ou superior a")), 0, 0);
    g1->addWidget(DiasVida, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("dias e...")), 0, 2);
    g1->addWidget(new QLabel(QStringLiteral("...permanência na Exploração igual ou superior a")), 1, 0);
    g1->addWidget(DiasPerm, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("dias...")), 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("...na data de referência")), 2, 0);
    g1->addWidget(DtRef, 2, 1, 1, 2);
    int linha = 3;
    // Each filter takes its own grid row, with the list placed after its box and the row counter
    // advanced. A list starts disabled, and clicking its box enables or disables it through
    // escolha.
    for (const auto& par : {std::pair{cSexo, Sexo}, std::pair{cAptidao, Aptidao}, std::pair{cRaca, Raca}}) {
        QCheckBox* caixa = par.first;
        auto* lista = par.second;
        g1->addWidget(caixa, linha, 0);
        g1->addWidget(lista, linha++, 1, 1, 2);
        lista->setEnabled(false);
        connect(caixa, &QCheckBox::clicked, this, [this, caixa, lista] { escolha(caixa, lista); });
    }

    cPertence = named<QCheckBox>(this, "cPertence", QStringLiteral("Pertencentes a:"));
    auto* pertence = new QGroupBox(this);
    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Parque = named<ComboNum>(this, "Parque");
    bProprietarios = botaoFicha(this, "bProprietarios", QStringLiteral("Ficheiro de Proprietários"));
    bExploracoes = botaoFicha(this, "bExploracoes", QStringLiteral("Ficheiro de Explorações"));
    bParques = botaoFicha(this, "bParques", QStringLiteral("Ficheiro de Parques"));
    // The owner, holding and pen controls and their file buttons stay disabled until cPertence is
    // ticked.
    for (QToolButton* b : {bProprietarios, bExploracoes, bParques})
        b->setEnabled(false);
    auto* g2 = new QGridLayout(pertence);
    g2->addWidget(cPertence, 0, 0, 1, 3);
    const std::tuple<const char*, QWidget*, QToolButton*> pickers[] = {
        {"Proprietário:", Proprietario, bProprietarios},
        {"Exploração:", Exploracao, bExploracoes},
        {"Parque:", Parque, bParques}};
    linha = 1;
    for (const auto& [rotulo, picker, botao] : pickers) {
        g2->addWidget(new QLabel(QString::fromUtf8(rotulo)), linha, 0);
        g2->addWidget(picker, linha, 1);
        g2->addWidget(botao, linha++, 2);
    }
    Proprietario->setEnabled(false);
    Exploracao->setEnabled(false);
    Parque->setEnabled(false);

    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("&Listagem"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // Neither button is an auto-default, so pressing Enter in a field presses neither.
    for (QPushButton* b : {bListagem, bSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bListagem);
    botoes->addWidget(bSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(animais);
    layout->addWidget(pertence);
    layout->addLayout(botoes);

    // ProprietarioExploracao ties the owner and holding combos to their file buttons, with this
    // dialog as its parent.
    par_ = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, {});
    // The holding combo's signal passes the new and the previous code; only these reach
    // exploracaoAlterou, and the third argument is dropped.
    connect(Exploracao, &ComboText::mCodigoAlterou, this,
            [this](QString& nova, QString& ultima, const QVariant&) { exploracaoAlterou(nova, ultima); });
    connect(cPertence, &QCheckBox::clicked, this, &fListaPerman::cPertence_Click);
    connect(bParques, &QToolButton::clicked, this, &fListaPerman::bParques_Click);
    connect(bListagem, &QPushButton::clicked, this, &fListaPerman::bListagem_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    // The code lists are loaded after the signals are connected, and the saved window placement is
    // restored last. GravarAoFechar saves it again when the window closes.
    carregarCodigos(Raca, QStringLiteral("TbRacas"));
    carregarCodigos(Aptidao, QStringLiteral("TbAptidao"));
    par_->CarregarProprietarios();
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
}

// Installed only on the two day fields. On focus-in it selects the whole text so that typing
// replaces it. The event is never consumed here: QDialog's own filter gives the result.
bool fListaPerman::eventFilter(QObject* objecto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn)
        if (auto* caixa = qobject_cast<QLineEdit*>(objecto))
            Mod_Geral::SeleccionarTexto(caixa);
    return QDialog::eventFilter(objecto, evento);
}

void fListaPerman::escolha(QCheckBox* caixa, QComboBox* lista)
{
    lista->setEnabled(caixa->isChecked());
}

// Unticking resets the owner to 0. While cPertence is unticked, neither criteriosValidos nor
// bListagem_Click reads the owner, holding or pen.
void fListaPerman::cPertence_Click()
{
    const bool pertence = cPertence->isChecked();
    if (!pertence)
        Proprietario->setmValorNumero(0);
    Proprietario->setEnabled(pertence);
    Exploracao->setEnabled(pertence);
    Parque->setEnabled(pertence);
    for (QToolButton* b : {bProprietarios, bExploracoes, bParques})
        b->setEnabled(pertence);
}

// The pens of the holding chosen, pen 0 (every pen) to begin with.
void fListaPerman::exploracaoAlterou(const QString& nova, const QString& ultima)
{
    // The same code in any letter case reloads nothing, so an unchanged holding keeps the chosen
    // pen.
    if (nova.compare(ultima, Qt::CaseInsensitive) == 0)
        return;
    // The pen goes back to 0 before the new list is set, so a pen of the previous holding is not
    // kept.
    Parque->setmValorNumero(0);
    // The query is bound to the owner currently chosen and the new holding code.
    Parque->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(),
        QStringLiteral("SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
                       "ORDER BY Designacao"),
        {Proprietario->mValorNumero(), nova}));
    Parque->setmCampoNumero(QStringLiteral("Numero"));
    Parque->setmCampoLista(QStringLiteral("Designacao"));
}

void fListaPerman::bParques_Click()
{
    // When a pen is chosen, its record opens as an existing pen. With pen 0, the pen file of the
    // owner and holding opens with no pen searched.
    if (Parque->mValorNumero() > 0) {
        clsFicParquesF ficha;
        ficha.BuscaParque = Parque->mValorNumero();
        ficha.Exploracao = Exploracao->mValorCodigo();
        ficha.Proprietario = Proprietario->mValorNumero();
        ficha.ModoNovo = false;
        ficha.Executar(this);
        return;
    }
    clsFicParques lista;
    lista.Proprietario = Proprietario->mValorNumero();
    lista.Exploracao = Exploracao->mValorCodigo();
    lista.BuscaParque = 0;
    lista.Executar(this);
}

// The checks in their order: the first that fails beeps and takes the
// focus to its control.
bool fListaPerman::criteriosValidos()
{
    const auto recusar = [](QWidget* controlo) {
        msg::Beep();
        controlo->setFocus();
        return false;
    };
    // A refused field gets the beep and the focus. For example, DiasVida "0" is refused, while
    // DiasPerm "0" passes because its rule is ">= 0".
    if (!(Numeros::LerNumero(DiasVida->text()) > 0))
        return recusar(DiasVida);
    if (!(Numeros::LerNumero(DiasPerm->text()) >= 0))
        return recusar(DiasPerm);
    // Only the owner is required; holding and pen may be left empty, meaning all of them.
    if (cPertence->isChecked() && Proprietario->mValorNumero() == 0)
        return recusar(Proprietario);
    for (auto [caixa, lista] : {std::pair{cSexo, Sexo}, std::pair{cAptidao, Aptidao}, std::pair{cRaca, Raca}})
        if (caixa->isChecked() && lista->currentIndex() < 0)
            return recusar(lista);
    return true;
}

void fListaPerman::bListagem_Click()
{
    if (!criteriosValidos())
        return;
    // Only the criteria whose boxes are ticked are filled in; the others keep the defaults of
    // Criterios.
    Permanencias::Criterios c;
    c.DiasVida = static_cast<int>(Numeros::LerNumero(DiasVida->text()));
    c.DiasPerm = static_cast<int>(Numeros::LerNumero(DiasPerm->text()));
    c.DtRef = DtRef->date();
    if (cPertence->isChecked()) {
        c.Proprietario = Proprietario->mValorNumero();
        c.Exploracao = Exploracao->mValorCodigo();
        c.Parque = Parque->mValorNumero();
    }
    if (cSexo->isChecked())
        c.Sexo = Sexo->currentText().left(1).toUpper();
    if (cAptidao->isChecked())
        c.Aptidao = Mod_Geral::ItemDataSeleccionado(Aptidao);
    if (cRaca->isChecked())
        c.Raca = Mod_Geral::ItemDataSeleccionado(Raca);

    std::unique_ptr<listagens::TabelaTemporaria> tabela;
    try {
        // The busy cursor lives only inside the try block. It is restored before the error box
        // appears, because the block's objects are destroyed before the handler runs.
        CursorOcupado ocupado;
        tabela = Permanencias::Construir(c);
    } catch (const db::Error& erro) {
        msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2").arg(erro.number()).arg(erro.description()),
                    msg::OKOnly | msg::Critical, QStringLiteral("E R R O"));
        return;
    }
    // An empty result shows an information message, and no result window opens.
    if (tabela->Registos() == 0) {
        msg::MsgBox(QStringLiteral("Com os parâmetros indicados,\r\nnão existem dados para listar..."),
                    msg::OKOnly | msg::Information, kTituloPerman);
        return;
    }
    // The result window receives only the table's name. tabela is destroyed only when this method
    // returns, so the table object outlives the modal window.
    fListaPerman1 resultado(this);
    resultado.sTabela = tabela->Nome();
    resultado.exec();
}
