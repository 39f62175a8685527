/*
 * Answers an animal's costs and estimated weight, and a holding's head count and daily cost, each
 * through one SQL read via Consulta, with fields converted by Leitura. The three cost figures
 * share a helper that sums one column over the animal's rows in one holding. PartesDoValorDoAnimal
 * reads the purchase price and all three costs in a single query, and CustoTotalDoAnimal adds them
 * up. A missing row gives 0.
 */
#include "data/lookups/Mod_Data_Producao.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"

namespace Mod_Data {

namespace {

// An animal's rows of one holding, found by the tag's index: led by owner
// and holding, the engine prefers an index of the whole holding's rows.
const QString kDoAnimal = QStringLiteral(" WHERE Auricular = ?1 AND +Proprietario = ?2 AND +Exploracao = ?3");

// A sum over an animal's rows of one table in one holding.
double somaDoAnimal(const QString& tabela, const QString& campo, const QString& auricular, qint32 proprietario,
                    const QString& exploracao)
{
    if (auricular.isEmpty())
        return 0;
    // Column and table are spliced into the text, while tag, owner and holding bind to ?1, ?2 and
    // ?3 of kDoAnimal.
    const auto soma = Consulta::primeiroCampo(QStringLiteral("SELECT Sum(%1) FROM %2").arg(campo, tabela) + kDoAnimal,
                                              {auricular, proprietario, exploracao});
    // No row gives 0.
    return soma ? Leitura::medida(*soma) : 0;
}

}  // namespace

double CustoAlimentacaoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    return somaDoAnimal(QStringLiteral("AnimaisLancamentosDiarios"), QStringLiteral("CustoAlimentacao"), auricular,
                        proprietario, exploracao);
}

double CustoExtrasDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    return somaDoAnimal(QStringLiteral("AnimaisLancamentosDiarios"), QStringLiteral("CustoExtras"), auricular,
                        proprietario, exploracao);
}

double CustoAdministrativoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    return somaDoAnimal(QStringLiteral("AnimaisCalculosAutomaticos"), QStringLiteral("CustoAdmin"), auricular,
                        proprietario, exploracao);
}

double CustoTotalDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    // Example: a purchase of 300 with feed 120.5, administrative 10 and extras 4 adds up to 434.5.
    const PartesDoValor p = PartesDoValorDoAnimal(auricular, proprietario, exploracao);
    double total = p.precoCompra;
    total += p.alimentacao;
    total += p.administrativo;
    total += p.extras;
    return total;
}

PartesDoValor PartesDoValorDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    if (auricular.isEmpty())
        return {};
    // Built once, on the first call. The purchase price is a scalar subquery on the tag alone, not
    // on owner or holding. The two cost subqueries are aggregates without GROUP BY, so the outer
    // select still yields one row when the animal has no cost rows.
    static const QString kSql =
        QStringLiteral("SELECT (SELECT PrecoCompra FROM Animais WHERE Auricular = ?1), l.Alimentacao, c.Admin, l.Extras"
                       " FROM (SELECT Sum(CustoAlimentacao) AS Alimentacao, Sum(CustoExtras) AS Extras"
                       " FROM AnimaisLancamentosDiarios")
        + kDoAnimal + QStringLiteral(") AS l, (SELECT Sum(CustoAdmin) AS Admin FROM AnimaisCalculosAutomaticos")
        + kDoAnimal + QStringLiteral(") AS c");
    const auto linha = Consulta::primeiraLinha(kSql, {auricular, proprietario, exploracao});
    // If no row comes back, every part stays 0.
    if (!linha)
        return {};
    // The columns come in select order (price, feed, administrative, extras), which matches the
    // struct's field order.
    return {Leitura::medida(linha->at(0)), Leitura::medida(linha->at(1)), Leitura::medida(linha->at(2)),
            Leitura::medida(linha->at(3))};
}

double PesoEstimadoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    if (auricular.isEmpty())
        return 0;
    double entrada = 0;
    // Animais is searched by tag alone and returns the current owner, holding and entry weight.
    const auto animal = Consulta::procurar(QStringLiteral("Animais"), {QStringLiteral("Auricular")}, {auricular},
                                           {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                            QStringLiteral("PesoEntrada")});
    // The entry weight counts only when the animal's current owner and holding are the ones asked;
    // the holding is compared without case. An animal now elsewhere gets only its gain in the
    // holding asked.
    if (animal && Leitura::longPorTexto(animal->at(0)) == proprietario &&
        Leitura::textoTestado(animal->at(1)).compare(exploracao, Qt::CaseInsensitive) == 0)
        entrada = Leitura::medida(animal->at(2));
    // The gain is read for the owner and holding asked, whatever the animal's current place.
    const auto ganho = Consulta::primeiroCampo(
        QStringLiteral("SELECT PesoEstimado FROM AnimaisAcumAuto WHERE Auricular = ? AND Proprietario = ? "
                       "AND Exploracao = ?"),
        {auricular, proprietario, exploracao});
    // Example: a gain of 85 and an entry of 240 give 325; with no AnimaisAcumAuto row the result
    // is just 240.
    return (ganho ? Leitura::medida(*ganho) : 0) + entrada;
}

qint32 EfectivoDaExploracao(qint32 proprietario, const QString& exploracao)
{
    // Because Valido = 1 sits in WHERE, the LEFT JOIN also drops animals whose situation has no
    // TbSituacoes row.
    const auto efectivo = Consulta::primeiroCampo(
        QStringLiteral("SELECT Count(Animais.Auricular) FROM Animais "
                       "LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo "
                       "WHERE Animais.Proprietario = ? AND Animais.Exploracao = ? AND TbSituacoes.Valido = 1"),
        {proprietario, exploracao});
    return efectivo ? Leitura::longPorTexto(*efectivo) : 0;
}

double CustoDiarioDaExploracao(qint32 proprietario, const QString& exploracao)
{
    const auto custo = Consulta::primeiroCampo(
        QStringLiteral("SELECT CustoDiario FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?"),
        {proprietario, exploracao});
    // A holding without a row gives 0.
    return custo ? Leitura::medida(*custo) : 0;
}

}  // namespace Mod_Data
