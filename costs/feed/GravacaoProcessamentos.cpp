/*
 * Saves a user's corrections to one animal's automatic-calculation rows or daily posting rows.
 * Each save runs one transaction on the program's connection and reuses one prepared UPDATE for
 * every row. It then rebuilds the animal's running totals with clsVerificarAcumulados and commits
 * only if everything succeeded. A db::Error, or a failed rebuild, is returned as the message to
 * show instead of being thrown.
 */
#include "costs/feed/GravacaoProcessamentos.h"

#include "core/ProgramState.h"
#include "costs/calculos/clsVerificarAcumulados.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <set>

namespace Processamentos {

namespace {

db::Connection& ligacaoProcessamentos()
{
    return Arranque::DBase().connection();
}

QVariant valorAlterado(const std::optional<double>& v)
{
    // An empty optional is bound as NULL, so coalesce in the UPDATE keeps the stored value for
    // that column.
    return v ? QVariant(*v) : QVariant();
}

msg::Message falhaProcessamento(const db::Error& erro, const QString& titulo)
{
    return {QStringLiteral("Ocorreu o erro: ") + QString::number(erro.number()) + QStringLiteral("\r\n")
                + erro.description() + QStringLiteral("\r\n\r\nGravação Cancelada..."),
            titulo, msg::OKOnly | msg::Exclamation};
}

}  // namespace

std::optional<msg::Message> GravarCalculos(const Animal& animal, const std::vector<CalculoAlterado>& linhas)
{
    const QString titulo = QStringLiteral("Gravação de Processamentos (Auto)");
    try {
        // commit is reached only at the end. Every earlier return leaves the transaction
        // uncommitted.
        db::Transaction transaccao(ligacaoProcessamentos());
        db::Statement gravar(ligacaoProcessamentos(),
                             QStringLiteral("UPDATE AnimaisCalculosAutomaticos SET Peso = coalesce(?1, Peso), "
                                            "CustoAdmin = coalesce(?2, CustoAdmin) WHERE Proprietario = ?3 "
                                            "AND Exploracao = ?4 AND DtCalculo = ?5 AND Auricular = ?6"));
        for (const CalculoAlterado& l : linhas) {
            // The statement is reset before it is bound again for the next row.
            gravar.reset();
            gravar.bindAll({valorAlterado(l.Peso), valorAlterado(l.CustoAdmin), animal.Proprietario, animal.Exploracao, l.DtCalculo,
                            animal.Auricular});
            gravar.execute();
        }
        // The totals are rebuilt inside the same transaction, after all the updates, so a failed
        // rebuild also undoes the updates.
        clsVerificarAcumulados cAcumul;
        cAcumul.Proprietario = animal.Proprietario;
        cAcumul.Exploracao = animal.Exploracao;
        cAcumul.Auricular = animal.Auricular;
        if (!cAcumul.ExecutarAuto(false))
            return cAcumul.falha();
        transaccao.commit();
    } catch (const db::Error& erro) {
        return falhaProcessamento(erro, titulo);
    }
    return std::nullopt;
}

std::optional<msg::Message> GravarLancamentos(const Animal& animal, const std::vector<LancamentoAlterado>& linhas)
{
    const QString titulo = QStringLiteral("Gravação de Processamentos (Lanc.)");
    try {
        db::Transaction transaccao(ligacaoProcessamentos());
        db::Statement gravar(
            ligacaoProcessamentos(),
            QStringLiteral("UPDATE AnimaisLancamentosDiarios SET CustoAlimentacao = coalesce(?1, CustoAlimentacao), "
                           "CustoExtras = coalesce(?2, CustoExtras), "
                           "PrecoTotal = ifnull(coalesce(?2, CustoExtras), 0) + ifnull(coalesce(?1, CustoAlimentacao), 0) "
                           "WHERE Proprietario = ?3 AND Exploracao = ?4 AND Parque = ?5 AND DtLancamento = ?6 "
                           "AND Auricular = ?7"));
        // A set, so each pen touched is rebuilt only once, in ascending order, however many of its
        // rows changed.
        std::set<qint32> parques;
        for (const LancamentoAlterado& l : linhas) {
            gravar.reset();
            gravar.bindAll({valorAlterado(l.CustoAlimentacao), valorAlterado(l.CustoExtras), animal.Proprietario, animal.Exploracao,
                            l.Parque, l.DtLancamento, animal.Auricular});
            gravar.execute();
            parques.insert(l.Parque);
        }
        for (qint32 parque : parques) {
            clsVerificarAcumulados cAcumul;
            cAcumul.Proprietario = animal.Proprietario;
            cAcumul.Exploracao = animal.Exploracao;
            cAcumul.Parque = parque;
            cAcumul.Auricular = animal.Auricular;
            // The first pen whose rebuild fails stops the loop and returns before commit.
            if (!cAcumul.ExecutarLanc(false))
                return cAcumul.falha();
        }
        transaccao.commit();
    } catch (const db::Error& erro) {
        return falhaProcessamento(erro, titulo);
    }
    return std::nullopt;
}

}  // namespace Processamentos
