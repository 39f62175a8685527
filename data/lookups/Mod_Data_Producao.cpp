#include "data/lookups/Mod_Data_Producao.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"

namespace Mod_Data {

namespace {

// A sum over an animal's rows of one table in one holding.
double somaDoAnimal(const QString& tabela, const QString& campo, const QString& auricular, qint32 proprietario,
                    const QString& exploracao)
{
    if (auricular.isEmpty())
        return 0;
    const auto soma = Consulta::primeiroCampo(
        QStringLiteral("SELECT Sum(%1) FROM %2 WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ?")
            .arg(campo, tabela),
        {proprietario, exploracao, auricular});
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
    double total = PrecoCompraDoAnimal(auricular);
    total += CustoAlimentacaoDoAnimal(auricular, proprietario, exploracao);
    total += CustoAdministrativoDoAnimal(auricular, proprietario, exploracao);
    total += CustoExtrasDoAnimal(auricular, proprietario, exploracao);
    return total;
}

double PesoEstimadoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao)
{
    if (auricular.isEmpty())
        return 0;
    double entrada = 0;
    const auto animal = Consulta::procurar(QStringLiteral("Animais"), {QStringLiteral("Auricular")}, {auricular},
                                           {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                            QStringLiteral("PesoEntrada")});
    if (animal && Leitura::longPorTexto(animal->at(0)) == proprietario &&
        Leitura::textoTestado(animal->at(1)).compare(exploracao, Qt::CaseInsensitive) == 0)
        entrada = Leitura::medida(animal->at(2));
    const auto ganho = Consulta::primeiroCampo(
        QStringLiteral("SELECT PesoEstimado FROM AnimaisAcumAuto WHERE Auricular = ? AND Proprietario = ? "
                       "AND Exploracao = ?"),
        {auricular, proprietario, exploracao});
    return (ganho ? Leitura::medida(*ganho) : 0) + entrada;
}

qint32 EfectivoDaExploracao(qint32 proprietario, const QString& exploracao)
{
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
    return custo ? Leitura::medida(*custo) : 0;
}

}  // namespace Mod_Data
