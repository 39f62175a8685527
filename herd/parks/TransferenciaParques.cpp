/*
 * Reads a holding's animals with their pen, breed and situation, lists the holding's pens, and
 * writes pen moves. selecao ends in its WHERE clause, so callers append "AND …" clauses and bind
 * their values after proprietario and exploracao. GravarTransferencias runs its updates in one
 * transaction, committed after the last line.
 */
#include "herd/parks/TransferenciaParques.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace TransferenciaParques {

namespace {

// The trailing space lets appended clauses follow directly.
const QString selecao = QStringLiteral(
    "SELECT Animais.Auricular, Animais.NumCasa, Animais.DtNascimento, Animais.Sexo, TbRacas.Designacao, "
    "Parques.Designacao, TbSituacoes.Designacao, Animais.Parque "
    "FROM ((Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo) "
    "LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo) "
    "LEFT JOIN Parques ON Animais.Parque = Parques.Numero AND Animais.Exploracao = Parques.Exploracao "
    "AND Animais.Proprietario = Parques.Proprietario "
    "WHERE Animais.Proprietario = ? AND Animais.Exploracao = ? ");

AnimalParque lerAnimal(const db::Statement& s)
{
    AnimalParque a;
    a.auricular = s.value(0).toString();
    a.numCasa = s.value(1).toString();
    // A null birth date stays a null QVariant instead of an invalid date.
    a.dtNascimento = s.isNull(2) ? QVariant() : QVariant(s.value(2).toDate());
    // Only "F", after trimming and uppercasing, reads as Fêmea; anything else, including empty,
    // reads as Macho.
    a.sexo = s.value(3).toString().trimmed().toUpper() == u"F" ? QStringLiteral("Fêmea") : QStringLiteral("Macho");
    a.raca = s.value(4).toString();
    a.parque = s.value(5).toString();
    a.situacao = s.value(6).toString();
    a.nParque = s.value(7).toInt();
    return a;
}

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

}  // namespace

std::vector<AnimalParque> CarregarAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, bool todos)
{
    QString sql = selecao;
    QVariantList valores{proprietario, exploracao};
    // A pen of 0 or below means no pen filter.
    if (parque > 0) {
        sql += "AND Animais.Parque = ? ";
        valores << parque;
    }
    // Valido comes from a LEFT JOIN, so this also drops animals with no matching situation.
    if (!todos)
        sql += "AND TbSituacoes.Valido = 1 ";
    sql += "ORDER BY Animais.Auricular";
    db::Statement s(ligacao(), sql);
    s.bindAll(valores);
    std::vector<AnimalParque> animais;
    while (s.step())
        animais.push_back(lerAnimal(s));
    return animais;
}

std::optional<AnimalParque> ReporAnimal(qint32 proprietario, const QString& exploracao, const QString& auricular)
{
    // Only animals with a valid situation qualify, and only the first matching row is read; its
    // situation is then cleared.
    db::Statement s(ligacao(), selecao + "AND Animais.Auricular = ? AND TbSituacoes.Valido = 1");
    s.bindAll({proprietario, exploracao, auricular});
    if (!s.step())
        return std::nullopt;
    AnimalParque a = lerAnimal(s);
    a.situacao.clear();
    return a;
}

std::vector<std::pair<qint32, QString>> ListaDeParques(qint32 proprietario, const QString& exploracao)
{
    db::Statement s(ligacao(), "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
                               "ORDER BY Numero");
    s.bindAll({proprietario, exploracao});
    std::vector<std::pair<qint32, QString>> parques;
    while (s.step())
        parques.emplace_back(s.value(0).toInt(), s.value(1).toString());
    return parques;
}

int GravarTransferencias(qint32 proprietario, const QString& exploracao, const std::vector<Transferencia>& linhas)
{
    // The commit is reached only after every line has executed.
    db::Transaction t(ligacao());
    db::Statement s(ligacao(), "UPDATE Animais SET Parque = ?, DtEntradaParque = ?, DtControlo = ? "
                               "WHERE Auricular = ? AND Proprietario = ? AND Exploracao = ?");
    const QDate hoje = Relogio::Hoje();
    int gravados = 0;
    for (const Transferencia& l : linhas) {
        // The statement is reused, so it is reset before each rebind.
        s.reset();
        // An invalid entry date is stored as null, and DtControlo always gets today's date.
        s.bindAll({l.parque, l.entrada.isValid() ? QVariant(l.entrada) : QVariant(), hoje, l.auricular, proprietario,
                   exploracao});
        // The result is the sum of execute's returns over all lines.
        gravados += s.execute();
    }
    t.commit();
    return gravados;
}

}  // namespace TransferenciaParques
