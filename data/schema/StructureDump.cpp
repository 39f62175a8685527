/*
 * Renders a data file's catalogue as comparable text. structureDump sorts the table names without
 * regard to case, reads each table's definition and joins the tableDump blocks. tableDump writes
 * the header line, then one line per field, index and property, in the order the definition holds
 * them. The field and index helpers append a flag word only when that flag is set, always in the
 * same order, so equal layouts give equal text.
 */
#include "data/schema/StructureDump.h"

#include <algorithm>

namespace schema {

namespace {

QString fieldLine(const db::Field& field)
{
    QString line = QString("  Field %1 %2 %3").arg(field.name, typeName(field.type)).arg(field.size);
    if (field.allowZeroLength)
        line += " AllowZeroLength";
    if (field.required)
        line += " Required";
    return line;
}

QString indexLine(const db::Index& index)
{
    QStringList fields;
    for (const db::IndexField& f : index.fields)
        fields.append(f.descending ? f.name + " DESC" : f.name);
    QString line = QString("  Index %1 (%2)").arg(index.name, fields.join(", "));
    if (index.primary)
        line += " Primary";
    if (index.unique)
        line += " Unique";
    if (index.required)
        line += " Required";
    return line;
}

}  // namespace

QString typeName(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Boolean: return "Boolean";
    case db::FieldType::Byte: return "Byte";
    case db::FieldType::Integer: return "Integer";
    case db::FieldType::Long: return "Long";
    case db::FieldType::Currency: return "Currency";
    case db::FieldType::Single: return "Single";
    case db::FieldType::Double: return "Double";
    case db::FieldType::Date: return "Date";
    case db::FieldType::Text: return "Text";
    case db::FieldType::Memo: return "Memo";
    }
    // A value outside the listed cases still prints, as Type followed by its number, e.g. Type11.
    return QString("Type%1").arg(static_cast<int>(type));
}

QString tableDump(const db::TableDef& table)
{
    QStringList lines{"Table " + table.name};
    for (const db::Field& f : table.fields)
        lines.append(fieldLine(f));
    for (const db::Index& i : table.indexes)
        lines.append(indexLine(i));
    for (auto p = table.properties.cbegin(); p != table.properties.cend(); ++p)
        lines.append(QString("  Property %1 = %2").arg(p.key(), p.value()));
    // Every block ends with a newline, so joining blocks with another newline leaves one empty
    // line between tables.
    return lines.join('\n') + '\n';
}

QString structureDump(const db::Database& db)
{
    QStringList names = db::tableNames(db);
    // Sorting makes the dump independent of the order in which the catalogue lists its tables.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QStringList tables;
    for (const QString& name : names)
        tables.append(tableDump(db::tableDef(db, name)));
    return tables.join('\n');
}

}  // namespace schema
