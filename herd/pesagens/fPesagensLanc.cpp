/*
 * Runs the weighing-entry window. The user picks owner, holding, pen and a date, then reads the
 * animals with that day's weighing straight into an editable grid. Only the Peso and Crescimento
 * cells open an editor. Each finished edit marks its row through the row data and sets alterado_.
 * Saving uses the criteria kept at read time and clears the marks on success. Going back to the
 * criteria with edits not saved asks first, and a failed save keeps the grid as it is.
 */
#include "herd/pesagens/fPesagensLanc.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "core/FormatoNumero.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "herd/pesagens/CriteriosPesagens.h"
#include "herd/pesagens/GravarPesagens.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "herd/pesagens/LeituraPesagens.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using Mod_Geral::CrLf;
using ui::named;

namespace {

const QString tituloLanc = QStringLiteral("Lançamento de Pesagens");
const QString textoLerAnimaisLanc = QStringLiteral("&Ler Animais >>");
// The read button's caption while animals are shown.
const QString textoOutrasPesagens = QStringLiteral("<< &Outras Pesagens");

// Keys looked up by colunaDePesagem and Grelha->col. The order must match the values LerAnimais
// hands to Juntar.
const std::vector<GrelhaPesagens::Coluna>& colunasLancamento()
{
    using C = GrelhaPesagens::Coluna;
    static const std::vector<C> c = {
        {"Auricular", "Dados do Animal", "Auricular"},
        {"Numcasa", "Dados do Animal", "Num.Casa"},
        {"DtNascimento", "Dados do Animal", "Dt.Nascimento", C::Data},
        {"Idade", "Dados do Animal", "Idade"},
        {"Sexo", "Dados do Animal", "Sexo"},
        {"Peso", "Dados da Pesagem", "Peso", C::Numero},
        {"Crescimento", "Dados da Pesagem", "Cresc.", C::Numero},
    };
    return c;
}

// Compared without case, so "peso" also counts. Only these two columns can be edited.
bool colunaDePesagem(const QString& chave)
{
    return chave.compare("Peso", Qt::CaseInsensitive) == 0 || chave.compare("Crescimento", Qt::CaseInsensitive) == 0;
}

}  // namespace

fPesagensLanc::fPesagensLanc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fPesagensLanc"));
    setWindowTitle(tituloLanc);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    criarControlos();
    LugarJanela::Restaurar(this);
    Mod_Geral::FormatarBotaoPlano(bLerAnimais);
    criterios_->CarregarProprietarios();
    // The weighing date starts at today.
    DtPesagem->setDate(Relogio::Hoje());
    FormatarGrelha();
    ActivarCriterios(true);
}

fPesagensLanc::~fPesagensLanc() = default;

void fPesagensLanc::criarControlos()
{
    resize(Twips::px(8010), Twips::px(5265));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 0);

    const CriteriosPesagens::Quadro quadro =
        CriteriosPesagens::CriarQuadro(this, {QStringLiteral("Data das pesagens:")}, 2);
    Frame1 = quadro.frame;
    Proprietario = quadro.proprietario;
    Exploracao = quadro.exploracao;
    Parque = quadro.parque;
    QGridLayout* criteriosLayout = quadro.grelha;
    DtPesagem = ui::SeletorData(Frame1, "DtPesagem");
    bLerAnimais = named<QPushButton>(Frame1, "bLerAnimais", textoLerAnimaisLanc);
    bLerAnimais->setAutoDefault(false);
    criteriosLayout->addWidget(DtPesagem, 3, 1);
    criteriosLayout->addWidget(bLerAnimais, 3, 2, Qt::AlignRight);
    criteriosLayout->setColumnStretch(1, 1);
    raiz->addWidget(Frame1);

    auto* corpo = new QHBoxLayout;
    Grelha = named<GrelhaPesagens>(this, "Grelha");
    Grelha->setEditavel(true);
    // Selection covers whole rows.
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    corpo->addWidget(Grelha, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch(1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setTextVisible(false);
    // The progress bar stays hidden until a save runs.
    Fita->hide();
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar Pesagens"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);
    botoes->addWidget(Fita);
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    corpo->addLayout(botoes);
    raiz->addLayout(corpo, 1);

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(true);
    registos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    Estado->addWidget(registos, 1);
    raiz->addWidget(Estado);

    criterios_ = new CriteriosPesagens(this, Proprietario, Exploracao, Parque);
    connect(bLerAnimais, &QPushButton::clicked, this, &fPesagensLanc::lerOuVoltar);
    connect(bGravar, &QPushButton::clicked, this, &fPesagensLanc::gravarClicado);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    // The grid's edit cycle: BeforeEdit decides which cells open, ValidateEdit can refuse the
    // typed text and AfterEdit marks the row.
    connect(Grelha, &GrelhaFlex::BeforeEdit, this, &fPesagensLanc::antesDeEditar);
    connect(Grelha, &GrelhaFlex::ValidateEdit, this, &fPesagensLanc::validar);
    connect(Grelha, &GrelhaFlex::AfterEdit, this, &fPesagensLanc::depoisDeEditar);
    connect(Grelha, &GrelhaFlex::RowColChange, Grelha, &GrelhaPesagens::MoverMarcador);
    ui::LimitarTamanho(this, 7215, 5235);
}

// Closing asks nothing: values typed and not saved are lost.
void fPesagensLanc::done(int r)
{
    LugarJanela::Gravar(this);
    QDialog::done(r);
}

void fPesagensLanc::ActivarCriterios(bool b)
{
    criterios_->Activar(b, {DtPesagem});
    // lidos_ is true while the criteria are locked and animals are shown.
    lidos_ = !b;
}

void fPesagensLanc::FormatarGrelha()
{
    Grelha->Formatar(colunasLancamento());
}

void fPesagensLanc::lerOuVoltar()
{
    // Yes with a save that fails or is not confirmed returns here, keeping the grid and alterado_.
    // No drops the edits.
    if (alterado_) {
        const msg::Answer r = msg::MsgBox("Os dados das pesagens foram alterados!..." + CrLf + CrLf
                                              + "Pretende gravar as alterações?",
                                          msg::YesNoCancel | msg::Question | msg::DefaultButton1, tituloLanc);
        if (r == msg::Answer::Cancel)
            return;
        if (r == msg::Answer::Yes && !GravarPesagens())
            return;
        alterado_ = false;
    }
    // Made after the question, so the box is not shown under a busy cursor.
    CursorOcupado cursor;
    if (lidos_) {
        FormatarGrelha();
        ActivarCriterios(true);
        bLerAnimais->setText(textoLerAnimaisLanc);
        return;
    }
    FormatarGrelha();
    // An invalid date falls back to today.
    const QDate dia = DtPesagem->date().isValid() ? DtPesagem->date() : Relogio::Hoje();
    LerAnimais(criterios_->proprietario(), criterios_->exploracao(), criterios_->parque(), dia);
    ActivarCriterios(false);
    bLerAnimais->setText(textoOutrasPesagens);
    // The rows just read carry no edits.
    alterado_ = false;
}

void fPesagensLanc::LerAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia)
{
    // Kept so that saving and the default growth lookup use the criteria the grid was read with,
    // whatever the combos show later.
    proprietarioLido_ = proprietario;
    exploracaoLida_ = exploracao;
    diaLido_ = dia;
    FlexGrid& g = Grelha->g();
    g.setRedraw(false);
    // Each animal straight into its row: the grid keeps them, nothing else.
    try {
        // Called once per animal as it is read, so no list is built.
        LeituraPesagens::DoDia(proprietario, exploracao, parque, dia, [this](const LeituraPesagens::Animal& a) {
            Grelha->Juntar({a.auricular, a.numCasa, a.dtNascimento.isValid() ? QVariant(a.dtNascimento) : QVariant(),
                            a.textoIdade, a.sexo, a.peso, a.crescimento});
        });
    } catch (const db::Error& erro) {
        // The grid is formatted afresh before the error message.
        FormatarGrelha();
        TabelaCodigos::MostrarErro(erro);
    }
    Grelha->Ajustar();
    const int peso = Grelha->col("Peso");
    // Peso is made at least wide enough for a six-digit weight with three decimals, plus 100.
    g.setColWidth(peso, std::max(g.ColWidth(peso), g.LarguraTexto(QStringLiteral("123564.123")) + 100));
    g.setRedraw(true);
    // Counts the data rows below the fixed rows.
    registos->setText(QStringLiteral("Registos: ") + QString::number(g.Rows() - g.FixedRows()));
}

void fPesagensLanc::antesDeEditar(int, int col, bool& cancelar)
{
    // Any column other than Peso and Crescimento is refused; the row plays no part.
    cancelar = !colunaDePesagem(Grelha->g().ColKey(col));
}

// A text that is no number is refused with a beep, one too large for the
// weight with a message; the editor stays.
void fPesagensLanc::validar(int, int, QString& texto, bool& cancelar)
{
    // The range check comes first, so a number too large gets the message rather than a bare beep.
    if (FormatoNumero::LerEscrito(texto, 3).leitura == FormatoNumero::Leitura::ForaDosLimites) {
        FormatoNumero::AvisarForaDosLimites(3);
        cancelar = true;
        return;
    }
    QVariant valor;
    // The value read is not used; only whether the text reads matters.
    if (!GrelhaPesagens::LerNumero(texto, valor)) {
        msg::Beep();
        cancelar = true;
    }
}

void fPesagensLanc::depoisDeEditar(int row, int col)
{
    FlexGrid& g = Grelha->g();
    // Only an edit of Peso that leaves a positive weight with growth 0, empty or zero, fetches the
    // default growth. Example: typing 250 in a row with no growth fills Crescimento; an edit of
    // Crescimento itself never does.
    if (col == Grelha->col("Peso") && Grelha->Numero(row, "Peso") > 0 && Grelha->Numero(row, "Crescimento") == 0) {
        try {
            g.setTextMatrix(row, Grelha->col("Crescimento"),
                            Mod_Data::CrescimentoDoAnimal(g.TextMatrix(row, Grelha->col("Auricular")),
                                                          proprietarioLido_, exploracaoLida_));
        } catch (const db::Error& erro) {
            // On a database error the growth stays as it was, and the row is still marked below.
            TabelaCodigos::MostrarErro(erro);
        }
    }
    // The row data true is the edited mark that GravarPesagens sends as each line's last field.
    g.setRowData(row, true);
    alterado_ = true;
}

void fPesagensLanc::gravarClicado()
{
    const msg::Answer r = msg::MsgBox("Confirma a gravação das pesagens assinaladas" + CrLf
                                          + "para cada um dos animais?",
                                      msg::YesNo | msg::Question | msg::DefaultButton1, "Gravar Pesagens");
    // No leaves the grid and the marks as they are.
    if (r == msg::Answer::Yes)
        GravarPesagens();
}

bool fPesagensLanc::GravarPesagens()
{
    FlexGrid& g = Grelha->g();
    ::GravarPesagens::Pesagens p;
    p.proprietario = proprietarioLido_;
    p.exploracao = exploracaoLida_;
    p.data = diaLido_;
    // Every data row goes in with its mark. A row never edited has no row data, which reads as
    // false.
    for (int row = g.FixedRows(); row < g.Rows(); ++row)
        p.linhas.push_back({g.TextMatrix(row, Grelha->col("Auricular")), Grelha->Numero(row, "Peso"),
                            Grelha->Numero(row, "Crescimento"), g.RowData(row).toBool()});
    // Refused growths stop the save before anything is written; the marks and alterado_ stay.
    if (!::GravarPesagens::ConfirmarCrescimentos(p.linhas))
        return false;
    // A maximum of at least 1 keeps an empty grid from giving a 0..0 range, which QProgressBar
    // shows as a busy bar.
    Fita->setRange(0, std::max<int>(1, static_cast<int>(p.linhas.size())));
    Fita->setValue(0);
    Fita->show();
    try {
        CursorOcupado cursor;
        ::GravarPesagens::Gravar(Arranque::DBase().connection(), p, [this](int feitas) { Fita->setValue(feitas); });
    } catch (const db::Error& erro) {
        Fita->hide();
        // The rows keep their marks, so the same save can be tried again.
        msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + CrLf + CrLf + erro.description(),
                    msg::OKOnly | msg::Exclamation, "Gravar Pesagens");
        return false;
    }
    Fita->hide();
    for (int row = g.FixedRows(); row < g.Rows(); ++row)
        g.setRowData(row, QVariant());
    alterado_ = false;
    return true;
}
