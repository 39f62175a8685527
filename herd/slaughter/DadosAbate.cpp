/*
 * Reads and writes the slaughter data through the program's database connection. It covers the
 * exit guides to a slaughterhouse for a date range, a guide's header and animal lines, and the
 * carcass fields saved back to each animal. Formatar and Rendimento turn the grid's numbers into
 * text and a yield.
 */
#include "herd/slaughter/DadosAbate.h"

#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"


namespace DadosAbate {

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

QString comCodigo(const QString& nome, const QString& codigo)
{
    // A name "Norte" with code "7" gives "Norte [7]"; an empty name still leaves " [7]".
    return nome + " [" + codigo + "]";
}

}  // namespace

std::vector<GuiaAbate> LerGuias(const QDate& inferior, const QDate& superior)
{
    // count on the left-joined Guias253L.Auricular counts only non-null values, so a guide without
    // lines stays listed with 0 animals; date() drops any time part, so guides of the upper day
    // are included.
    db::Statement s(ligacao(),
                    "SELECT Guias253.Numero, Guias253.DtSaida, Matadouros.Nome, Guias253.DestinoMatadouro, "
                    "count(Guias253L.Auricular), Proprietarios.Nome, Guias253.OrigemProp, Guias253.OrigemExp "
                    "FROM ((Guias253 LEFT JOIN Proprietarios ON Guias253.OrigemProp = Proprietarios.Numero) "
                    "LEFT JOIN Matadouros ON Guias253.DestinoMatadouro = Matadouros.Codigo) "
                    "LEFT JOIN Guias253L ON Guias253.Numero = Guias253L.Numero "
                    "WHERE Guias253.Sentido = 1 AND Guias253.SaiPara = 0 "
                    "AND date(Guias253.DtSaida) BETWEEN ? AND ? "
                    "GROUP BY Guias253.Numero ORDER BY Guias253.Numero");
    s.bindAll({inferior, superior});
    std::vector<GuiaAbate> guias;
    while (s.step()) {
        GuiaAbate g;
        g.numero = s.value(0).toString();
        g.dtSaida = s.value(1).toDate();
        g.matadouro = comCodigo(s.value(2).toString(), s.value(3).toString());
        g.animais = s.value(4).toInt();
        g.proprietario = comCodigo(s.value(5).toString(), s.value(6).toString());
        g.exploracao = s.value(7).toString();
        guias.push_back(g);
    }
    return guias;
}

CabecalhoGuia LerCabecalhoGuia(const QString& numero)
{
    db::Statement s(ligacao(), "SELECT DtSaida, OrigemProp, OrigemExp, DestinoMatadouro FROM Guias253 "
                               "WHERE Numero = ?");
    s.bind(1, numero);
    CabecalhoGuia c;
    // No guide: the default header, owner 0 and empty texts, with no name lookups.
    if (!s.step())
        return c;
    c.dtSaida = s.value(0).toDate();
    c.proprietario = s.value(1).toInt();
    c.exploracao = s.value(2).toString();
    c.matadouro = s.value(3).toString();
    c.nome = Mod_Data::NomeDoProprietario(c.proprietario);
    c.nomeMatadouro = Mod_Data::NomeDoMatadouro(c.matadouro);
    return c;
}

std::vector<LinhaAbate> LerLinhasGuia(const QString& numero)
{
    // The inner join leaves out lines whose ear tag has no Animais record; weights and prices stay
    // QVariants so a null field is not read as 0.
    db::Statement s(ligacao(), "SELECT Guias253L.Auricular, Animais.PesoSaida, Animais.ValorKilo, "
                               "Animais.PesoCarcaca, Animais.ValorKiloCar, Animais.ClassCarcaca, Guias253L.Linha "
                               "FROM Guias253L INNER JOIN Animais ON Guias253L.Auricular = Animais.Auricular "
                               "WHERE Guias253L.Numero = ? ORDER BY Guias253L.Linha");
    s.bind(1, numero);
    std::vector<LinhaAbate> linhas;
    while (s.step())
        linhas.push_back({s.value(0).toString(), s.value(1), s.value(2), s.value(3), s.value(4),
                          s.value(5).toString(), s.value(6).toInt()});
    return linhas;
}

void GravarDadosAbate(const std::vector<ResultadoAbate>& linhas)
{
    db::Transaction t(ligacao());
    db::Statement s(ligacao(), "UPDATE Animais SET PesoCarcaca = ?, ClassCarcaca = ?, ValorKiloCar = ? "
                               "WHERE Auricular = ?");
    for (const ResultadoAbate& l : linhas) {
        // One prepared UPDATE serves every row; reset readies it for another run before the new
        // values are bound.
        s.reset();
        // A null classification is written as empty text rather than NULL.
        s.bindAll({l.pesoCarcaca, l.classificacao.isNull() ? QString("") : l.classificacao, l.valorKiloCar,
                   l.auricular});
        s.execute();
    }
    // Committed only after every row has run; an exception from execute leaves the transaction
    // uncommitted.
    t.commit();
}

QString Formatar(double valor, int casas)
{
    // Only casas 3 gives three decimals; any other value, 2 or 4 alike, gives two.
    return FormatoNumero::Formatar(valor, casas == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00"));
}

std::optional<double> Rendimento(double pesoCarcaca, double pesoSaida)
{
    if (pesoSaida == 0)
        return std::nullopt;
    // A carcass of 300 on an exit weight of 500 gives 300 / 500 * 100 = 60.
    return pesoCarcaca / pesoSaida * 100;
}

}  // namespace DadosAbate
