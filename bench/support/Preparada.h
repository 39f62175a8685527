#pragma once
// The raw side of the document benchmarks: one prepared statement on the
// work file's own handle, its values bound from a list (texts as text,
// doubles as reals, the rest as integers) and stepped to its end.

#include "core/ProgramState.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QVariant>

#include <stdexcept>

class Preparada {
public:
    explicit Preparada(const char* sql)
    {
        if (sqlite3_prepare_v2(ligacao(), sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(ligacao()));
    }
    ~Preparada() { sqlite3_finalize(st_); }
    Preparada(const Preparada&) = delete;
    Preparada& operator=(const Preparada&) = delete;

    // The first column of the last row read, as an integer.
    QVariant correr(const QVariantList& valores)
    {
        sqlite3_reset(st_);
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant& v = valores[i];
            if (v.typeId() == QMetaType::QString) {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(st_, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(st_, i + 1, v.toDouble());
            } else {
                sqlite3_bind_int64(st_, i + 1, v.toLongLong());
            }
        }
        QVariant r;
        while (sqlite3_step(st_) == SQLITE_ROW)
            r = sqlite3_column_int64(st_, 0);
        return r;
    }

    static sqlite3* ligacao() { return Arranque::Dados().connection().handle(); }

private:
    sqlite3_stmt* st_ = nullptr;
};
