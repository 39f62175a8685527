/*
 * Dialog showing the livestock units of the listed herd. It has the heading copied from
 * fEfectivoData1, an editable area box, and read-only boxes for the three age classes with their
 * counts, coefficients and values, plus the head count and the units value. On first show it reads
 * the owner number from the heading, loads the holding's area and calculates. Each press of
 * "Efectuar Cálculos" recalculates from the current area text. The area box shows a plain number
 * while focused and three decimals otherwise.
 */
#include "listings/herd/fEfectivoData2.h"

#include "controls/listings/JanelaListagem.h"
#include "controls/listings/TabelaTemporaria.h"
#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "listings/herd/CabecalhoEfectivo.h"
#include "listings/herd/CalculoEncabecamento.h"
#include "platform/db/Error.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// A result box: right-aligned, read-only on the button face.
QLineEdit* resultado(QWidget* pai, const char* nome)
{
    // NoFocus keeps tabbing on the area box and the buttons. The base colour takes the button
    // colour, so results look fixed.
    auto* c = named<QLineEdit>(pai, nome);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    c->setPalette(p);
    return c;
}

QString area(double valor)
{
    // Three decimals, matching the area box's initial "0.000".
    return FormatoNumero::Formatar(valor, "0.000");
}

}  // namespace

fEfectivoData2::fEfectivoData2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fEfectivoData2"));
    setWindowTitle(QStringLiteral("Valor do Encabeçamento"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* cabecalho = new QGridLayout;
    const CabecalhoEfectivo::Caixas c = CabecalhoEfectivo::Criar(this, cabecalho);
    PropNumero = c.PropNumero;
    PropNome = c.PropNome;
    ExpMarca = c.ExpMarca;
    ExpDesignacao = c.ExpDesignacao;
    Sexo = c.Sexo;
    DtReferencia = c.DtReferencia;

    auto* frame = new QGroupBox(QStringLiteral("Cálculos"), this);
    AreaTotal = named<QLineEdit>(frame, "AreaTotal", QStringLiteral("0.000"));
    AreaTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The filter reformats the area on focus in and focus out; see eventFilter.
    AreaTotal->installEventFilter(this);
    bCalculos = named<QPushButton>(frame, "bCalculos", QStringLiteral("Efectuar Cálculos"));
    // Auto-default is off, so Enter in the area box does not press this button.
    bCalculos->setAutoDefault(false);
    Mod_Geral::FormatarBotaoPlano(bCalculos);
    EfectTotal = resultado(frame, "EfectTotal");
    Efect0to6 = resultado(frame, "Efect0to6");
    Efect6to24 = resultado(frame, "Efect6to24");
    Efect24toN = resultado(frame, "Efect24toN");
    Coef0to6 = resultado(frame, "Coef0to6");
    Coef6to24 = resultado(frame, "Coef6to24");
    Coef24toN = resultado(frame, "Coef24toN");
    Valor0to6 = resultado(frame, "Valor0to6");
    Valor6to24 = resultado(frame, "Valor6to24");
    Valor24toN = resultado(frame, "Valor24toN");
    Cabecas = resultado(frame, "Cabecas");
    Encabecamento = resultado(frame, "Encabecamento");

    auto* g = new QGridLayout(frame);
    const auto rotulo = [frame](const QString& texto) { return new QLabel(texto, frame); };
    g->addWidget(rotulo(QStringLiteral("Área Total da Exploração:")), 0, 0);
    g->addWidget(AreaTotal, 0, 1);
    g->addWidget(rotulo(QStringLiteral("ha")), 0, 2);
    g->addWidget(bCalculos, 0, 3, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Efectivo Total:")), 1, 0);
    g->addWidget(EfectTotal, 1, 1);
    // Each class row reads count x coefficient = value, in columns 1, 3 and 5. The two total rows
    // below span their labels over columns 0 to 4 and put their box in column 5.
    const QList<std::tuple<QString, QLineEdit*, QLineEdit*, QLineEdit*>> classes = {
        {QStringLiteral("Idade até 6 meses:"), Efect0to6, Coef0to6, Valor0to6},
        {QStringLiteral("Idade de 6 a 24 meses:"), Efect6to24, Coef6to24, Valor6to24},
        {QStringLiteral("Idade superior a 24 meses:"), Efect24toN, Coef24toN, Valor24toN},
    };
    int linha = 2;
    for (const auto& [texto, efectivo, coef, valor] : classes) {
        g->addWidget(rotulo(texto), linha, 0);
        g->addWidget(efectivo, linha, 1);
        g->addWidget(rotulo(QStringLiteral("x")), linha, 2);
        g->addWidget(coef, linha, 3);
        g->addWidget(rotulo(QStringLiteral("=")), linha, 4);
        g->addWidget(valor, linha, 5);
        ++linha;
    }
    g->addWidget(rotulo(QStringLiteral("Número de Cabeças Normais:")), linha, 0, 1, 5, Qt::AlignRight);
    // The post-increment moves the units value onto the next row.
    g->addWidget(Cabecas, linha++, 5);
    g->addWidget(rotulo(QStringLiteral("Valor do Encabeçamento:")), linha, 0, 1, 5, Qt::AlignRight);
    g->addWidget(Encabecamento, linha, 5);

    btnSair = named<QPushButton>(this, "btnSair", QStringLiteral("&Sair"));
    btnSair->setAutoDefault(false);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(btnSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecalho);
    raiz->addWidget(frame);
    raiz->addLayout(baixo);

    connect(bCalculos, &QPushButton::clicked, this, &fEfectivoData2::CalcularEncabecamento);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    try {
        LugarJanela::Restaurar(this);
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

void fEfectivoData2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show loads the area and calculates. A later show keeps the area the user
    // edited.
    if (!primeiraVez_)
        return;
    primeiraVez_ = false;
    // The owner number is read from the start of the heading text and truncated to an integer.
    // Text that starts with no number gives 0.
    const qint32 proprietario = int(CalculoEncabecamento::NumeroNoInicio(PropNumero->text()));
    AreaTotal->setText(area(Mod_Data::AreaDaExploracao(proprietario, ExpMarca->text())));
    // Runs after the area is set, so the first result uses the holding's stored area.
    CalcularEncabecamento();
}

void fEfectivoData2::CalcularEncabecamento()
{
    try {
        // sTabela must be set before the dialog shows. SqlDe gives the name as written in SQL.
        const QString tabela = listagens::TabelaTemporaria::SqlDe(Arranque::DBase().connection(), sTabela);
        const Encabecamento::Resultado r = CalculoEncabecamento::Calcular(
            Arranque::DBase(), tabela, DateText::read(DtReferencia->text()), AreaTotal->text());
        EfectTotal->setText(r.EfectTotal);
        Efect0to6->setText(r.Efect0to6);
        Efect6to24->setText(r.Efect6to24);
        Efect24toN->setText(r.Efect24toN);
        Valor0to6->setText(r.Valor0to6);
        Valor6to24->setText(r.Valor6to24);
        Valor24toN->setText(r.Valor24toN);
        Cabecas->setText(r.Cabecas);
        Encabecamento->setText(r.Encabecamento);
        // The coefficients are shown with one decimal, and only when the calculation succeeds.
        Coef0to6->setText(FormatoNumero::Formatar(Arranque::CoefEncabec0to6, "0.0"));
        Coef6to24->setText(FormatoNumero::Formatar(Arranque::CoefEncabec6to24, "0.0"));
        Coef24toN->setText(FormatoNumero::Formatar(Arranque::CoefEncabec24toN, "0.0"));
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

bool fEfectivoData2::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto == AreaTotal && event->type() == QEvent::FocusIn) {
        // On focus in, the formatted area becomes its plain value, up to 15 significant digits in
        // the current locale, so trailing zeros go. The text is all selected, so typing replaces
        // it.
        const double valor = CalculoEncabecamento::NumeroNoInicio(AreaTotal->text());
        AreaTotal->setText(QLocale().toString(valor, 'g', 15));
        Mod_Geral::SeleccionarTexto(AreaTotal);
    } else if (objecto == AreaTotal && event->type() == QEvent::FocusOut) {
        // On focus out the text is cut down to its leading number and shown with three decimals.
        // Text with no leading number becomes zero.
        AreaTotal->setText(area(CalculoEncabecamento::NumeroNoInicio(AreaTotal->text())));
    }
    // The event is always passed on, so the box still gains and loses focus normally.
    return QDialog::eventFilter(objecto, event);
}

void fEfectivoData2::done(int resultado)
{
    // Every close goes through done, so the window's position is saved whichever way it closes.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
