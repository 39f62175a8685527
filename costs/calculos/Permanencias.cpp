#include "costs/calculos/Permanencias.h"

#include "core/ProgramState.h"
#include "platform/db/Statement.h"

namespace Permanencias {

namespace {

using listagens::Data;
using listagens::Inteiro;
using listagens::Real;
using listagens::Texto;

// Whole calendar days from a stored date to the reference date, the first
// day counting 0.
QString dias(const QString& campo)
{
    return QStringLiteral("CAST(julianday(:ref) - julianday(date(a.%1)) AS INTEGER)").arg(campo);
}

}  // namespace

QString NomeTabela()
{
    return listagens::NomeTabelaTemporaria(QStringLiteral("Permanencias1"));
}

std::unique_ptr<listagens::TabelaTemporaria> Construir(const Criterios& c)
{
    auto tabela = std::make_unique<listagens::TabelaTemporaria>(
        Arranque::DBase().connection(), QStringLiteral("Permanencias1"),
        QList<db::Field>{Texto("Auricular", 16), Data("DtNascimento"), Texto("NumCasa", 10), Texto("Sexo", 5),
                         Inteiro("Raca"), Inteiro("Aptidao"), Inteiro("Proprietario"), Texto("Exploracao", 10),
                         Inteiro("Parque"), Data("DtEntrada"), Texto("Proprietario1", 50), Texto("Parque1", 50),
                         Real("PesoEntrada"), Texto("Chip", 50), Real("PrecoCompra")});

    // The criteria as bound values; each filter keeps a row whose field has
    // no value, as a comparison with an empty field never removes it.
    QString onde = QStringLiteral("s.Valido = 1 AND (a.DtEntrada IS NULL OR %1 >= :perm) "
                                  "AND (a.DtNascimento IS NULL OR %2 >= :vida)")
                       .arg(dias(QStringLiteral("DtEntrada")), dias(QStringLiteral("DtNascimento")));
    if (c.Proprietario > 0) {
        onde += QStringLiteral(" AND (a.Proprietario IS NULL OR a.Proprietario = :prop)");
        if (!c.Exploracao.trimmed().isEmpty()) {
            onde += QStringLiteral(" AND (a.Exploracao IS NULL OR upper(a.Exploracao) = upper(:exp))");
            if (c.Parque > 0)
                onde += QStringLiteral(" AND (a.Parque IS NULL OR a.Parque = :parque)");
        }
    }
    if (c.Sexo)
        onde += QStringLiteral(" AND (a.Sexo IS NULL OR a.Sexo = :sexo)");
    if (c.Aptidao)
        onde += QStringLiteral(" AND (a.Aptidao IS NULL OR a.Aptidao = :aptidao)");
    if (c.Raca)
        onde += QStringLiteral(" AND (a.Raca IS NULL OR a.Raca = :raca)");

    db::Connection& ligacao = Arranque::DBase().connection();
    {
        db::Statement copiar(
            ligacao, QStringLiteral("INSERT INTO %1 SELECT a.Auricular, a.DtNascimento, a.NumCasa, a.Sexo, a.Raca, "
                                    "a.Aptidao, a.Proprietario, a.Exploracao, a.Parque, a.DtEntrada, p.Nome, "
                                    "q.Designacao, a.PesoEntrada, a.Chip, a.PrecoCompra "
                                    "FROM Animais AS a JOIN TbSituacoes AS s ON a.Situacao = s.Codigo "
                                    "LEFT JOIN Proprietarios AS p ON a.Proprietario = p.Numero "
                                    "LEFT JOIN Parques AS q ON a.Proprietario = q.Proprietario "
                                    "AND a.Exploracao = q.Exploracao AND a.Parque = q.Numero "
                                    "WHERE %2 ORDER BY a.Auricular")
                             .arg(tabela->Sql(), onde));
        const auto ligar = [&copiar](const char* nome, const QVariant& valor) {
            if (copiar.sql().contains(QLatin1Char(':') + QLatin1String(nome)))
                copiar.bind(QLatin1Char(':') + QLatin1String(nome), valor);
        };
        ligar("ref", db::dateToText(c.DtRef));
        ligar("perm", c.DiasPerm);
        ligar("vida", c.DiasVida);
        ligar("prop", c.Proprietario);
        ligar("exp", c.Exploracao.trimmed());
        ligar("parque", c.Parque);
        ligar("sexo", c.Sexo.value_or(QString()));
        ligar("aptidao", c.Aptidao.value_or(0));
        ligar("raca", c.Raca.value_or(0));
        copiar.execute();
    }

    for (const char* campo : {"PesoGanho", "AcumAdmin", "AcumExtra", "AcumAlim"})
        tabela->AdicionarColuna(Real(QString::fromLatin1(campo)));
    // Sums up to the reference date at the animal's present owner and
    // holding, whatever the pen; an animal without rows by then keeps them
    // empty. The daily weights are read per listed animal from the index led
    // by the animal's key; the cost postings' covering index is led by the
    // pen, so they are grouped by pen in its order first, then by animal
    // (a lookup per animal would read the whole holding each time).
    const QString ref = db::dateToText(c.DtRef);
    tabela->Executar(QStringLiteral("UPDATE {T} SET (PesoGanho, AcumAdmin) = (SELECT Sum(d.Peso), Sum(d.CustoAdmin) "
                                    "FROM AnimaisCalculosAutomaticos AS d WHERE d.Proprietario = {T}.Proprietario "
                                    "AND d.Exploracao = {T}.Exploracao AND d.Auricular = {T}.Auricular "
                                    "AND d.DtCalculo <= ?)"),
                     {ref});
    tabela->Executar(QStringLiteral("UPDATE {T} SET AcumExtra = s.x, AcumAlim = s.y FROM (SELECT prop, exp, auric, "
                                    "Sum(x) AS x, Sum(y) AS y FROM (SELECT Proprietario AS prop, Exploracao AS exp, "
                                    "Auricular AS auric, Sum(CustoExtras) AS x, Sum(CustoAlimentacao) AS y "
                                    "FROM AnimaisLancamentosDiarios WHERE DtLancamento <= ? "
                                    "GROUP BY Proprietario, Exploracao, Parque, Auricular) "
                                    "GROUP BY prop, exp, auric) AS s "
                                    "WHERE {T}.Auricular = s.auric AND {T}.Proprietario = s.prop "
                                    "AND {T}.Exploracao = s.exp"),
                     {ref});
    return tabela;
}

}  // namespace Permanencias
