/*
 * Builds the Permanencias1 temporary table for a listing. It first copies the animals whose state
 * is valid and that pass the criteria, along with their owner's name and their pen's designation.
 * It then adds four sum columns over each animal's daily rows up to the reference date. The
 * automatic calculations are grouped per animal with the pen read as 0. The daily postings are
 * grouped per pen and then merged per animal by somarParques. gravarSomas writes both sets of sums
 * into the table through a second temporary table.
 */
#include "costs/calculos/Permanencias.h"

#include "core/ProgramState.h"
#include "costs/calculos/GruposDiarios.h"
#include "platform/db/Collation.h"
#include "platform/db/Statement.h"

#include <QHash>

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
    // date() drops any time part, so a stored date and time on the day before :ref gives 1, and
    // one on :ref itself gives 0.
    return QStringLiteral("CAST(julianday(:ref) - julianday(date(a.%1)) AS INTEGER)").arg(campo);
}


// Each animal's sums of its pens' sums, pen by pen in their order: the
// groups come by owner, holding, pen, then animal.
std::vector<GrupoDiario> somarParques(const std::vector<GrupoDiario>& porParque)
{
    std::vector<GrupoDiario> porAnimal;
    QHash<QString, std::size_t> onde;
    for (const GrupoDiario& g : porParque) {
        // The key is the owner, folded holding and folded ear tag joined by newlines. The pen is
        // left out so all pens of one animal merge; the merged entry keeps the first pen's
        // spelling, pen and last day.
        const QString chave = QString::number(g.proprietario) + u'\n' + db::folded(g.exploracao) + u'\n'
                              + db::folded(g.auricular);
        const auto achado = onde.constFind(chave);
        if (achado == onde.constEnd()) {
            onde.insert(chave, porAnimal.size());
            porAnimal.push_back(g);
            continue;
        }
        QVariantList& somas = porAnimal[*achado].valores;
        for (int i : {1, 2}) {
            // A null pen sum adds nothing, and the first non-null one replaces a null total.
            // Example: pens with (null, 3) and (2, 4) give 2 and 7.
            if (!g.valores[i].isNull())
                somas[i] = somas[i].isNull() ? g.valores[i] : QVariant(somas[i].toDouble() + g.valores[i].toDouble());
        }
    }
    return porAnimal;
}

// Writes each group's two sums into the listed animal's two columns.
void gravarSomas(const listagens::TabelaTemporaria& tabela, const QString& primeira, const QString& segunda,
                 const std::vector<GrupoDiario>& grupos)
{
    db::Connection& ligacao = Arranque::DBase().connection();
    // The sums go into their own temporary table, so the listed table is filled by one joined
    // UPDATE instead of one statement per animal.
    listagens::TabelaTemporaria somas(ligacao, QStringLiteral("SomasPermanencias"),
                                      {Texto("Auricular", 16), Inteiro("Proprietario"), Texto("Exploracao", 10),
                                       Real("A"), Real("B")});
    {
        db::Statement inserir(ligacao, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(somas.Sql()));
        for (const GrupoDiario& g : grupos) {
            inserir.reset();
            inserir.bindAll({g.auricular, g.proprietario, g.exploracao, g.valores[1], g.valores[2]});
            inserir.execute();
        }
    }
    // Only rows whose ear tag, owner and holding are equal to a group's spelling are written. The
    // columns of other listed animals are left as they are.
    tabela.Executar(QStringLiteral("UPDATE {T} SET %1 = s.A, %2 = s.B FROM %3 AS s WHERE {T}.Auricular = s.Auricular "
                                   "AND {T}.Proprietario = s.Proprietario AND {T}.Exploracao = s.Exploracao")
                        .arg(primeira, segunda, somas.Sql()));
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
    // The holding is filtered only under an owner, and the pen only under a holding. A number of 0
    // or less, or a blank holding, means that filter is not applied.
    if (c.Proprietario > 0) {
        onde += QStringLiteral(" AND (a.Proprietario IS NULL OR a.Proprietario = :prop)");
        if (!c.Exploracao.trimmed().isEmpty()) {
            // upper() on both sides makes the holding comparison ignore case.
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
        // Binds only the names that appear in the built SQL, because the optional filters may
        // leave :prop, :exp, :parque, :sexo, :aptidao or :raca out of it.
        const auto ligar = [&copiar](const char* nome, const QVariant& valor) {
            if (copiar.sql().contains(QLatin1Char(':') + QLatin1String(nome)))
                copiar.bind(QLatin1Char(':') + QLatin1String(nome), valor);
        };
        // The reference date is bound as database text, in the same form used for the <=
        // comparisons on the daily tables below.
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

    // The sum columns are added after the copy because the INSERT ... SELECT above has no column
    // list and supplies exactly the first 15 columns.
    for (const char* campo : {"PesoGanho", "AcumAdmin", "AcumExtra", "AcumAlim"})
        tabela->AdicionarColuna(Real(QString::fromLatin1(campo)));
    // Sums up to the reference date at the animal's present owner and
    // holding, whatever the pen; an animal without rows by then keeps them
    // empty.
    const QString ref = db::dateToText(c.DtRef);
    // The pen is read as 0 so every pen of an animal falls into one group. Each group's rows still
    // come in day order, which is what AgruparDiarios needs.
    gravarSomas(*tabela, QStringLiteral("PesoGanho"), QStringLiteral("AcumAdmin"),
                AgruparDiarios(ligacao,
                               QStringLiteral("SELECT Proprietario, Exploracao, 0, Auricular, DtCalculo, Peso, "
                                              "CustoAdmin FROM AnimaisCalculosAutomaticos WHERE DtCalculo <= ? "
                                              "ORDER BY Proprietario, Exploracao, DtCalculo, Auricular"),
                               {ref}));
    // Here the pen is kept, so the sums are made per pen first and then combined per animal by
    // somarParques.
    gravarSomas(*tabela, QStringLiteral("AcumExtra"), QStringLiteral("AcumAlim"),
                somarParques(AgruparDiarios(
                    ligacao,
                    QStringLiteral("SELECT Proprietario, Exploracao, Parque, Auricular, DtLancamento, CustoExtras, "
                                   "CustoAlimentacao FROM AnimaisLancamentosDiarios WHERE DtLancamento <= ? "
                                   "ORDER BY Proprietario, Exploracao, Parque, DtLancamento, Auricular"),
                    {ref})));
    return tabela;
}

}  // namespace Permanencias
