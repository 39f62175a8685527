/*
 * Builds the forecasting window and fills its grid. The constructor lays out the shared criteria
 * frame with the target weight and date, then starts with the criteria editable. The read button
 * toggles. Reading locks the criteria, loads the animals with their last weighing through
 * LeituraPesagens, computes each row's forecasts with PrevisaoPesagem and flags the targets
 * reached. Pressing it again unlocks the criteria. The listing asks whether to keep only weighed
 * animals, hides the others while printing and then shows every row again.
 */
#include "herd/pesagens/fPesagens.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/PrintableGrid.h"
#include "controls/printouts/PainelImpressora.h"
#include "core/FormatoNumero.h"
#include "data/lookups/Relogio.h"
#include "herd/pesagens/CriteriosPesagens.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "herd/pesagens/ImprimirListagemPesagens.h"
#include "herd/pesagens/LeituraPesagens.h"
#include "herd/pesagens/PrevisaoPesagem.h"
#include "masters/reference/TabelaCodigos.h"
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
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

using ui::named;

namespace {

// The read button's caption while the criteria are editable, put back when returning to them.
const QString textoLerAnimais = QStringLiteral("&Ler Animais >>");

// Columns given as key, group header and caption. Grelha->col and Numero look cells up by these
// keys, so PesoCalc, DtSaida and Peso must keep these names. The order must match the values
// LerAnimais hands to Juntar.
const std::vector<GrelhaPesagens::Coluna>& colunasPrevisoes()
{
    using C = GrelhaPesagens::Coluna;
    static const std::vector<C> c = {
        {"Auricular", "Dados do Animal", "Auricular"},
        {"Numcasa", "Dados do Animal", "Num.Casa"},
        {"DtNascimento", "Dados do Animal", "Dt.Nascimento", C::Data},
        {"Idade", "Dados do Animal", "Idade"},
        {"Sexo", "Dados do Animal", "Sexo"},
        {"DtPesagem", "Última Pesagem", "Data", C::Data, true},
        {"Peso", "Última Pesagem", "Peso", C::Numero},
        {"Crescimento", "Última Pesagem", "Cresc.", C::Numero},
        {"PesoCalc", "Previsões", "Peso Actual", C::Numero},
        {"DtSaida", "Previsões", "Dt.Prev.Peso", C::Data, true},
        {"PesoData", "Previsões", "Peso Prev.Data", C::Numero},
    };
    return c;
}

// An invalid date is passed as a null value, so the grid gets no date at all.
QVariant dataDaPrevisao(const QDate& dia)
{
    return dia.isValid() ? QVariant(dia) : QVariant();
}

}  // namespace

// Uses the program's current printer.
fPesagens::fPesagens(QWidget* parent) : fPesagens(parent, prn::currentPrinter()) {}

fPesagens::fPesagens(QWidget* parent, prn::Printer& impressora) : QDialog(parent), impressora_(impressora)
{
    setObjectName(QStringLiteral("fPesagens"));
    setWindowTitle(QStringLiteral("Tratamento de Pesagens"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls and criterios_ must exist before the placement, the owner list and the default
    // target date below.
    criarControlos();
    LugarJanela::Restaurar(this);
    Mod_Geral::FormatarBotaoPlano(bLerAnimais);
    criterios_->CarregarProprietarios();
    // The target date starts at today.
    DtSaida->setDate(Relogio::Hoje());
    FormatarGrelha();
    // Starts with the criteria editable, which also sets lidos_ to false.
    ActivarCriterios(true);
}

fPesagens::~fPesagens() = default;

void fPesagens::criarControlos()
{
    resize(Twips::px(10500), Twips::px(6600));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 0);

    const CriteriosPesagens::Quadro quadro = CriteriosPesagens::CriarQuadro(
        this, {QStringLiteral("Peso de saída pretendido:"), QStringLiteral("Data de saída pretendida:")}, 3);
    Frame1 = quadro.frame;
    Proprietario = quadro.proprietario;
    Exploracao = quadro.exploracao;
    Parque = quadro.parque;
    QGridLayout* grelhaCriterios = quadro.grelha;
    txtPeso = named<QLineEdit>(Frame1, "txtPeso", QStringLiteral("0"));
    txtPeso->setAlignment(Qt::AlignRight);
    // Lets eventFilter rewrite the target weight as focus enters and leaves.
    txtPeso->installEventFilter(this);
    DtSaida = ui::SeletorData(Frame1, "DtSaida");
    bLerAnimais = named<QPushButton>(Frame1, "bLerAnimais", QStringLiteral("Ler Animais >>"));
    bLerAnimais->setAutoDefault(false);
    grelhaCriterios->addWidget(txtPeso, 3, 1);
    grelhaCriterios->addWidget(DtSaida, 4, 1);
    grelhaCriterios->addWidget(bLerAnimais, 4, 3, Qt::AlignRight);
    grelhaCriterios->setColumnStretch(2, 1);
    raiz->addWidget(Frame1);

    auto* corpo = new QHBoxLayout;
    Grelha = named<GrelhaPesagens>(this, "Grelha");
    Grelha->setEditavel(false);
    corpo->addWidget(Grelha, 1);
    auto* botoes = new QVBoxLayout;
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("Listagem"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {bConfPRN, bListagem, bSair})
        b->setAutoDefault(false);
    botoes->addWidget(bConfPRN);
    botoes->addWidget(bListagem);
    botoes->addStretch(1);
    botoes->addWidget(bSair);
    corpo->addLayout(botoes);
    raiz->addLayout(corpo, 1);

    Estado = named<QStatusBar>(this, "Estado");
    impressora = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora:"));
    registos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    Estado->addWidget(impressora, 1);
    Estado->addWidget(registos);
    raiz->addWidget(Estado);

    // Built only after the three combos it drives exist.
    criterios_ = new CriteriosPesagens(this, Proprietario, Exploracao, Parque);
    painel_ = new PainelImpressora(impressora, this, true, impressora_);
    painel_->ligarBotao(bConfPRN);
    connect(bLerAnimais, &QPushButton::clicked, this, &fPesagens::lerOuVoltar);
    connect(bListagem, &QPushButton::clicked, this, &fPesagens::listagem);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    ui::LimitarTamanho(this, 7215, 5235);
}

void fPesagens::done(int r)
{
    // The placement is saved on every close, by Sair, by the close button or by accept.
    LugarJanela::Gravar(this);
    QDialog::done(r);
}

double fPesagens::NumeroInicial(const QString& texto)
{
    const QString t = texto.trimmed();
    if (const auto n = FormatoNumero::LerMostrado(t))
        return *n;
    // Escaped because a "." separator would otherwise match any character.
    const QString separador = QRegularExpression::escape(QLocale().decimalPoint());
    const QRegularExpression inicio("^[-+]?\\d*(?:(?:" + separador + "|\\.)\\d*)?");
    QString numero = inicio.match(t).captured(0);
    numero.replace(QLocale().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double n = QLocale::c().toDouble(numero, &ok);
    // A digit run too long for a double gives infinity and falls to 0.
    return ok && std::isfinite(n) ? n : 0;
}

// Entering the target weight shows its bare number, selected; leaving it
// shows three decimals. Nothing is ever refused.
bool fPesagens::eventFilter(QObject* objecto, QEvent* event)
{
    // While the criteria are locked the field is read-only and keeps its shown text.
    if (objecto == txtPeso && !txtPeso->isReadOnly()) {
        if (event->type() == QEvent::FocusIn) {
            QLocale local;
            local.setNumberOptions(QLocale::OmitGroupSeparator);
            // Up to 15 significant digits with no group separator, so 1234.5 shows as "1234.5"
            // with the locale's decimal point, ready to edit.
            txtPeso->setText(local.toString(NumeroInicial(txtPeso->text()), 'g', 15));
            Mod_Geral::SeleccionarTexto(txtPeso);
        } else if (event->type() == QEvent::FocusOut) {
            txtPeso->setText(FormatoNumero::Formatar(NumeroInicial(txtPeso->text()), QStringLiteral("0.000")));
        }
    }
    return QDialog::eventFilter(objecto, event);
}

void fPesagens::ActivarCriterios(bool bActivar)
{
    // The target date is locked and unlocked along with the combos.
    criterios_->Activar(bActivar, {DtSaida});
    txtPeso->setReadOnly(!bActivar);
    QPalette p = txtPeso->palette();
    // A locked field takes the button colour, so it looks read-only.
    p.setColor(QPalette::Base, QPalette().color(bActivar ? QPalette::Base : QPalette::Button));
    txtPeso->setPalette(p);
    // lidos_ follows the lock: locked means animals have been read.
    lidos_ = !bActivar;
}

void fPesagens::FormatarGrelha()
{
    Grelha->Formatar(colunasPrevisoes());
}

void fPesagens::lerOuVoltar()
{
    CursorOcupado cursor;
    // Runs before either branch, so the grid is formatted afresh both when reading and when going
    // back.
    FormatarGrelha();
    if (lidos_) {
        ActivarCriterios(true);
        bLerAnimais->setText(textoLerAnimais);
        return;
    }
    // The criteria are locked before reading, so the next press takes the going-back branch.
    ActivarCriterios(false);
    LerAnimais(criterios_->proprietario(), criterios_->exploracao(), criterios_->parque());
    bLerAnimais->setText(QStringLiteral("<< &Outras Pesagens"));
}

void fPesagens::LerAnimais(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    FormatarGrelha();
    PrevisaoPesagem::Dados d;
    // The target is read as shown. Text LerMostrado cannot read gives 0, which means no target.
    d.pesoAlvo = FormatoNumero::LerMostrado(txtPeso->text()).value_or(0);
    d.dtAlvo = DtSaida->date();
    d.hoje = Relogio::Hoje();
    std::vector<LeituraPesagens::Animal> animais;
    try {
        // On a database error animais stays empty, so the grid has no rows and the count shows 0.
        animais = LeituraPesagens::ComUltimaPesagem(proprietario, exploracao, parque);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    FlexGrid& g = Grelha->g();
    g.setRedraw(false);
    // One flag for every cell: the grid keeps one look per picture.
    const QPixmap bandeira = GrelhaPesagens::Bandeira();
    const int pesoCalc = Grelha->col("PesoCalc");
    const int dtSaida = Grelha->col("DtSaida");
    for (const LeituraPesagens::Animal& a : animais) {
        d.peso = GrelhaPesagens::Numero(a.peso);
        d.dtPesagem = a.dtPesagem;
        // A null growth means no last weighing; passing none makes Crescimento return 0.
        d.crescimento = a.crescimento.isNull() ? std::nullopt : std::optional<double>(a.crescimento.toDouble());
        d.crescimentoRaca = a.crescimentoRaca;
        const PrevisaoPesagem::Previsao p = PrevisaoPesagem::Calcular(d);
        // Values in the order of colunasPrevisoes. The forecast dates go through dataDaPrevisao,
        // so a missing exit date leaves its cell empty.
        Grelha->Juntar({a.auricular, a.numCasa, dataDaPrevisao(a.dtNascimento), a.textoIdade, a.sexo,
                        dataDaPrevisao(a.dtPesagem), a.peso, a.crescimento, p.pesoCalc, dataDaPrevisao(p.dtSaida),
                        p.pesoData ? QVariant(*p.pesoData) : QVariant()});
        // The row Juntar has just appended.
        const int row = g.Rows() - 1;
        // Only the two forecasts that can be reached are flagged; the weight on the target date
        // never is.
        for (const auto& [c, assinalada] : {std::pair{pesoCalc, p.pesoCalcAtingido},
                                            std::pair{dtSaida, p.dtSaidaAtingida}}) {
            if (!assinalada)
                continue;
            g.setCellPicture(row, c, bandeira);
            g.setCellPictureAlignment(row, c, grid::AlinhaEsquerda);
            g.setCellFontBold(row, c, true);
        }
    }
    Grelha->Ajustar();
    g.setRedraw(true);
    // The count of animals read, 0 after a failed read.
    registos->setText(QStringLiteral("Registos: ") + QString::number(animais.size()));
}

// Hides each data row whose Peso reads 0, empty or zero; with false every row is shown again.
void fPesagens::OcultarSemPesagem(bool ocultar)
{
    FlexGrid& g = Grelha->g();
    g.setRedraw(false);
    for (int row = g.FixedRows(); row < g.Rows(); ++row)
        g.setRowHidden(row, ocultar && Grelha->Numero(row, "Peso") == 0);
    g.setRedraw(true);
}

void fPesagens::listagem()
{
    // Yes lists only weighed animals, No lists all of them and Cancel does nothing.
    const msg::Answer r =
        msg::MsgBox(QStringLiteral("Pretende a listagem apenas dos animais que têm pesagens lançadas?"),
                    msg::YesNoCancel | msg::Information | msg::DefaultButton1, QStringLiteral("Listagem de Pesagens"));
    if (r == msg::Answer::Cancel)
        return;
    const bool apenas = r == msg::Answer::Yes;
    if (apenas)
        OcultarSemPesagem(true);
    ImprimirListagemPesagens(apenas);
    // Rows are shown again after every listing, also after No, where none were hidden.
    OcultarSemPesagem(false);
}

void fPesagens::ImprimirListagemPesagens(bool bApenasComPesagens)
{
    // The window's controls stay still while the listing lets events run.
    setEnabled(false);
    // The guard enables the window again even if printing throws.
    const auto reactivar = qScopeGuard([this] { setEnabled(true); });
    ::ImprimirListagemPesagens::Imprimir(Grelha->g(), NumeroInicial(txtPeso->text()), DtSaida->date(),
                                         bApenasComPesagens, impressora_);
}
