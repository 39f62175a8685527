/*
 * Works out the weight and cost figures of the card's current values and fills its weighings grid.
 * CalcularValoresActuais reads four fields of the current record. It then adds two pairs of
 * totals, from the automatic-calculation table and the daily-entry table, for the tag at the owner
 * and holding shown. Textos formats those numbers and the struct's derived totals for display.
 * CarregarPesagens lists the tag's weighings by date, then derives each row's real growth from the
 * row before it.
 */
#include "masters/animals/card/ValoresActuais.h"

#include "core/FormatoNumero.h"
#include "core/Mod_DataGeral.h"
#include "core/Numeros.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <cmath>

namespace FichaAnimal {

namespace {

// Three decimals for weights and growth, two for money.
const QString formato3 = QStringLiteral("0.000");
const QString formato2 = QStringLiteral("0.00");

// A field of the current record as a number: a text counts as the number
// it starts with; null, or a record that cannot be read, as 0.
double valorDoRegisto(const db::Recordset& DN, const QString& campo)
{
    if (!Mod_DataGeral::TemRegistoActual(DN))
        return 0;
    try {
        const QVariant valor = DN.value(campo);
        if (valor.isNull())
            return 0;
        if (valor.metaType().id() == QMetaType::QString)
            return Numeros::LerNumero(valor.toString());
        return valor.toDouble();
    } catch (const db::Error&) {
        return 0;
    }
}

// Two sums of one table's rows of the tag at the owner and holding.
std::pair<double, double> somar(const db::Database& DBase, const QString& tabela, const QString& campo1,
                                const QString& campo2, qint32 proprietario, const QString& exploracao,
                                const QString& tag)
{
    // SQLite's total() gives 0.0 rather than NULL when no rows match, so a tag with no rows yields
    // {0, 0}. The aggregate always returns one row, so one step suffices. The column names are
    // spliced into the SQL, and the callers pass fixed names.
    db::Statement soma(DBase.connection(), "SELECT total(" + campo1 + "), total(" + campo2 + ") FROM "
                                               + DBase.qualify(tabela)
                                               + " WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ?");
    soma.bindAll({proprietario, exploracao, tag});
    soma.step();
    return {soma.value(0).toDouble(), soma.value(1).toDouble()};
}

// Weights and growths show nothing for zero.
QVariant numeroOuVazio(double valor)
{
    // Only an exact zero is blanked.
    return valor == 0 ? QVariant() : QVariant(valor);
}

QVariant numeroOuVazio(const QVariant& valor)
{
    return valor.isNull() ? QVariant() : numeroOuVazio(valor.toDouble());
}

// The weight as the grid shows it, three decimals.
double pesoMostrado(const GrelhaFicha& g, int row, int col)
{
    // Rounded to the three decimals shown, for example 250.1234 becomes 250.123, so growth is
    // computed from the visible weights.
    return std::round(g.Valor(row, col).toDouble() * 1000.0) / 1000.0;
}

}  // namespace

// Each figure is formatted with its pattern; PesoTotal, CustoOperTotal and ValorTotal come from
// the struct's own methods.
QMap<QString, QString> ValoresActuais::Textos() const
{
    using FormatoNumero::Formatar;
    return {{"PesoOrigem", Formatar(PesoOrigem, formato3)},
            {"PesoEntrada", Formatar(PesoEntrada, formato3)},
            {"PrecoCompra", Formatar(PrecoCompra, formato2)},
            {"GanhoDiario", Formatar(GanhoDiario, formato3)},
            {"PesoGanho", Formatar(SomaPeso, formato3)},
            {"PesoTotal", Formatar(PesoTotal(), formato3)},
            {"CustoOperAcum", Formatar(SomaAdmin, formato2)},
            {"CustoOperTotal", Formatar(CustoOperTotal(), formato2)},
            {"CustoAlimAcum", Formatar(SomaAlimentacao, formato2)},
            {"CustoExtrasAcum", Formatar(SomaExtras, formato2)},
            {"ValorTotal", Formatar(ValorTotal(), formato2)}};
}

ValoresActuais CalcularValoresActuais(const db::Database& DBase, const db::Recordset& DN,
                                      const QString& propNumero, const QString& expMarca, const QString& tag)
{
    // The owner number text is read and rounded to a whole number, for example "12" gives 12;
    // unreadable text gives 0. The holding mark is trimmed because the SQL compares it exactly.
    const qint32 proprietario = Numeros::ArredondarLong(Numeros::LerNumero(propNumero)).value_or(0);
    const QString exploracao = expMarca.trimmed();
    ValoresActuais v;
    v.PesoOrigem = valorDoRegisto(DN, "PesoOrigem");
    v.PesoEntrada = valorDoRegisto(DN, "PesoEntrada");
    v.PrecoCompra = valorDoRegisto(DN, "PrecoCompra");
    v.GanhoDiario = valorDoRegisto(DN, "GanhoDiario");
    std::tie(v.SomaPeso, v.SomaAdmin) =
        somar(DBase, "AnimaisCalculosAutomaticos", "Peso", "CustoAdmin", proprietario, exploracao, tag);
    std::tie(v.SomaAlimentacao, v.SomaExtras) = somar(DBase, "AnimaisLancamentosDiarios", "CustoAlimentacao",
                                                      "CustoExtras", proprietario, exploracao, tag);
    return v;
}

void FormatarGrelhaPesagens(GrelhaFicha& gPesagens)
{
    gPesagens.setRedraw(false);
    gPesagens.Preparar({{"Detentor", "Detentor"},
                        {"Nome Detentor", "NomeDetentor"},
                        {"Exploração", "Exploracao"},
                        {"Dt.Pesagem", "DtPesagem"},
                        {"Peso", "Peso"},
                        {"Cresc.Prev.", "CrescPrevisto"},
                        {"Cresc.Real", "CrescEfectivo"}});
    const int data = gPesagens.ColIndex("DtPesagem");
    gPesagens.setColDataType(data, grid::TipoData);
    gPesagens.setColAlignment(data, grid::AlinhaCentro);
    for (const char* chave : {"Peso", "CrescPrevisto", "CrescEfectivo"})
        gPesagens.setColFormat(gPesagens.ColIndex(chave), formato3);
    // All seven columns fit their captions; Peso is then widened to hold "10000.000" plus a
    // margin.
    gPesagens.AutoSize(0, 6);
    gPesagens.setColWidth(gPesagens.ColIndex("Peso"), gPesagens.LarguraTexto("10000.000") + 100);
    gPesagens.setRedraw(true);
}

void CarregarPesagens(GrelhaFicha& gPesagens, const db::Database& DBase, const QString& tag)
{
    FormatarGrelhaPesagens(gPesagens);
    gPesagens.setRedraw(false);
    db::Statement pesagens(DBase.connection(),
                           "SELECT p.Detentor, o.Nome, p.Exploracao, p.DtPesagem, p.Peso, p.Crescimento FROM "
                               + DBase.qualify("AnimaisPesagens") + " p LEFT JOIN " + DBase.qualify("Proprietarios")
                               + " o ON p.Detentor = o.Numero WHERE p.Auricular = ? ORDER BY p.DtPesagem");
    pesagens.bind(1, tag);
    const int cDetentor = gPesagens.ColIndex("Detentor");
    const int cNome = gPesagens.ColIndex("NomeDetentor");
    const int cExploracao = gPesagens.ColIndex("Exploracao");
    const int cData = gPesagens.ColIndex("DtPesagem");
    const int cPeso = gPesagens.ColIndex("Peso");
    const int cPrevisto = gPesagens.ColIndex("CrescPrevisto");
    const int cReal = gPesagens.ColIndex("CrescEfectivo");
    while (pesagens.step()) {
        const int r = gPesagens.NovaLinha();
        gPesagens.setTextMatrix(r, cDetentor, pesagens.isNull(0) ? QString() : pesagens.value(0).toString());
        gPesagens.setTextMatrix(r, cNome, pesagens.value(1).toString());
        gPesagens.setTextMatrix(r, cExploracao, pesagens.value(2).toString());
        gPesagens.setTextMatrix(r, cData, GrelhaFicha::DataGuardada(pesagens.value(3)));
        // A null or zero weight leaves the cell blank, and so does a null or zero predicted
        // growth.
        gPesagens.setTextMatrix(r, cPeso, numeroOuVazio(pesagens.value(4)));
        gPesagens.setTextMatrix(r, cPrevisto, numeroOuVazio(pesagens.value(5)));
    }
    // Starts at row 2 because row 1, the first weighing, has no earlier one, so its real-growth
    // cell stays empty.
    for (int r = 2; r < gPesagens.Rows(); ++r) {
        const QDate antes = gPesagens.Valor(r - 1, cData).toDate();
        const QDate agora = gPesagens.Valor(r, cData).toDate();
        // For example, 250.000 and then 280.000 thirty days later give (280 − 250) / 30 = 1.000 a
        // day. An unreadable date on either row leaves 0, which shows blank.
        double crescimento = 0;
        // Two weighings on one day have no growth between them.
        if (antes.isValid() && agora.isValid() && antes != agora)
            crescimento = (pesoMostrado(gPesagens, r, cPeso) - pesoMostrado(gPesagens, r - 1, cPeso))
                          / static_cast<double>(antes.daysTo(agora));
        // A growth of exactly zero also shows blank.
        gPesagens.setTextMatrix(r, cReal, numeroOuVazio(crescimento));
    }
    gPesagens.setRedraw(true);
}

}  // namespace FichaAnimal
