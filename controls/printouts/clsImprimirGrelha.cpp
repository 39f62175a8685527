/*
 * Prints a recordset's records in the columns of a grid as a paged listing, with each value
 * formatted and placed according to its field's type. Executar checks its conditions in order and
 * stops silently or with a beep at the first that fails: no listing already running, a recordset,
 * a printer, at least one record, and ConfirmaEmissao passing. It then runs imprimir inside a
 * listing execution. imprimir builds the page, scales the column widths and prints one line per
 * record of a clone. cabecalhos and linha index colunas_ by the page's column number, so colunas_
 * must line up with the widths handed to EscalaColunas.
 */
#include "controls/printouts/clsImprimirGrelha.h"

#include "core/DateText.h"
#include "ui/Mod_Geral_Impressao.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PaginaListagem.h"
#include "controls/printouts/TextoListagem.h"
#include "platform/msg/MsgBox.h"
#include "data/lookups/Relogio.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

using printouts::PaginaListagem;

namespace {

// How a value sits in its column; formatar picks it from the field's type and linha applies it.
enum class Colocacao { Centro, Esquerda, Direita };

struct Valor {
    QString texto;
    Colocacao colocacao;
};

// Integers as they are, doubles in general format with the system's
// decimal separator; a Null number prints nothing, as the grid shows it.
QString numero(const QVariant& valor, db::FieldType tipo)
{
    if (valor.isNull())
        return QString();
    // Only Integer and Long reach this line besides Double, and they are read as 64-bit integers.
    // A Double drops the group separator, so 12345.5 prints as 12345,5 under a comma-decimal
    // locale.
    if (tipo != db::FieldType::Double)
        return QString::number(valor.toLongLong());
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
}

Valor formatar(const db::Recordset& registo, const QString& campo)
{
    // A column whose field the recordset lacks prints empty instead of failing.
    if (!registo.hasField(campo))
        return {QString(), Colocacao::Esquerda};
    const db::FieldType tipo = registo.fieldType(campo);
    switch (tipo) {
    case db::FieldType::Date: {
        // Only the date part is printed; any time of day is dropped.
        const QDateTime data = registo.dateValue(campo);
        return {DateText::shortDate(data.date()), Colocacao::Centro};
    }
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Double:
        return {numero(registo.value(campo), tipo), Colocacao::Direita};
    default: {
        const QVariant valor = registo.value(campo);
        return {valor.isNull() ? QString() : valor.toString(), Colocacao::Esquerda};
    }
    }
}

}  // namespace

// Gives one entry per model column, hidden ones included, so positions match the page's column
// numbers. A view without a model gives an empty list. Widths are the header's section sizes.
std::vector<ColunaGrelha> ColunasDaVista(const QTableView& vista)
{
    std::vector<ColunaGrelha> colunas;
    const QAbstractItemModel* modelo = vista.model();
    for (int c = 0; modelo && c < modelo->columnCount(); ++c)
        colunas.push_back({modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                           modelo->headerData(c, Qt::Horizontal, Qt::UserRole).toString(),
                           double(vista.horizontalHeader()->sectionSize(c)), !vista.isColumnHidden(c)});
    return colunas;
}

clsImprimirGrelha::clsImprimirGrelha(prn::Printer& impressora, QObject* parent)
    : QObject(parent), impressora_(impressora)
{
}

void clsImprimirGrelha::Executar()
{
    if (printouts::ListagemEmCurso() || !recordset_)
        return;
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    // The beep comes before any confirmation is asked, so an empty recordset never reaches the
    // printer.
    if (recordset_->recordCount() == 0) {
        msg::Beep();
        return;
    }
    if (!printouts::ConfirmaEmissao())
        return;
    printouts::ExecucaoListagem execucao(impressora_, true);
    execucao.Imprimir([this] { imprimir(); });
}

void clsImprimirGrelha::imprimir()
{
    double topo = 0, esquerda = 0;
    printouts::MargensListagem(topo, esquerda);
    PaginaListagem pagina(impressora_,
                          printouts::DadosDaEmpresa(titulo_, obs1_, ordenacao_, data_.isValid() ? data_ : Relogio::Hoje()),
                          printouts::FonteTabela{QStringLiteral("Arial"), 7.5}, esquerda, topo,
                          [this](PaginaListagem& p) { cabecalhos(p); });
    impressora_.setDocumentTitle(titulo_);
    impressora_.setDrawWidth(2);
    std::vector<double> larguras;
    std::vector<bool> ocultas;
    // Hidden columns still get a width entry, so both vectors keep the same positions as colunas_.
    for (const ColunaGrelha& coluna : colunas_) {
        larguras.push_back(coluna.Width);
        ocultas.push_back(!coluna.Visible);
    }
    pagina.EscalaColunas(larguras, ocultas);
    pagina.AbrirPagina();

    // The clone is rewound, so printing always starts at the first record whatever record the
    // original is on.
    db::Recordset copia = recordset_->clone();
    copia.moveFirst();
    while (!copia.eof()) {
        linha(pagina, copia);
        impressora_.Print();
        // Lets the application handle pending events between lines of a long listing.
        QCoreApplication::processEvents();
        // The page break is checked after each whole line, so a break falls only between records.
        pagina.QuebrarPagina();
        emit Percentagem(copia.percentPosition());
        copia.moveNext();
    }
    pagina.Terminar(copia.recordCount());
    // Sent after the loop because the last record's position may report less than 100.
    emit Percentagem(100);
    impressora_.EndDoc();
}

// Headings always centred, cut to fit their column.
void clsImprimirGrelha::cabecalhos(PaginaListagem& pagina) const
{
    for (int c = 0; c < pagina.Colunas(); ++c) {
        if (!pagina.ColunaVisivel(c))
            continue;
        const double x1 = pagina.X1(c), x2 = pagina.X2(c);
        // Each heading is cut to its column's width less 2 mm before it is centred.
        const QString titulo = printouts::Encurtar(colunas_[std::size_t(c)].Caption, x2 - x1 - 2, impressora_,
                                                   printouts::Paragem::QuandoVazio);
        impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo, x1, x2, impressora_));
        impressora_.Print(titulo, false);
    }
}

// Dates centred and numbers ending at x2 - 1, both whole; anything else
// from x1 + 1, cut to the column less 2 mm.
void clsImprimirGrelha::linha(PaginaListagem& pagina, const db::Recordset& registo) const
{
    for (int c = 0; c < pagina.Colunas(); ++c) {
        if (!pagina.ColunaVisivel(c))
            continue;
        const double x1 = pagina.X1(c), x2 = pagina.X2(c);
        // colunas_ must have an entry for every column the page reports, or this index runs past
        // its end.
        Valor valor = formatar(registo, colunas_[std::size_t(c)].DataField);
        switch (valor.colocacao) {
        case Colocacao::Centro:
            impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(valor.texto, x1, x2, impressora_));
            break;
        case Colocacao::Direita:
            // Numbers end 1 mm short of the column's right edge and are never shortened.
            impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(valor.texto, x2 - 1, impressora_));
            break;
        case Colocacao::Esquerda:
            // Only left-placed text is shortened, to the column's width less 2 mm.
            valor.texto = printouts::Encurtar(valor.texto, x2 - x1 - 2, impressora_, printouts::Paragem::QuandoVazio);
            impressora_.setCurrentX(x1 + 1);
            break;
        }
        impressora_.Print(valor.texto, false);
    }
}
