/*
 * Posts one day's feed for a list of pens. For each pen marked Calcular, Lancamento removes that
 * pen-day's earlier shares, then splits the feed value and the extras equally among the animals
 * now present with a valid situation. It writes one share row per animal and the pen's daily
 * summary. Afterwards, in the same transaction, all running totals are rebuilt, totals of animals
 * dropped from a pen are zeroed, and prices are saved if asked for. GravarComPergunta wraps this
 * with the price question and the error message.
 */
#include "costs/feed/GravacaoRacaoDiaria.h"

#include "core/ProgramState.h"
#include "costs/calculos/clsVerificarAcumulados.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace RacaoDiaria {

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

// Reuses the prepared query: reset, bind the key, and collect the first column of every row.
QStringList auriculares(db::Statement& consulta, const QVariantList& chave)
{
    consulta.reset();
    consulta.bindAll(chave);
    QStringList r;
    while (consulta.step())
        r << consulta.value(0).toString();
    return r;
}

// The statements of one posting, prepared once.
class Lancamento {
public:
    // Every statement is prepared once here and reused for each pen, all for the same day dia_.
    explicit Lancamento(const QDate& dia)
        : dia_(dia),
          presentes_(ligacao(), QStringLiteral("SELECT Animais.Auricular FROM Animais LEFT JOIN TbSituacoes "
                                               "ON Animais.Situacao = TbSituacoes.Codigo "
                                               "WHERE TbSituacoes.Valido = 1 AND Animais.Proprietario = ? "
                                               "AND Animais.Exploracao = ? AND Animais.Parque = ? "
                                               "ORDER BY Animais.Auricular")),
          anteriores_(ligacao(), QStringLiteral("SELECT Auricular FROM AnimaisLancamentosDiarios "
                                                "WHERE Proprietario = ? AND Exploracao = ? AND Parque = ? "
                                                "AND DtLancamento = ?")),
          apagar_(ligacao(), QStringLiteral("DELETE FROM AnimaisLancamentosDiarios WHERE Proprietario = ? "
                                            "AND Exploracao = ? AND Parque = ? AND DtLancamento = ?")),
          quota_(ligacao(), QStringLiteral("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, "
                                           "Parque, DtLancamento, Auricular, CustoExtras, CustoAlimentacao, "
                                           "PrecoTotal) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")),
          diario_(ligacao(), QStringLiteral("INSERT OR REPLACE INTO DiarioParque (Proprietario, Exploracao, "
                                            "Parque, Dia, PesoRacao, PrecoRacao, ValorRacao, ValorExtras) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
    {
    }

    // Returns the shares written; an animal charged by an earlier posting
    // of this pen-day and gone since is left in semAnimal.
    int gravar(const LinhaParque& l, const Avanco& avanco)
    {
        const double preco = l.Preco;
        const double peso = l.Peso;
        // The pen's feed value is weight times price, rounded with ArredondarCentimos before being
        // split.
        const double valorRacao = Mod_Data::ArredondarCentimos(preco * peso);
        const double valorExtras = l.ValorExtra;
        const QVariantList chaveDia{l.Proprietario, l.Exploracao, l.Parque, dia_};

        // The earlier posting's shares go first: each animal present now is
        // charged once, one gone is charged no more.
        const QStringList antes = auriculares(anteriores_, chaveDia);
        apagar_.reset();
        apagar_.bindAll(chaveDia);
        apagar_.execute();

        // The WHERE on Valido = 1 also drops animals whose situation has no matching TbSituacoes
        // row, despite the LEFT JOIN.
        const QStringList agora = auriculares(presentes_, {l.Proprietario, l.Exploracao, l.Parque});
        for (const QString& a : antes)
            if (!agora.contains(a))
                semAnimal.push_back({l.Proprietario, l.Exploracao, l.Parque, a});
        // A pen with no animals gets no share rows, but its daily summary is still written below.
        if (!agora.isEmpty()) {
            const double n = static_cast<double>(agora.size());
            // Each share is rounded on its own, so the shares together can differ slightly from
            // the pen's totals.
            const double extras = Mod_Data::ArredondarCentimos(valorExtras / n);
            const double alimentacao = Mod_Data::ArredondarCentimos(valorRacao / n);
            for (qsizetype i = 0; i < agora.size(); ++i) {
                quota_.reset();
                quota_.bindAll(
                    {l.Proprietario, l.Exploracao, l.Parque, dia_, agora[i], extras, alimentacao, alimentacao + extras});
                quota_.execute();
                // Progress runs from 100/n up to 100 within each pen.
                if (avanco)
                    avanco(static_cast<double>(i + 1) * 100.0 / n);
            }
        }
        diario_.reset();
        diario_.bindAll({l.Proprietario, l.Exploracao, l.Parque, dia_, peso, preco, valorRacao, valorExtras});
        diario_.execute();
        // Returns the number of animals charged, which is 0 for an empty pen.
        return static_cast<int>(agora.size());
    }

    // The pen key and the ear tag of an animal whose share was removed and not written again.
    struct Grupo {
        qint32 proprietario;
        QString exploracao;
        qint32 parque;
        QString auricular;
    };
    std::vector<Grupo> semAnimal;

private:
    QDate dia_;
    db::Statement presentes_;
    db::Statement anteriores_;
    db::Statement apagar_;
    db::Statement quota_;
    db::Statement diario_;
};

// A running total whose pen has no share left of that animal sums nothing
// (the rebuild leaves such a total as it was).
void anularTotaisVazios(const std::vector<Lancamento::Grupo>& grupos)
{
    if (grupos.empty())
        return;
    // Zeroes the total only when no share row of that animal in that pen remains on any day.
    db::Statement anular(ligacao(),
                         QStringLiteral("UPDATE AnimaisAcumLanc SET CustoAlimentacao = 0, CustoExtras = 0 "
                                        "WHERE Auricular = ?1 AND Proprietario = ?2 AND Exploracao = ?3 "
                                        "AND Parque = ?4 AND NOT EXISTS (SELECT 1 FROM AnimaisLancamentosDiarios L "
                                        "WHERE L.Auricular = ?1 AND L.Proprietario = ?2 AND L.Exploracao = ?3 "
                                        "AND L.Parque = ?4)"));
    for (const auto& g : grupos) {
        anular.reset();
        anular.bindAll({g.auricular, g.proprietario, g.exploracao, g.parque});
        anular.execute();
    }
}

void gravarPrecosDosParques(const std::vector<LinhaParque>& linhas)
{
    db::Statement gravar(ligacao(), QStringLiteral("UPDATE Parques SET PrecoRacao = ? "
                                                   "WHERE Proprietario = ? AND Exploracao = ? AND Numero = ?"));
    // Prices are saved for every line, including lines not marked Calcular.
    for (const LinhaParque& l : linhas) {
        gravar.reset();
        gravar.bindAll({l.Preco, l.Proprietario, l.Exploracao, l.Parque});
        gravar.execute();
    }
}

msg::Message falhaDaGravacao(const db::Error& erro)
{
    return {QStringLiteral("Ocorreu o Erro: ") + QString::number(erro.number()) + QStringLiteral("\r\n")
                + erro.description() + QStringLiteral("\r\n\r\nGravação cancelada..."),
            QStringLiteral("Gravação de Lançamentos"), msg::OKOnly | msg::Exclamation};
}

}  // namespace

Resultado Gravar(const QDate& dia, const std::vector<LinhaParque>& linhas, bool gravarPrecos, const Avanco& avanco)
{
    Resultado r;
    try {
        // The whole posting is one transaction: an error or a failed rebuild leaves nothing
        // written.
        db::Transaction transaccao(ligacao());
        Lancamento lancamento(dia);
        for (const LinhaParque& l : linhas) {
            // Progress is reset to 0 at each line, including lines that are skipped.
            if (avanco)
                avanco(0);
            if (!l.Calcular)
                continue;
            r.animais += lancamento.gravar(l, avanco);
            ++r.parques;
        }
        clsVerificarAcumulados cAcumul;
        if (avanco)
            cAcumul.Percentagem = [&avanco](double p, qint32, const QString&, qint32, const QString&) { avanco(p); };
        if (!cAcumul.ExecutarLanc(true))
            return {cAcumul.falha(), 0, 0};  // the transaction rolls back as it goes
        // This must run after the rebuild, because the rebuild leaves such totals as they were.
        anularTotaisVazios(lancamento.semAnimal);
        if (gravarPrecos)
            gravarPrecosDosParques(linhas);
        transaccao.commit();
    } catch (const db::Error& erro) {
        return {falhaDaGravacao(erro), 0, 0};
    }
    return r;
}

bool GravarComPergunta(const QDate& dia, const std::vector<LinhaParque>& linhas, bool& precosAlterados,
                       const Avanco& avanco)
{
    // The question is asked only when prices were changed, because && stops early.
    const bool gravarPrecos =
        precosAlterados
        && msg::MsgBox(QStringLiteral("Pretende gravar os preços alterados\r\nnas respectivas fichas de exploração?"),
                       msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Gravar Preços"))
               == msg::Answer::Yes;
    const Resultado r = Gravar(dia, linhas, gravarPrecos, avanco);
    if (r.erro) {
        msg::MsgBox(r.erro->text, r.erro->style, r.erro->title);
        return false;
    }
    // The flag is cleared only after a successful save, so a failed save asks again next time.
    precosAlterados = false;
    return true;
}

}  // namespace RacaoDiaria
