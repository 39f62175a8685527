/*
 * Reads, deletes and closes rows of the users file's `Registo` table for one user, always through
 * the stored spellings of the name that NomesUtilizador::iguaisA matches, bound as parameters in
 * an IN list. grafiasContadas reads each stored name and its row count in one grouped query.
 * CarregarRegisto uses that count to reserve its list and scale progress; the other functions use
 * only the names. Dates and hours are stored as text and parsed here by fixed positions, with Qt's
 * ISO reading as the fallback.
 */
#include "users/register/RegistoAcessos.h"

#include "data/lookups/LeituraCampos.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "users/NomesUtilizador.h"

#include <QHash>
#include <QStringList>

namespace RegistoAcessos {

namespace {

QString tabela(const db::Database& users)
{
    // Every query here splices this qualified name in with arg, since a table name cannot be bound
    // as a parameter.
    return users.qualify(QStringLiteral("Registo"));
}

// The stored spellings of the name, each to be bound, and how many rows
// they hold (one pass over the table for both).
struct Grafias {
    QStringList nomes;
    qint64 linhas = 0;
};

Grafias grafiasContadas(const db::Database& users, const QString& utilizador)
{
    db::Statement nomes(users.connection(),
                        QStringLiteral("SELECT Utilizador, COUNT(*) FROM %1 GROUP BY Utilizador").arg(tabela(users)));
    QStringList todos;
    QHash<QString, qint64> contagem;
    while (nomes.step()) {
        todos << nomes.value(0).toString();
        // The count is keyed by the exact stored spelling, so each spelling keeps its own count,
        // and the loop below adds up the counts of the matching ones.
        contagem.insert(todos.last(), nomes.value(1).toLongLong());
    }
    // The braced init fills nomes and leaves linhas at 0; two matching spellings holding 40 and 3
    // rows give linhas 43.
    Grafias g{NomesUtilizador::iguaisA(todos, utilizador)};
    for (const QString& n : g.nomes)
        g.linhas += contagem.value(n);
    return g;
}

QStringList grafias(const db::Database& users, const QString& utilizador)
{
    return grafiasContadas(users, utilizador).nomes;
}

// One placeholder per name, comma-joined, so 3 gives "?,?,?", matched one to one by valores.
QString marcadores(qsizetype quantos)
{
    QStringList lista;
    for (qsizetype i = 0; i < quantos; ++i)
        lista << QStringLiteral("?");
    return lista.join(QLatin1Char(','));
}

QVariantList valores(const QStringList& textos)
{
    QVariantList lista;
    for (const QString& t : textos)
        lista << t;
    return lista;
}

// The number written at texto[de, de + quantos), or -1 where a character
// there is not a digit.
int digitos(QStringView texto, qsizetype de, qsizetype quantos)
{
    int n = 0;
    for (qsizetype i = de; i < de + quantos; ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        // Accumulates left to right, so "0915" read from 0 for 4 goes 0, 9, 91, 915.
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Stored as "YYYY-MM-DD[ HH:MM:SS]"; read without time zones, and the
// stored form by hand (Qt's parser costs more than the rest of a row);
// any other form goes to Qt's ISO reading.
QDate data(const QVariant& valor)
{
    if (valor.isNull())
        return QDate();
    const QString texto = valor.toString();
    // Dashes at positions 4 and 7 must be there before the fixed digit fields at 0, 5 and 8 are
    // read.
    if (texto.size() >= 10 && texto[4] == u'-' && texto[7] == u'-') {
        const int ano = digitos(texto, 0, 4);
        const int mes = digitos(texto, 5, 2);
        const int dia = digitos(texto, 8, 2);
        if (ano >= 0 && mes >= 0 && dia >= 0)
            return QDate(ano, mes, dia);
    }
    // For shorter or differently shaped text, only its first ten characters are tried as an ISO
    // date, and an unreadable value ends as an invalid QDate.
    return QDate::fromString(texto.left(10), Qt::ISODate);
}

// The hour sits at characters 11 to 18 of a full "YYYY-MM-DD HH:MM:SS" text; anything shorter than
// 19 characters, an empty or null value included, yields a null QTime.
QTime hora(const QVariant& valor)
{
    const QString texto = valor.toString();
    if (texto.size() < 19)
        return QTime();
    if (texto[13] == u':' && texto[16] == u':') {
        const int h = digitos(texto, 11, 2);
        const int m = digitos(texto, 14, 2);
        const int s = digitos(texto, 17, 2);
        // Each field is range-checked here, so an hour of 24 or a minute of 60 falls through to
        // Qt's reading of the same eight characters.
        if (h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60)
            return QTime(h, m, s);
    }
    return QTime::fromString(texto.mid(11, 8), Qt::ISODate);
}

}  // namespace

QList<Entrada> CarregarRegisto(const db::Database& users, const QString& utilizador,
                               const std::function<void(int)>& progresso)
{
    QList<Entrada> entradas;
    // One grouped pass gives both the names to bind and the row total; no matching name returns an
    // empty list without running the select.
    const auto [nomes, total] = grafiasContadas(users, utilizador);
    if (nomes.isEmpty())
        return entradas;
    // Reserving the counted total keeps emplaceBack from reallocating while rows are filled in
    // place.
    entradas.reserve(total);
    int percentagem = 0;
    db::Statement rows(users.connection(),
                       QStringLiteral("SELECT Utilizador, DtEntrada, HrEntrada, DtSaida, HrSaida, Activa FROM %1 "
                                      "WHERE Utilizador IN (%2) ORDER BY DtEntrada, HrEntrada")
                           .arg(tabela(users), marcadores(nomes.size())));
    rows.bindAll(valores(nomes));
    while (rows.step()) {
        // Filled in place: a row copied in costs as much as its reading.
        Entrada& e = entradas.emplaceBack();
        e.utilizador = rows.value(0).toString();
        // The raw entry values are kept beside their parsed forms, because ApagarEntradas binds
        // them back to match the row exactly as stored.
        e.dtEntrada = rows.value(1);
        e.hrEntrada = rows.value(2);
        e.dataEntrada = data(e.dtEntrada);
        e.horaEntrada = hora(e.hrEntrada);
        e.dataSaida = data(rows.value(3));
        e.horaSaida = hora(rows.value(4));
        // Only a measure of exactly 1 counts as active, the same test the deletes use to spare a
        // row.
        e.activa = Leitura::medida(rows.value(5)) == 1;
        // Told only when the figure changes: a long register pays nothing
        // for its bar.
        const int agora = int(qMin<qint64>(100, entradas.size() * 100 / total));
        if (progresso && agora != percentagem)
            progresso(percentagem = agora);
    }
    return entradas;
}

int ApagarEntradas(const db::Database& users, const QList<Entrada>& entradas)
{
    // All the per-entry deletes run in one transaction, committed only after the loop.
    db::Transaction t(users.connection());
    // Each entry is matched by its stored name, entry date and entry hour. The Activa test spares
    // active rows even when they are listed, and IS NULL is spelled out because NULL <> 1 is not
    // true in SQL, so rows with a null flag would otherwise stay.
    db::Statement apagar(users.connection(),
                         QStringLiteral("DELETE FROM %1 WHERE Utilizador = ? AND DtEntrada = ? AND HrEntrada = ? "
                                        "AND (Activa IS NULL OR Activa <> 1)")
                             .arg(tabela(users)));
    int apagadas = 0;
    for (const Entrada& e : entradas) {
        apagar.bindAll({e.utilizador, e.dtEntrada, e.hrEntrada});
        apagadas += apagar.execute();
        // reset lets the same prepared statement be bound and run again for the next entry.
        apagar.reset();
    }
    t.commit();
    return apagadas;
}

int ApagarInactivas(const db::Database& users, const QString& utilizador)
{
    db::Transaction t(users.connection());
    // The spellings are read inside the transaction, so the delete uses the same names the lookup
    // found.
    const QStringList nomes = grafias(users, utilizador);
    int apagadas = 0;
    if (!nomes.isEmpty())
        apagadas = users.connection().execute(
            QStringLiteral("DELETE FROM %1 WHERE Utilizador IN (%2) AND (Activa IS NULL OR Activa <> 1)")
                .arg(tabela(users), marcadores(nomes.size())),
            valores(nomes));
    t.commit();
    return apagadas;
}

int FecharSessoesAbertas(const db::Database& users, const QString& utilizador)
{
    // A single UPDATE with no transaction of its own; only rows flagged exactly 1 change, so it
    // returns how many sessions were still open.
    const QStringList nomes = grafias(users, utilizador);
    if (nomes.isEmpty())
        return 0;
    return users.connection().execute(
        QStringLiteral("UPDATE %1 SET Activa = 0 WHERE Utilizador IN (%2) AND Activa = 1")
            .arg(tabela(users), marcadores(nomes.size())),
        valores(nomes));
}

}  // namespace RegistoAcessos
