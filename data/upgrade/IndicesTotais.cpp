/*
 * Brings the four totals indexes to their expected column lists while reporting a percentage.
 * Missing indexes are created, and those whose columns differ are dropped and built again.
 * indicesTotais lists the targets and estado classifies each one. obras keeps those not Certo,
 * each with a step estimate from its row count. substituir builds them in order through Avanco,
 * which turns the engine's progress callbacks into a share of the summed estimates. The overload
 * without a callback passes an empty Progress, which Avanco checks before telling anything.
 */
#include "data/upgrade/IndicesTotais.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Definitions.h"
#include "platform/db/ProgressHandler.h"
#include "platform/db/Schema.h"

#include <QList>
#include <QPair>

#include <algorithm>

namespace mod_VerEstruturas {

namespace {

using Indice = QPair<QString, db::Index>;

QList<Indice> indicesTotais()
{
    return {{"AnimaisCalculosAutomaticos",
             schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Auricular", "DtCalculo", "Peso"})},
            {"AnimaisCalculosAutomaticos",
             schema::plainIndex("iTotaisDia", {"Proprietario", "Exploracao", "DtCalculo", "Auricular", "Peso",
                                               "CustoAdmin"})},
            {"AnimaisLancamentosDiarios",
             schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Parque", "Auricular", "DtLancamento"})},
            {"AnimaisLancamentosDiarios",
             schema::plainIndex("iTotaisDia", {"Proprietario", "Exploracao", "Parque", "DtLancamento", "Auricular",
                                               "CustoExtras", "CustoAlimentacao"})}};
}

enum class Estado { Certo, Falta, Antigo };

// A missing table counts as Certo, so no work is planned for it. Columns are compared as
// comma-joined names with case ignored, so order matters: the same fields in another order count
// as Antigo.
Estado estado(const db::Database& DBase, const Indice& i)
{
    if (!db::tableExists(DBase, i.first))
        return Estado::Certo;
    const db::TableDef tabela = db::tableDef(DBase, i.first);
    const db::Index* existente = tabela.index(i.second.name);
    if (!existente)
        return Estado::Falta;
    const bool iguais = existente->fieldNames().join(u',').compare(i.second.fieldNames().join(u','),
                                                                    Qt::CaseInsensitive) == 0;
    return iguais ? Estado::Certo : Estado::Antigo;
}

struct Obra {
    Indice indice;
    Estado estado;
    qint64 passos;  // the engine's steps that building it takes, foreseen
};

// Measured: one pass over the table and one over the sorted keys, the
// index's fields plus eight steps per row.
qint64 passosPrevistos(const db::Database& DBase, const Indice& i)
{
    // The count is a scan of its own, done for each index to build before any building starts.
    // Example: 10,000 rows and the five fields of `iTotais` give 10,000 × 13 = 130,000 steps.
    const qint64 linhas =
        DBase.connection().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(DBase.qualify(i.first))).toLongLong();
    return linhas * (i.second.fieldNames().size() + 8);
}

QList<Obra> obras(const db::Database& DBase)
{
    QList<Obra> lista;
    for (const Indice& indice : indicesTotais()) {
        const Estado e = estado(DBase, indice);
        if (e != Estado::Certo)
            lista.append({indice, e, passosPrevistos(DBase, indice)});
    }
    return lista;
}

// A look at the share done every so many of the engine's steps: a few
// thousand looks a second, the share told a hundred times in all.
constexpr int kPassosPorOlhar = 1000;

// The share of the foreseen steps done, told when it changes; 100 only when
// the last index is built (the foresight may fall short).
class Avanco {
public:
    // total_ is at least 1, so the division below cannot be by zero when every table is empty. The
    // constructor tells 0 at once.
    Avanco(const upgrade::Progress& progress, qint64 total) : progress_(progress), total_(std::max<qint64>(total, 1))
    {
        dizer(0);
    }

    template <typename Construir>
    void construir(const db::Database& DBase, qint64 previstos, Construir construir)
    {
        qint64 contados = 0;
        {
            // The handler lives only in this inner scope, so its callback stops before feitos_
            // advances. contados is clamped to the estimate so that an overrun cannot reach into
            // the next index's share, and the result is held at 99 until fim. Example: total
            // 200,000, feitos_ 130,000, and contados 40,000 of a 70,000 estimate give (130,000 +
            // 40,000) × 100 / 200,000 = 85.
            db::ProgressHandler olhar(DBase.connection(), kPassosPorOlhar, [&] {
                contados += kPassosPorOlhar;
                dizer(std::min<qint64>(99, (feitos_ + std::min(contados, previstos)) * 100 / total_));
            });
            construir();
        }
        feitos_ += previstos;
    }

    void fim() { dizer(100); }

private:
    void dizer(int percent)
    {
        // dito_ starts at -1, so the first 0 is always told; after that, repeats are dropped, and
        // an empty callback hears nothing.
        if (percent == dito_ || !progress_)
            return;
        dito_ = percent;
        progress_(QStringLiteral("A actualizar os índices dos totais..."), percent);
    }

    const upgrade::Progress& progress_;
    qint64 total_;
    qint64 feitos_ = 0;
    int dito_ = -1;
};

void substituir(const db::Database& DBase, const upgrade::Progress& progress)
{
    const QList<Obra> lista = obras(DBase);
    qint64 total = 0;
    for (const Obra& obra : lista)
        total += obra.passos;
    Avanco avanco(progress, total);
    for (const Obra& obra : lista) {
        avanco.construir(DBase, obra.passos, [&] {
            // An index of the older form is dropped first so that the new one can be created under
            // the same name.
            if (obra.estado == Estado::Antigo)
                db::dropIndex(DBase, obra.indice.first, obra.indice.second.name);
            db::createIndex(DBase, obra.indice.first, obra.indice.second);
        });
    }
    avanco.fim();
}

}  // namespace

bool AdicionarIndicesTotais(const db::Database& DBase)
{
    return AdicionarIndicesTotais(DBase, upgrade::Progress());
}

bool AdicionarIndicesTotais(const db::Database& DBase, const upgrade::Progress& progress)
{
    const auto todos = indicesTotais();
    return upgrade::applyWhenNeeded(
        DBase,
        [&] {
            return std::any_of(todos.begin(), todos.end(),
                               [&DBase](const auto& i) { return estado(DBase, i) != Estado::Certo; });
        },
        [&] { substituir(DBase, progress); });
}

}  // namespace mod_VerEstruturas
