/*
 * Reads every calf of one parent with a single query and turns each row into a Filho, then leaves
 * the mean interval to Numeros::IntervaloMedio. Ler picks the parent column from `mae` and reads
 * the other parent's column into conjuge. The inner join on Pais keeps calves only when the parent
 * has its own Animais row. The interval of each row is taken from the row read just before it, so
 * it depends on the query's birth-date order.
 */
#include "listings/offspring/Descendencia.h"

#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "platform/db/Statement.h"

#include <vector>

namespace Descendencia {

namespace {

// A NULL column gives a null QString, so empty fields stay null rather than holding converted
// text.
QString textoFilho(const db::Statement& st, int coluna)
{
    const QVariant v = st.value(coluna);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

QList<Filho> Ler(const QString& auricular, bool mae)
{
    // %1 is the parent's column and %2 the other parent's. With mae true the query filters on
    // A.AuricularMae and column 11 returns A.AuricularPai.
    const QString progenitor = mae ? QStringLiteral("AuricularMae") : QStringLiteral("AuricularPai");
    const QString conjuge = mae ? QStringLiteral("AuricularPai") : QStringLiteral("AuricularMae");
    db::Statement st(Arranque::DBase().connection(),
                     QStringLiteral("SELECT A.DtNascimento, A.Auricular, A.NumCasa, A.Sexo, A.Raca, R.Designacao, "
                                    "A.Sigla, A.Proprietario, P.Nome, A.Exploracao, "
                                    // Each calf's declaration through the lines' ear-tag index:
                                    // grouping every declaration line took most of the time.
                                    "(SELECT MIN(L.Numero) FROM Guias255L AS L "
                                    "WHERE L.Auricular = A.Auricular AND L.TipoMovimento = 0), A.%2 "
                                    "FROM Animais AS A INNER JOIN Animais AS Pais ON A.%1 = Pais.Auricular "
                                    "LEFT JOIN TbRacas AS R ON A.Raca = R.Codigo "
                                    "LEFT JOIN Proprietarios AS P ON A.Proprietario = P.Numero "
                                    "WHERE A.%1 = ? ORDER BY A.DtNascimento")
                         .arg(progenitor, conjuge));
    st.bind(1, auricular);
    QList<Filho> filhos;
    while (st.step()) {
        Filho f;
        // A NULL or unreadable birth text gives an invalid date, which later blocks the interval
        // on both sides of that row.
        f.dtParto = db::textToDateTime(textoFilho(st, 0)).date();
        f.vitelo = textoFilho(st, 1);
        f.numCasa = textoFilho(st, 2);
        f.sexo = textoFilho(st, 3);
        // A NULL breed or owner code reads as 0.
        f.raca = st.value(4).toInt();
        f.racaDes = textoFilho(st, 5);
        f.sigla = textoFilho(st, 6);
        f.proprietario = st.value(7).toInt();
        f.proprietarioNome = textoFilho(st, 8);
        f.exploracao = textoFilho(st, 9);
        f.guia = textoFilho(st, 10);
        f.conjuge = textoFilho(st, 11);
        // Only consecutive rows that are both dated get an interval; for example, calvings 350
        // days apart give 350. The first row, and any row next to an undated one, keep a null
        // QVariant.
        if (!filhos.isEmpty() && filhos.last().dtParto.isValid() && f.dtParto.isValid())
            f.intervalo = qint32(filhos.last().dtParto.daysTo(f.dtParto));
        filhos << f;
    }
    return filhos;
}

qint32 IntervaloMedio(const QList<Filho>& filhos)
{
    // Every row's date goes in, invalid ones included, in row order; the filtering and averaging
    // happen in Numeros::IntervaloMedio.
    std::vector<QDate> datas;
    for (const Filho& f : filhos)
        datas.push_back(f.dtParto);
    return Numeros::IntervaloMedio(datas);
}

}  // namespace Descendencia
