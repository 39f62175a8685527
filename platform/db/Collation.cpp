#include "platform/db/Collation.h"

#include <sqlite3.h>

#include <QCollator>
#include <QLocale>
#include <QString>

namespace db {

namespace {

int comparePortuguese(void* context, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* collator = static_cast<QCollator*>(context);
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int order = collator->compare(left, right);
    if (order != 0)
        return order;
    // Equal for the collator (say "a" and "A"): keep a total order.
    return QString::compare(left, right);
}

void destroyCollator(void* context)
{
    delete static_cast<QCollator*>(context);
}

}  // namespace

void registerPortugueseCollation(sqlite3* handle)
{
    auto* collator = new QCollator(QLocale(QLocale::Portuguese, QLocale::Portugal));
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    collator->setNumericMode(false);
    sqlite3_create_collation_v2(handle, "PT", SQLITE_UTF8, collator, comparePortuguese,
                                destroyCollator);
}

}  // namespace db
