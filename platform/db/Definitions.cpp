/*
 * Validates table definitions before they are created, rewrites them into the form the catalogue
 * reports, and compares two of them. checkDefinition checks the name, then the fields, then the
 * indexes, and throws at the first problem. sameStructure compares exactly, so a requested
 * definition matches one read back only after normalized has aligned its sizes, its index field
 * spellings and its unique flag. notNullFields merges required fields and the members of primary
 * or required indexes into one upper-case name set.
 */
#include "platform/db/Definitions.h"

#include <algorithm>

namespace db {

namespace {

// Reported as the failing function in every Error these checks raise.
const char* const checkFunction = "checkDefinition";

Error invalid(const QString& description)
{
    return Error(ErrInvalidArgument, description, 0, QString(), checkFunction);
}

bool knownType(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Date:
    case FieldType::Text:
    case FieldType::Memo:
        return true;
    }
    return false;
}

// Names are compared after toUpper, so "Nome" and "NOME" count as the same field and the second
// raises ErrDuplicateField; only Text fields have their size checked, which must be in 1..255.
void checkFields(const TableDef& def)
{
    if (def.fields.isEmpty())
        throw invalid(QString("A tabela '%1' não tem campos.").arg(def.name));
    QSet<QString> seen;
    for (const Field& field : def.fields) {
        if (field.name.trimmed().isEmpty())
            throw invalid(QString("A tabela '%1' tem um campo sem nome.").arg(def.name));
        if (!knownType(field.type))
            throw invalid(QString("O tipo do campo '%1' não é válido.").arg(field.name));
        if (field.type == FieldType::Text && (field.size < 1 || field.size > 255))
            throw invalid(QString("O tamanho do campo '%1' não é válido.").arg(field.name));
        const QString key = field.name.toUpper();
        if (seen.contains(key))
            throw schemaError(ErrDuplicateField, field.name, checkFunction);
        seen.insert(key);
    }
}

// Index names collide case-insensitively, like field names; primarySeen lets the first primary
// index pass and rejects any later one, but only after that index has passed its own name and
// field checks.
void checkIndexes(const TableDef& def)
{
    QSet<QString> seen;
    bool primarySeen = false;
    for (const Index& index : def.indexes) {
        const QString key = index.name.toUpper();
        if (index.name.trimmed().isEmpty())
            throw invalid(QString("A tabela '%1' tem um índice sem nome.").arg(def.name));
        if (seen.contains(key))
            throw schemaError(ErrDuplicateIndex, index.name, checkFunction);
        seen.insert(key);
        if (index.fields.isEmpty())
            throw invalid(QString("O índice '%1' não tem campos.").arg(index.name));
        for (const IndexField& field : index.fields) {
            if (!def.field(field.name))
                throw invalid(QString("O índice '%1' usa o campo '%2', que a tabela não tem.")
                                  .arg(index.name, field.name));
        }
        if (index.primary && primarySeen)
            throw invalid(QString("A tabela '%1' já tem uma chave primária.").arg(def.name));
        primarySeen = primarySeen || index.primary;
    }
}

// Names are compared case-sensitively here, so "nome" and "Nome" differ even though checkFields
// treats them as one field.
bool sameField(const Field& a, const Field& b)
{
    return a.name == b.name && a.type == b.type && a.size == b.size
           && a.allowZeroLength == b.allowZeroLength && a.required == b.required;
}

bool sameIndex(const Index& a, const Index& b)
{
    if (a.name != b.name || a.primary != b.primary || a.unique != b.unique
        || a.required != b.required || a.fields.size() != b.fields.size())
        return false;
    for (int i = 0; i < a.fields.size(); ++i) {
        if (a.fields[i].name != b.fields[i].name
            || a.fields[i].descending != b.fields[i].descending)
            return false;
    }
    return true;
}

// The size test comes first because std::equal with three iterators reads as many elements of b as
// a has.
template <typename T, typename Same>
bool sameLists(const QList<T>& a, const QList<T>& b, Same same)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

}  // namespace

Error schemaError(int number, const QString& argument, const QString& function)
{
    return Error(number, describe(number, argument), 0, QString(), function);
}

void checkDefinition(const TableDef& def)
{
    if (def.name.trimmed().isEmpty())
        throw invalid("A tabela não tem nome.");
    checkFields(def);
    checkIndexes(def);
}

Field normalized(const Field& field)
{
    Field result = field;
    result.size = Field::standardSize(field.type, field.size);
    return result;
}

// Index field names are looked up in the input definition and replaced by the field's own
// spelling; a name with no matching field is left as it is.
TableDef normalized(const TableDef& def)
{
    TableDef result = def;
    for (Field& field : result.fields)
        field = normalized(field);
    for (Index& index : result.indexes) {
        // A primary index always reads back as unique, so a primary index given with unique=false
        // still compares equal.
        index.unique = index.unique || index.primary;
        for (IndexField& indexField : index.fields) {
            if (const Field* field = def.field(indexField.name))
                indexField.name = field->name;
        }
    }
    return result;
}

bool sameStructure(const TableDef& a, const TableDef& b)
{
    return sameLists(a.fields, b.fields, sameField) && sameLists(a.indexes, b.indexes, sameIndex);
}

// A field named in two places, say required and also in the primary index, appears only once
// because the names go into a set.
QSet<QString> notNullFields(const TableDef& def)
{
    QSet<QString> names;
    for (const Field& field : def.fields) {
        if (field.required)
            names.insert(field.name.toUpper());
    }
    for (const Index& index : def.indexes) {
        if (!index.primary && !index.required)
            continue;
        for (const IndexField& field : index.fields)
            names.insert(field.name.toUpper());
    }
    return names;
}

}  // namespace db
