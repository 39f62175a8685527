#include "herd/pesagens/GrelhaPesagens.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/MedidasDeTexto.h"
#include "controls/grid/PrintableGrid.h"
#include "core/FormatoNumero.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

#include <bit>
#include <optional>


namespace {

constexpr int larguraMarcadorPesagens = 200;  // twips
// Room for a cell's border and padding beside its text, and between a flag
// and the text after it.
constexpr int margemCelulaPesagens = 120;
constexpr int margemImagemPesagens = 8;  // pixels

// The view gives a picture at least the style's small icon size.
int larguraImagemPesagens(const QPixmap& imagem)
{
    return std::max(imagem.width(), QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize)) + margemImagemPesagens;
}

// "." typed becomes the locale's decimal separator.
class CaixaNumeroPesagem : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->text() == QStringLiteral(".")) {
            insert(QLocale().decimalPoint());
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// A cell's value as one column shows it: numbers by their bits, dates by
// their day, the bold apart.
struct ValorMedido {
    int tipo;
    quint64 valor;
    bool negrito;
    bool operator==(const ValorMedido&) const = default;
};

size_t qHash(const ValorMedido& v, size_t seed = 0)
{
    return qHashMulti(seed, v.tipo, v.valor, v.negrito);
}

// None for values of other kinds, measured by their text.
std::optional<ValorMedido> valorMedido(const QVariant& valor, bool negrito)
{
    const int tipo = valor.typeId();
    switch (tipo) {
    case QMetaType::UnknownType:
        return ValorMedido{tipo, 0, negrito};
    case QMetaType::Double:
        return ValorMedido{tipo, std::bit_cast<quint64>(valor.toDouble()), negrito};
    case QMetaType::Int:
    case QMetaType::LongLong:
        return ValorMedido{tipo, static_cast<quint64>(valor.toLongLong()), negrito};
    case QMetaType::QDate:
        return ValorMedido{tipo, static_cast<quint64>(valor.toDate().toJulianDay()), negrito};
    default:
        return std::nullopt;
    }
}

QPixmap trianguloPesagens(int largura, int altura, const QColor& cor)
{
    QPixmap p(largura, altura);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(cor);
    const QPointF pontas[] = {{0, 0}, {double(largura), altura / 2.0}, {0, double(altura)}};
    pintor.drawPolygon(pontas, 3);
    return p;
}

}  // namespace

// The texts of the rows added, measured as each row comes: its cells are
// at hand then, where a pass over every row afterwards finds them spread
// through memory. Each text measured once a font and kept for the next
// reading (dates, ages and weights repeat down thousands of rows, ear tags
// from one reading to the next); each value's text made once a column, as
// formatting weights and dates costs more than measuring.
class GrelhaPesagens::Medicao {
public:
    Medicao(const FlexGrid& g, const QFont& negrito)
        : g_(g), medidas_{MedidasDeTexto(g.Fonte()), MedidasDeTexto(negrito)}
    {
    }

    void medirLinha(int r)
    {
        colunas();
        for (int c = 1; c < g_.Cols(); ++c)
            simples_[c] = std::max(simples_[c], largura(r, c, false));
    }

    // The widest cell of the rows added as plain text; -1: none shows any.
    int simples(int c)
    {
        colunas();
        return simples_[c];
    }

    // The widest cell of the column as it is now, bold and pictures counted.
    int coluna(int c)
    {
        colunas();
        int px = -1;
        for (int r = g_.FixedRows(); r < g_.Rows(); ++r) {
            const int texto = largura(r, c, g_.CellFontBold(r, c));
            if (texto < 0)
                continue;
            const QPixmap imagem = g_.CellPicture(r, c);
            px = std::max(px, texto + (imagem.isNull() ? 0 : larguraImagemPesagens(imagem)));
        }
        return px;
    }

private:
    void colunas()
    {
        const auto n = static_cast<size_t>(g_.Cols());
        porValor_.resize(std::max(n, porValor_.size()));
        simples_.resize(std::max(n, simples_.size()), -1);
    }

    // A cell's text width, -1 when it shows none; a text shows as it is.
    int largura(int r, int c, bool bold)
    {
        const QVariant valor = g_.Valor(r, c);
        const auto medida = [&](const QString& t) { return t.isEmpty() ? -1 : medidas_[bold].Pixeis(t); };
        if (valor.typeId() == QMetaType::QString)
            return medida(valor.toString());
        const std::optional<ValorMedido> chave = valorMedido(valor, bold);
        if (!chave)
            return medida(g_.TextMatrix(r, c));
        auto it = porValor_[c].constFind(*chave);
        if (it == porValor_[c].constEnd())
            it = porValor_[c].insert(*chave, medida(g_.TextMatrix(r, c)));
        return it.value();
    }

    const FlexGrid& g_;
    MedidasDeTexto medidas_[2];
    std::vector<QHash<ValorMedido, int>> porValor_;
    std::vector<int> simples_;
};

QPixmap GrelhaPesagens::Marcador()
{
    return trianguloPesagens(9, 11, Qt::black);
}

QPixmap GrelhaPesagens::Bandeira()
{
    return trianguloPesagens(6, 7, Qt::red);
}

GrelhaPesagens::GrelhaPesagens(QWidget* parent) : GrelhaFlex(parent), grelha_(new FlexGrid(this))
{
    grelha_->setFixedRows(2);
    setModel(grelha_);
    setOrdenarPeloCabecalho(true);
    setColunasMoveis(true);
    setFrozenCols(2);
    novaMedicao();
}

GrelhaPesagens::~GrelhaPesagens() = default;

int GrelhaPesagens::col(const QString& chave) const
{
    return grelha_->ColIndex(chave);
}

void GrelhaPesagens::Formatar(const std::vector<Coluna>& colunas)
{
    grelha_->setRedraw(false);
    grelha_->setRows(2);
    grelha_->setCols(static_cast<int>(colunas.size()) + 1);
    grelha_->setColKey(0, QStringLiteral("Sel"));
    grelha_->setTextMatrix(0, 0, QStringLiteral("  "));
    grelha_->setTextMatrix(1, 0, QStringLiteral("  "));
    for (int c = 1; c <= static_cast<int>(colunas.size()); ++c) {
        const Coluna& k = colunas[c - 1];
        grelha_->setColKey(c, QString::fromUtf8(k.chave));
        grelha_->setTextMatrix(0, c, QString::fromUtf8(k.grupo));
        grelha_->setTextMatrix(1, c, QString::fromUtf8(k.legenda));
        grelha_->setColDataType(c, k.tipo == Coluna::Data ? grid::TipoData : 0);
        grelha_->setColFormat(c, k.tipo == Coluna::Numero ? QString::fromLatin1(FormatoPeso) : QString());
        grelha_->setColAlignment(c, k.centrada ? grid::AlinhaCentro
                                               : (k.tipo == Coluna::Numero ? grid::AlinhaDireita : grid::AlinhaGeral));
    }
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    novaMedicao();
    Ajustar();
    grelha_->setRedraw(true);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    vistaFixa()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
}

void GrelhaPesagens::novaMedicao()
{
    QFont negrito = grelha_->Fonte();
    negrito.setBold(true);
    medicao_ = std::make_unique<Medicao>(*grelha_, negrito);
}

void GrelhaPesagens::Juntar(QVariantList valores)
{
    valores.prepend(QVariant());  // the marker column
    grelha_->AddItem(valores);
    medicao_->medirLinha(grelha_->Rows() - 1);
}

// The green in one go: the grid works out the new look once for all rows.
// Each column to its own caption and its cells: the group captions above
// span several columns and widen none; a flagged cell counts in bold with
// its flag, so a column holding one is measured again whole.
void GrelhaPesagens::Ajustar()
{
    const int auricular = col(QStringLiteral("Auricular"));
    if (auricular >= 0)
        grelha_->setCellsBackColor(grelha_->FixedRows(), auricular, grelha_->Rows() - 1, auricular, CorAuricular());
    std::vector<bool> assinalada(grelha_->Cols());
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        for (int c = 1; c < grelha_->Cols(); ++c)
            assinalada[c] = assinalada[c] || grelha_->CellFontBold(r, c) || !grelha_->CellPicture(r, c).isNull();
    }
    const QFontMetrics normal(grelha_->Fonte());
    const int legendas = grelha_->FixedRows() - 1;
    for (int c = 1; c < grelha_->Cols(); ++c) {
        const int celulas = assinalada[c] ? medicao_->coluna(c) : medicao_->simples(c);
        const int px = std::max(normal.horizontalAdvance(grelha_->TextMatrix(legendas, c)), celulas);
        grelha_->setColWidth(c, px * Twips::porPixel + margemCelulaPesagens);
    }
    grelha_->setColWidth(0, larguraMarcadorPesagens);
}

double GrelhaPesagens::Numero(int row, const QString& chave) const
{
    return Numero(grelha_->Valor(row, col(chave)));
}

// The value to the three decimals shown; the sign, which the format leaves
// out of the text, is kept.
double GrelhaPesagens::Numero(const QVariant& v)
{
    QVariant valor = v;
    if (v.typeId() == QMetaType::QString && !LerNumero(v.toString(), valor))
        return 0;
    return valor.isNull() ? 0 : FormatoNumero::Arredondar(valor.toDouble(), 3);
}

bool GrelhaPesagens::LerNumero(const QString& texto, QVariant& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = QVariant();
        return true;
    }
    const FormatoNumero::NumeroEscrito n = FormatoNumero::LerEscrito(t, 3);
    if (n.leitura != FormatoNumero::Leitura::Numero)
        return false;
    valor = n.valor;
    return true;
}

// A sort carries the marker with its row: it is looked for, not remembered.
void GrelhaPesagens::MoverMarcador()
{
    const int nova = Row();
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        if (r != nova && !grelha_->CellPicture(r, 0).isNull())
            grelha_->setCellPicture(r, 0, QPixmap());
    }
    if (nova >= grelha_->FixedRows() && grelha_->CellPicture(nova, 0).isNull()) {
        grelha_->setCellPicture(nova, 0, Marcador());
        grelha_->setCellPictureAlignment(nova, 0, grid::AlinhaCentro);
    }
}

QWidget* GrelhaPesagens::criarEditor(QWidget* pai, const QModelIndex&)
{
    auto* caixa = new CaixaNumeroPesagem(pai);
    caixa->setFrame(false);
    return caixa;
}

// The stored number with its sign, which the shown text leaves out.
void GrelhaPesagens::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    if (!caixa)
        return;
    const QVariant v = index.data(Qt::EditRole);
    caixa->setText(v.isNull() ? QString() : FormatoNumero::Formatar(v, QStringLiteral("0.000")));
    caixa->selectAll();
}

// A typed number is kept to the three decimals the cell shows.
void GrelhaPesagens::guardar(int row, int c, const QString& texto)
{
    QVariant valor;
    if (LerNumero(texto, valor) && !valor.isNull())
        valor = FormatoNumero::Arredondar(valor.toDouble(), 3);
    grelha_->setTextMatrix(row, c, valor);
}
