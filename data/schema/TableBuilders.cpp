/*
 * Fills db::Field, db::Index and db::TableDef values from short argument lists; nothing here
 * touches a database. The typed field helpers all go through field, and the named index helpers
 * all go through index with fixed flags, two of them under the name PrimaryKey.
 */
#include "data/schema/TableBuilders.h"

namespace schema {

db::Field field(const QString& name, db::FieldType type, int textSize)
{
    db::Field f;
    f.name = name;
    f.type = type;
    // textSize is passed on for every type and standardSize derives the stored size from it and
    // the type; the typed helpers other than text leave it 0.
    f.size = db::Field::standardSize(type, textSize);
    // Zero length is allowed on Text and Memo only; required is never set here.
    f.allowZeroLength = type == db::FieldType::Text || type == db::FieldType::Memo;
    return f;
}

db::Field text(const QString& name, int size) { return field(name, db::FieldType::Text, size); }
db::Field memo(const QString& name) { return field(name, db::FieldType::Memo); }
db::Field integer(const QString& name) { return field(name, db::FieldType::Integer); }
db::Field longInt(const QString& name) { return field(name, db::FieldType::Long); }
db::Field real(const QString& name) { return field(name, db::FieldType::Double); }
db::Field date(const QString& name) { return field(name, db::FieldType::Date); }

db::Index index(const QString& name, const QStringList& fields, bool primary, bool unique, bool required)
{
    db::Index i;
    i.name = name;
    for (const QString& f : fields)
        i.fields.append(db::IndexField{f, false});
    i.primary = primary;
    i.unique = unique;
    i.required = required;
    return i;
}

db::Index primaryKey(const QStringList& fields)
{
    return index("PrimaryKey", fields, true, true, true);
}

db::Index primaryOnly(const QStringList& fields)
{
    // Same name as primaryKey, but unique and required stay false.
    return index("PrimaryKey", fields, true, false, false);
}

db::Index plainIndex(const QString& name, const QStringList& fields)
{
    return index(name, fields, false, false, false);
}

db::TableDef table(const QString& name, const QList<db::Field>& fields, const QList<db::Index>& indexes)
{
    db::TableDef def;
    def.name = name;
    def.fields = fields;
    def.indexes = indexes;
    return def;
}

}  // namespace schema
