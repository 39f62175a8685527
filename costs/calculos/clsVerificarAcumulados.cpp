/*
 * Rebuilds one of two per-animal running totals from its daily table. Each public entry passes a
 * static Acumulador naming the tables and columns to executar. executar reads the daily groups,
 * either all of them through AgruparDiarios or only the one named by the public fields through an
 * engine GROUP BY. It then upserts each group into the total table and reports progress through
 * Percentagem. A database error is caught and stored in falha_; no window is shown.
 */
#include "costs/calculos/clsVerificarAcumulados.h"

#include "costs/calculos/GruposDiarios.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QStringList>

#include <vector>

// What differs between the two totals: their tables, the group's key and
// the three values summed.
struct clsVerificarAcumulados::Acumulador {
    // Window title of the error message.
    QString titulo;
    // Table of daily rows that is read.
    QString diario;
    // Table of totals that is written.
    QString total;
    QStringList chave;      // in the daily table's grouping order
    QString colunaParque;   // empty when the group has no pen
    // Daily date column; its Max becomes the total's DtCalculo.
    QString dataDiaria;
    QStringList somasDiarias;
    QStringList colunasTotal;  // the date, then the two sums
};


// The group's key always reads owner, holding, pen (or 0), ear tag.
QString clsVerificarAcumulados::colunasLidas(const Acumulador& a)
{
    // The literal 0 keeps the key at four columns for both totals, so the group values always
    // start at column 4. For Auto this reads "Proprietario, Exploracao, 0, Auricular".
    return QStringLiteral("Proprietario, Exploracao, %1, Auricular")
        .arg(a.colunaParque.isEmpty() ? QStringLiteral("0") : a.colunaParque);
}

// Every group, read in the order of the table's index led by the day.
std::vector<GrupoDiario> clsVerificarAcumulados::todosOsGrupos(db::Connection& ligacao, const Acumulador& a)
{
    // Auto orders by "Proprietario, Exploracao, DtCalculo, Auricular"; Lanc orders by
    // "Proprietario, Exploracao, Parque, DtLancamento, Auricular".
    QStringList ordem = {QStringLiteral("Proprietario"), QStringLiteral("Exploracao")};
    if (!a.colunaParque.isEmpty())
        ordem << a.colunaParque;
    ordem << a.dataDiaria << QStringLiteral("Auricular");
    return AgruparDiarios(ligacao, QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 ORDER BY %6")
                                       .arg(colunasLidas(a), a.dataDiaria, a.somasDiarias[0], a.somasDiarias[1],
                                            a.diario, ordem.join(QStringLiteral(", "))));
}

// The one group of the animal set on this object, grouped by the engine.
std::vector<GrupoDiario> clsVerificarAcumulados::umGrupo(db::Connection& ligacao, const Acumulador& a) const
{
    QStringList condicoes;
    QVariantList filtro;
    // filtro is built in chave's order, so each "?" gets its own column's value. Any column other
    // than the three named takes Auricular. Auto's key has no Parque, so the Parque field is
    // ignored there.
    for (const QString& coluna : a.chave) {
        condicoes << coluna + QStringLiteral(" = ?");
        if (coluna == QStringLiteral("Proprietario"))
            filtro << Proprietario;
        else if (coluna == QStringLiteral("Exploracao"))
            filtro << Exploracao;
        else if (coluna == QStringLiteral("Parque"))
            filtro << Parque;
        else
            filtro << Auricular;
    }
    // For Auto this gives "SELECT Proprietario, Exploracao, 0, Auricular, Max(DtCalculo),
    // Sum(Peso), Sum(CustoAdmin) FROM AnimaisCalculosAutomaticos WHERE Proprietario = ? AND
    // Exploracao = ? AND Auricular = ? GROUP BY ...". It yields at most one row, and none when the
    // animal has no daily rows.
    db::Statement ler(ligacao, QStringLiteral("SELECT %1, Max(%2), Sum(%3), Sum(%4) FROM %5 WHERE %6 GROUP BY %7")
                                   .arg(colunasLidas(a), a.dataDiaria, a.somasDiarias[0], a.somasDiarias[1],
                                        a.diario, condicoes.join(QStringLiteral(" AND ")),
                                        a.chave.join(QStringLiteral(", "))));
    ler.bindAll(filtro);
    std::vector<GrupoDiario> grupos;
    while (ler.step())
        grupos.push_back({ler.value(0).toInt(), ler.value(1).toString(), ler.value(2).toInt(),
                          ler.value(3).toString(), {ler.value(4), ler.value(5), ler.value(6)}});
    return grupos;
}

bool clsVerificarAcumulados::ExecutarAuto(bool todos)
{
    // Built once, on the first call. colunasTotal pairs with the selected values in order:
    // DtCalculo takes the Max date, PesoEstimado takes Sum(Peso), and CustoAdmin takes
    // Sum(CustoAdmin).
    static const Acumulador auto_{QStringLiteral("Cálculo de Acumulados (Auto)"),
                                  QStringLiteral("AnimaisCalculosAutomaticos"),
                                  QStringLiteral("AnimaisAcumAuto"),
                                  {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                   QStringLiteral("Auricular")},
                                  QString(),
                                  QStringLiteral("DtCalculo"),
                                  {QStringLiteral("Peso"), QStringLiteral("CustoAdmin")},
                                  {QStringLiteral("DtCalculo"), QStringLiteral("PesoEstimado"),
                                   QStringLiteral("CustoAdmin")}};
    return executar(auto_, todos);
}

bool clsVerificarAcumulados::ExecutarLanc(bool todos)
{
    // Pen-level total: Parque joins the key and the conflict target. CustoExtras and
    // CustoAlimentacao take their own sums.
    static const Acumulador lanc{QStringLiteral("Cálculo de Acumulados (Lanc.)"),
                                 QStringLiteral("AnimaisLancamentosDiarios"),
                                 QStringLiteral("AnimaisAcumLanc"),
                                 {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                  QStringLiteral("Parque"), QStringLiteral("Auricular")},
                                 QStringLiteral("Parque"),
                                 QStringLiteral("DtLancamento"),
                                 {QStringLiteral("CustoExtras"), QStringLiteral("CustoAlimentacao")},
                                 {QStringLiteral("DtCalculo"), QStringLiteral("CustoExtras"),
                                  QStringLiteral("CustoAlimentacao")}};
    return executar(lanc, todos);
}

bool clsVerificarAcumulados::executar(const Acumulador& a, bool todos)
{
    // Cleared so that an earlier call's error is not reported after this one.
    falha_.reset();
    try {
        db::Connection& ligacao = Arranque::DBase().connection();
        const bool comParque = !a.colunaParque.isEmpty();

        const std::vector<GrupoDiario> grupos = todos ? todosOsGrupos(ligacao, a) : umGrupo(ligacao, a);

        // These are both the inserted key columns and the ON CONFLICT target. Their order, ear tag
        // first, must match the values bound below.
        QStringList colunas = {QStringLiteral("Auricular"), QStringLiteral("Proprietario"), QStringLiteral("Exploracao")};
        if (comParque)
            colunas << a.colunaParque;
        QStringList iguais;
        QStringList diferentes;
        // For Auto this builds "DtCalculo = excluded.DtCalculo, ..." and the condition "DtCalculo
        // IS NOT excluded.DtCalculo OR ...". IS NOT treats two NULLs as equal and a NULL against a
        // value as different.
        for (const QString& c : a.colunasTotal) {
            iguais << c + QStringLiteral(" = excluded.") + c;
            diferentes << c + QStringLiteral(" IS NOT excluded.") + c;
        }
        // A total that already holds the fresh values is not written again.
        db::Statement escrever(
            ligacao, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5 WHERE %6")
                         .arg(a.total, (colunas + a.colunasTotal).join(QStringLiteral(", ")),
                              QStringList(colunas.size() + a.colunasTotal.size(), QStringLiteral("?"))
                                  .join(QStringLiteral(", ")),
                              colunas.join(QStringLiteral(", ")), iguais.join(QStringLiteral(", ")),
                              diferentes.join(QStringLiteral(" OR "))));
        // With no groups the loop never runs, so the division by total cannot be by zero.
        const double total = static_cast<double>(grupos.size());
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            const GrupoDiario& g = grupos[i];
            QVariantList valores = {g.auricular, g.proprietario, g.exploracao};
            if (comParque)
                valores << g.parque;
            escrever.reset();
            // Binds the key columns, then the date and the two sums in colunasTotal order.
            escrever.bindAll(valores + g.valores);
            escrever.execute();
            // i + 1 makes the last group report exactly 100; four groups report 25, 50, 75 and
            // 100.
            if (Percentagem)
                Percentagem(static_cast<double>(i + 1) * 100.0 / total, g.proprietario, g.exploracao, g.parque,
                            g.auricular);
        }
        // Also true when there were no groups and nothing was written.
        return true;
    } catch (const db::Error& erro) {
        // The title is the Acumulador's, so the message tells which total failed.
        falha_ = msg::Message{QStringLiteral("Ocorreu o Erro: ") + QString::number(erro.number()) + QStringLiteral("\r\n")
                                  + erro.description(),
                              a.titulo, msg::OKOnly | msg::Exclamation};
        return false;
    }
}
