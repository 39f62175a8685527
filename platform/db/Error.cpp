/*
 * Turns database failures into numbered Errors with Portuguese texts. describe looks up the text
 * for a number and fills its %1. fromSqlite passes a SQLite result code and message through
 * numberFor, which picks a number and extracts the table or field name the message carries, then
 * builds the description with describe. Every Error carries its number in what() as well as in
 * number().
 */
#include "platform/db/Error.h"

#include <sqlite3.h>

#include <QHash>
#include <QRegularExpression>

namespace db {

// what() reads like "3022: As alterações ...", with the number first, so a plain std::exception
// handler still shows it.
Error::Error(int number, const QString& description, int sqliteCode, const QString& sql,
             const QString& function)
    : std::runtime_error(QString("%1: %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description),
      sqliteCode_(sqliteCode),
      sql_(sql),
      function_(function)
{
}

QString describe(int number, const QString& argument)
{
    static const QHash<int, QString> texts = {
        {ErrEngine, "Erro do motor de base de dados."},
        {ErrNoTransaction, "Tentou confirmar ou anular uma transacção sem a ter iniciado."},
        {ErrTableExists, "A tabela '%1' já existe."},
        {ErrObjectNotFound, "O motor de base de dados não encontrou o objecto '%1'."},
        {ErrDuplicateField, "Não é possível definir o campo '%1' mais do que uma vez."},
        {ErrDuplicateIndex, "Já existe um índice com o nome '%1'."},
        {ErrNoCurrentRecord, "Não existe registo actual."},
        {ErrUpdateWithoutEdit, "Update ou CancelUpdate sem AddNew ou Edit."},
        {ErrDuplicateKey,
         "As alterações pedidas à tabela não foram efectuadas porque criariam valores "
         "duplicados no índice ou na chave primária."},
        {ErrFileNotFound, "Não foi possível encontrar o ficheiro '%1'."},
        {ErrReadOnly, "Não é possível actualizar. A base de dados ou o objecto é só de leitura."},
        {ErrFieldNotUpdatable, "O campo '%1' não pode ser actualizado."},
        {ErrFileInUse, "Não foi possível utilizar '%1'; o ficheiro já está em uso."},
        {ErrNotADatabase, "O ficheiro '%1' não é uma base de dados ou está danificado."},
        {ErrCantOpen, "O motor de base de dados não consegue abrir o ficheiro '%1'."},
        {ErrTableNotFound, "O motor de base de dados não encontrou a tabela ou consulta '%1'."},
        {ErrSyntax, "Erro de sintaxe na instrução SQL."},
        {ErrFieldTooSmall,
         "O campo '%1' é demasiado pequeno para aceitar a quantidade de dados que tentou "
         "adicionar."},
        {ErrRecordDeleted, "O registo foi eliminado."},
        {ErrLocked, "Não foi possível actualizar; a base de dados está bloqueada por outro utilizador."},
        {ErrItemNotFound, "Item '%1' não encontrado nesta colecção."},
        {ErrNullNotAllowed, "O campo '%1' não pode conter um valor Nulo."},
        {ErrNumericOverflow, "Capacidade do campo numérico '%1' excedida."},
        {ErrInvalidArgument, "Argumento inválido."},
        {ErrTransactionLost,
         "A transacção foi anulada pelo motor de base de dados depois de um erro."},
        {ErrCancelled, "A operação foi cancelada."},
        {ErrDiskFull, "Não há espaço suficiente no disco."},
        {ErrDataType, "Erro de conversão do tipo de dados no campo '%1'."},
    };
    // An unknown number falls back to the ErrEngine text instead of an empty description.
    QString text = texts.value(number, texts.value(ErrEngine));
    // Texts without %1 are returned untouched, so an argument passed with one of them has no
    // effect.
    if (text.contains("%1"))
        text = text.arg(argument);
    return text;
}

namespace {

// "CHECK constraint failed: len_Nome" -> ("len", "Nome"); our CHECK constraints
// are named kind_field so that a refusal names its field.
bool checkConstraint(const QString& message, QString& kind, QString& field)
{
    // The field part runs greedily to the end, so range_Preco_Unit gives kind range and field
    // Preco_Unit; azl also matches, but numberFor has no number of its own for it and gives
    // ErrInvalidArgument.
    static const QRegularExpression re("CHECK constraint failed: (len|range|azl|type)_(.+)$");
    const auto m = re.match(message);
    if (!m.hasMatch())
        return false;
    kind = m.captured(1);
    field = m.captured(2);
    return true;
}

QString afterLastDot(const QString& s)
{
    // Drops a schema or table qualifier: "Clientes.Nome" gives "Nome", and text with no dot is
    // only trimmed.
    const int dot = s.lastIndexOf('.');
    return dot < 0 ? s.trimmed() : s.mid(dot + 1).trimmed();
}

int numberFor(int code, const QString& message, QString& argument)
{
    // The low byte of an extended code is its primary code, so for example SQLITE_BUSY_SNAPSHOT
    // reduces to SQLITE_BUSY and the second switch sees every variant of a family.
    const int primary = code & 0xFF;
    // Extended constraint codes are matched first; any other constraint kind falls through to the
    // primary switch, which has no SQLITE_CONSTRAINT case and so gives ErrEngine.
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return ErrDuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        // SQLite reports "NOT NULL constraint failed: Clientes.Nome", so the argument becomes
        // "Nome".
        argument = afterLastDot(message);
        return ErrNullNotAllowed;
    case SQLITE_CONSTRAINT_CHECK: {
        QString kind;
        if (checkConstraint(message, kind, argument))
            return kind == "len"     ? ErrFieldTooSmall
                   : kind == "range" ? ErrNumericOverflow
                   : kind == "type"  ? ErrDataType
                                     : ErrInvalidArgument;
        return ErrInvalidArgument;
    }
    default:
        break;
    }
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrLocked;
    case SQLITE_READONLY:
        return ErrReadOnly;
    case SQLITE_FULL:
        return ErrDiskFull;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrNotADatabase;
    case SQLITE_CANTOPEN:
        return ErrCantOpen;
    case SQLITE_INTERRUPT:
        return ErrCancelled;
    // A plain SQLITE_ERROR carries no detail in its code, so the message text is matched to name a
    // missing table or column, an existing table or a duplicate column.
    case SQLITE_ERROR: {
        static const QRegularExpression noTable("^no such table: (.+)$");
        static const QRegularExpression exists("^table (.+) already exists$");
        static const QRegularExpression noColumn("^(?:no such column|table .+ has no column named): ?(.+)$");
        static const QRegularExpression dupColumn("^duplicate column name: (.+)$");
        if (auto m = noTable.match(message); m.hasMatch()) {
            // A message such as "no such table: main.Produtos" yields "Produtos", with the schema
            // dropped.
            argument = afterLastDot(m.captured(1));
            return ErrTableNotFound;
        }
        if (auto m = exists.match(message); m.hasMatch()) {
            argument = afterLastDot(m.captured(1));
            return ErrTableExists;
        }
        if (auto m = noColumn.match(message); m.hasMatch()) {
            argument = afterLastDot(m.captured(1));
            return ErrItemNotFound;
        }
        if (auto m = dupColumn.match(message); m.hasMatch()) {
            // Taken as written, without dropping a qualifier.
            argument = m.captured(1);
            return ErrDuplicateField;
        }
        if (message.contains("syntax error"))
            return ErrSyntax;
        return ErrEngine;
    }
    default:
        return ErrEngine;
    }
}

}  // namespace

Error fromSqlite(int sqliteCode, const QString& sqliteMessage, const QString& sql,
                 const QString& function)
{
    QString argument;
    const int number = numberFor(sqliteCode, sqliteMessage, argument);
    QString description = describe(number, argument);
    // Only these two generic numbers get the engine's own message appended, since their texts name
    // nothing; for example ErrSyntax reads "Erro de sintaxe na instrução SQL. (near "FROM": syntax
    // error)".
    if (number == ErrEngine || number == ErrSyntax)
        description += " (" + sqliteMessage + ")";
    return Error(number, description, sqliteCode, sql, function);
}

}  // namespace db
