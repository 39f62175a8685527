/*
 * Read-only table model over a fixed vector of selected book lines. colunasPassagem gives each
 * column's key, heading and alignment. GetData turns a line's fields into the text that the grid
 * and the printout show, and views read the model through rowCount, columnCount, data and
 * headerData.
 */
#include "book/upkeep/clsListaPassaHst.h"

#include "core/DateText.h"

#include <QLocale>

namespace {

struct Definicao {
    const char* chave;
    const char* titulo;
    Qt::Alignment alinhamento;
};

// Indexed by Coluna, so the rows must stay in the enum's order and their count must equal
// NumColunas.
const Definicao colunasPassagem[] = {
    {"Linha", "Linha", Qt::AlignRight | Qt::AlignVCenter},
    {"Auricular", "Auricular", Qt::AlignLeft | Qt::AlignVCenter},
    {"DtNascimento", "Dt.Nascimento", Qt::AlignCenter},
    {"Sexo", "Sexo", Qt::AlignCenter},
    {"AuricularMae", "Auricular Mãe", Qt::AlignLeft | Qt::AlignVCenter},
    {"DtSaida", "Dt.Saída", Qt::AlignCenter},
    {"DtMorte", "Dt.Morte", Qt::AlignCenter},
    {"Matadouro", "Matadouro", Qt::AlignLeft | Qt::AlignVCenter},
    {"Exploracao", "Exploração", Qt::AlignLeft | Qt::AlignVCenter},
    {"DocSaida", "Doc.Saída", Qt::AlignLeft | Qt::AlignVCenter},
};

QString curta(const QDate& d)
{
    return DateText::shortDate(d);
}

}  // namespace

clsListaPassaHst::clsListaPassaHst(std::vector<PassagemHistorico::LinhaLivro> linhas, QObject* parent)
    : QAbstractTableModel(parent), linhas_(std::move(linhas))
{
}

QString clsListaPassaHst::chave(int coluna)
{
    // Out-of-range columns give an empty key instead of reading past the table.
    return coluna >= 0 && coluna < NumColunas ? QString::fromLatin1(colunasPassagem[coluna].chave) : QString();
}

QString clsListaPassaHst::GetData(int field, int record) const
{
    // Out-of-range records give empty text.
    if (record < 0 || record >= NumRegistos())
        return {};
    const PassagemHistorico::LinhaLivro& l = linha(record);
    switch (field) {
    case Linha:
        return QString::number(l.Linha);
    case Auricular:
        return l.Auricular;
    case DtNascimento:
        return curta(l.DtNascimento);
    case Sexo:
        // Anything but F or f, an empty value included, shows as male.
        return l.Sexo.toUpper() == QLatin1String("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho");
    case AuricularMae:
        return l.AuricularMae;
    case DtSaida:
        // Animals that died on the holding (MortoExploracao 1) show no exit date.
        return l.MortoExploracao == 1 ? QString() : curta(l.SaiDataSaida);
    case DtMorte:
        // Animals marked missing (Desaparecido 1) show no death date.
        return l.Desaparecido == 1 ? QString() : curta(l.MorteData);
    case Matadouro:
        return l.SaiMatadouro;
    case Exploracao:
        return l.SaiExploracao;
    case DocSaida:
        // Joins the document number and its form type; for example, 4512 with type 3 gives "4512
        // (Mod.3)". The suffix appears even when the number is empty.
        return l.SaiDocumento + " (Mod." + QString::number(l.SaiDocumentoTipo) + ")";
    default:
        return {};
    }
}

int clsListaPassaHst::rowCount(const QModelIndex& parent) const
{
    // The table is flat: children of any valid index have no rows.
    return parent.isValid() ? 0 : NumRegistos();
}

int clsListaPassaHst::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant clsListaPassaHst::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return GetData(index.column(), index.row());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(colunasPassagem[index.column()].alinhamento);
    return {};
}

QVariant clsListaPassaHst::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headings and out-of-range sections fall back to the default headings.
    if (orientation != Qt::Horizontal || section < 0 || section >= NumColunas)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(colunasPassagem[section].titulo);
    case Qt::UserRole:
        return chave(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

Qt::ItemFlags clsListaPassaHst::flags(const QModelIndex& index) const
{
    // Cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
