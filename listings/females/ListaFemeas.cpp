#include "listings/females/ListaFemeas.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <QStringList>

namespace ListaFemeas {

namespace {

// Every column of the animal record as the work file has it now.
QList<db::Field> camposAnimais(db::Connection& ligacao)
{
    QList<db::Field> campos = db::tableDef(db::Database(ligacao), QStringLiteral("Animais")).fields;
    for (db::Field& f : campos) {
        f.required = false;
        f.allowZeroLength = true;
    }
    return campos;
}

QList<db::Field> colunasPartos()
{
    using namespace listagens;
    return {Texto("Auricular", 16), Data("UltParto"), Inteiro("Partos")};
}

// The two last columns are made with the table, empty until the count
// fills them: added after the copy, each cost a check of every row copied.
db::Field colunaDtUltimoParto()
{
    return listagens::Data(QStringLiteral("DtUltimoParto"));
}

db::Field colunaNumPartos()
{
    db::Field numPartos = listagens::Inteiro(QStringLiteral("NumPartos"));
    numPartos.type = db::FieldType::Integer;
    numPartos.size = db::Field::standardSize(db::FieldType::Integer);
    return numPartos;
}

// The rows that stay in each class.
QString condicaoClasse(int tipoParto)
{
    switch (tipoParto) {
    case ApenasUmaVez:
        return QStringLiteral("NumPartos <> 1");
    case MaisQueUmaVez:
        return QStringLiteral("NumPartos < 2");
    default:
        return QStringLiteral("NumPartos > 0");
    }
}

}  // namespace

Tabelas Construir(db::Connection& ligacao, const Seleccao& s)
{
    const QList<db::Field> animais = camposAnimais(ligacao);
    QStringList nomes, origem;
    for (const db::Field& f : animais) {
        nomes << f.name;
        origem << QStringLiteral("A.") + f.name;
    }
    QList<db::Field> colunas = animais;
    using listagens::Texto;
    colunas << Texto("Cor1", 50) << Texto("Raca1", 45) << Texto("Aptidao1", 50) << Texto("Proprietario1", 50)
            << Texto("Parque1", 50) << colunaDtUltimoParto() << colunaNumPartos();

    Tabelas t;
    t.femeas = std::make_unique<listagens::TabelaTemporaria>(ligacao, QStringLiteral("ListaFemeas1"), colunas);
    t.femeas->Executar(
        QStringLiteral("INSERT INTO {T} (") + nomes.join(u',')
            + QStringLiteral(", Cor1, Raca1, Aptidao1, Proprietario1, Parque1) SELECT ") + origem.join(u',')
            + QStringLiteral(", C.Designacao, R.Designacao, Ap.Designacao, P.Nome, Pq.Designacao "
                             "FROM Animais AS A LEFT JOIN TbCores AS C ON A.Cor = C.Codigo "
                             "LEFT JOIN TbRacas AS R ON A.Raca = R.Codigo "
                             "LEFT JOIN TbAptidao AS Ap ON A.Aptidao = Ap.Codigo "
                             "LEFT JOIN Proprietarios AS P ON A.Proprietario = P.Numero "
                             "LEFT JOIN TbSituacoes AS S ON A.Situacao = S.Codigo "
                             "LEFT JOIN Parques AS Pq ON A.Parque = Pq.Numero AND A.Exploracao = Pq.Exploracao "
                             "AND A.Proprietario = Pq.Proprietario "
                             "WHERE S.Valido = 1 AND A.DtNascimento >= ? AND A.DtNascimento < ? "
                             "AND UPPER(A.Sexo) = 'F' AND A.Proprietario = ? AND A.Exploracao = ? "
                             "ORDER BY A.Auricular"),
        {db::dateToText(s.nascidasDe), db::dateToText(s.nascidasAte.addDays(1)), s.proprietario, s.exploracao});
    t.encontradas = t.femeas->Registos();
    if (t.encontradas == 0)
        return t;

    // Every recorded offspring counts, whatever its situation or holding.
    t.partos = std::make_unique<listagens::TabelaTemporaria>(ligacao, QStringLiteral("ListaFemeas2"), colunasPartos());
    t.partos->Executar(QStringLiteral("INSERT INTO {T} (Auricular, UltParto, Partos) "
                                      "SELECT T1.Auricular, MAX(A.DtNascimento), COUNT(A.Auricular) FROM ")
                       + t.femeas->Sql()
                       + QStringLiteral(" AS T1 LEFT JOIN Animais AS A ON T1.Auricular = A.AuricularMae "
                                        "GROUP BY T1.Auricular"));
    // One join of the two tables: a lookup of each female's row in table
    // two scanned it whole (neither table has an index), most of the build.
    t.femeas->Executar(QStringLiteral("UPDATE {T} SET DtUltimoParto = T2.UltParto, NumPartos = T2.Partos FROM ")
                       + t.partos->Sql() + QStringLiteral(" AS T2 WHERE T2.Auricular = {T}.Auricular"));
    t.femeas->Executar(QStringLiteral("DELETE FROM {T} WHERE ") + condicaoClasse(s.tipoParto));
    return t;
}

}  // namespace ListaFemeas
