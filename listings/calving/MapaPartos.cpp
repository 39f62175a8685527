/*
 * Builds the calving map's two temporary tables and reads the map back from them. Construir fills
 * the calvings table with one row per chosen dam and calf birth date. It stops there when that
 * table is empty. Otherwise it gives each row its year and sums the rows of the chosen years per
 * dam into the dams table, with her names looked up. Ler takes only the two table names: it reads
 * per-year counts and sorted dates for every dam in two queries, then walks the dams table and
 * joins those in memory.
 */
#include "listings/calving/MapaPartos.h"

#include "core/Numeros.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <vector>

namespace MapaPartos {

namespace {

// Ano is not listed here, because Construir adds it only once the table has rows.
QList<db::Field> colunasPartos()
{
    using namespace listagens;
    return {Texto("Auricular", 16), Data("DtParto"), Data("DtNascimento")};
}

// Partos counts only the calvings inside the chosen years; the map itself takes its per-year
// counts from the calvings table.
QList<db::Field> colunasMaes()
{
    using namespace listagens;
    return {Texto("Auricular", 16), Data("DtNascimento"), Inteiro("Partos"), Texto("NumCasa", 10),
            Texto("Raca1", 50),     Texto("Situacao1", 50), Texto("Sigla", 20), Texto("Nome", 20)};
}


// A Null cell, as from a LEFT JOIN that found no match, gives an empty string.
QString textoDe(const db::Statement& st, int coluna)
{
    const QVariant v = st.value(coluna);
    return v.isNull() ? QString() : v.toString();
}

// Null gives an invalid QDate; stored text is parsed as a date-time and only its date is kept.
QDate dataDe(const db::Statement& st, int coluna)
{
    const QVariant v = st.value(coluna);
    return v.isNull() ? QDate() : db::textToDateTime(v.toString()).date();
}

}  // namespace

Tabelas Construir(db::Connection& ligacao, const Seleccao& s)
{
    Tabelas t;
    t.partos = std::make_unique<listagens::TabelaTemporaria>(ligacao, QStringLiteral("ListaPartosAnos1"),
                                                              colunasPartos());
    // Offspring of any holding or situation; the female's birth day whole.
    t.partos->Executar(
        QStringLiteral("INSERT INTO {T} (Auricular, DtParto, DtNascimento) "
                       "SELECT F.AuricularMae, F.DtNascimento, M.DtNascimento "
                       "FROM Animais AS F INNER JOIN Animais AS M ON F.AuricularMae = M.Auricular "
                       "WHERE M.DtNascimento >= ? AND M.DtNascimento < ? AND M.Proprietario = ? AND M.Exploracao = ? "
                       "GROUP BY F.AuricularMae, F.DtNascimento, M.DtNascimento"),
        {db::dateToText(s.nascidasDe), db::dateToText(s.nascidasAte.addDays(1)), s.proprietario, s.exploracao});
    // With no calvings the dams table is never made and maes stays null, which the caller takes as
    // nothing to list.
    if (t.partos->Registos() == 0)
        return t;
    t.partos->AdicionarColuna(listagens::Inteiro(QStringLiteral("Ano")));
    // A calving date of 2019-03-14 gives Ano 2019; a Null date leaves Ano Null, so that row counts
    // in no year and never meets the BETWEEN below.
    t.partos->Executar(QStringLiteral("UPDATE {T} SET Ano = CAST(strftime('%Y', DtParto) AS INTEGER)"));

    t.maes = std::make_unique<listagens::TabelaTemporaria>(ligacao, QStringLiteral("ListaPartosAnos2"), colunasMaes());
    // One row per dam with a calving whose year lies in anoI to anoS, both included; the LEFT
    // JOINs keep a dam whose animal, breed or situation lookup finds nothing, with those names
    // Null.
    t.maes->Executar(QStringLiteral("INSERT INTO {T} (Auricular, DtNascimento, Partos, NumCasa, Raca1, Situacao1, "
                                    "Sigla, Nome) "
                                    "SELECT C.Auricular, C.DtNascimento, COUNT(C.DtParto), A.NumCasa, R.Designacao, "
                                    "S.Designacao, A.Sigla, A.Nome "
                                    "FROM ")
                         + t.partos->Sql()
                         + QStringLiteral(" AS C LEFT JOIN Animais AS A ON C.Auricular = A.Auricular "
                                          "LEFT JOIN TbRacas AS R ON A.Raca = R.Codigo "
                                          "LEFT JOIN TbSituacoes AS S ON A.Situacao = S.Codigo "
                                          "WHERE C.Ano BETWEEN ? AND ? "
                                          "GROUP BY C.Auricular, C.DtNascimento, A.NumCasa, R.Designacao, "
                                          "S.Designacao, A.Sigla, A.Nome ORDER BY C.Auricular"),
                     {s.anoI, s.anoS});
    return t;
}

QList<Femea> Ler(db::Connection& ligacao, const QString& tabelaPartos, const QString& tabelaMaes)
{
    const QString partos = listagens::TabelaTemporaria::SqlDe(ligacao, tabelaPartos);
    const QString maes = listagens::TabelaTemporaria::SqlDe(ligacao, tabelaMaes);

    // Ear tag to year to count, over every dated year, not only the chosen ones.
    QHash<QString, QMap<int, int>> porAno;
    {
        db::Statement st(ligacao, QStringLiteral("SELECT Auricular, Ano, COUNT(DtParto) FROM ") + partos
                                      + QStringLiteral(" WHERE Ano IS NOT NULL GROUP BY Auricular, Ano"));
        while (st.step())
            porAno[textoDe(st, 0)][st.value(1).toInt()] = st.value(2).toInt();
    }
    // Undated calvings sort first and give no interval.
    QHash<QString, std::vector<QDate>> datas;
    {
        db::Statement st(ligacao, QStringLiteral("SELECT Auricular, DtParto FROM ") + partos
                                      + QStringLiteral(" GROUP BY Auricular, DtParto ORDER BY Auricular, DtParto"));
        while (st.step())
            datas[textoDe(st, 0)].push_back(dataDe(st, 1));
    }

    QList<Femea> femeas;
    // Only the dams table decides who is listed; counts and dates of other females in the calvings
    // table are read but not used.
    db::Statement st(ligacao, QStringLiteral("SELECT Auricular, DtNascimento, NumCasa, Sigla, Raca1, Nome, "
                                             "Situacao1 FROM ")
                                  + maes + QStringLiteral(" ORDER BY Auricular"));
    while (st.step()) {
        Femea f;
        f.auricular = textoDe(st, 0);
        const QDate nascimento = dataDe(st, 1);
        // An invalid date becomes Null, so the grid cell stays empty.
        f.nascimento = nascimento.isValid() ? QVariant(nascimento) : QVariant();
        f.numCasa = textoDe(st, 2);
        f.sigla = textoDe(st, 3);
        f.raca = textoDe(st, 4);
        f.nome = textoDe(st, 5);
        f.situacao = textoDe(st, 6);
        f.partosPorAno = porAno.value(f.auricular);
        f.intervaloMedio = Numeros::IntervaloMedio(datas.value(f.auricular));
        femeas << f;
    }
    return femeas;
}

}  // namespace MapaPartos
