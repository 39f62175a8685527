#pragma once
// A listing's per-workstation table: "_TMP_<name>_" and this computer's
// name, made with typed columns and dropped when the guard goes, whatever
// path leaves its scope (an error, a cancel, a closed window). It lives in
// the connection's TEMP schema: private to this workstation and never
// written into the shared work file, so building it locks nothing there
// and a crash leaves nothing behind.

#include "platform/db/Schema.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace listagens {

// "_TMP_" + nome + "_" + the computer's name with every character outside
// letters, digits, "-" and "_" turned into "_".
QString NomeTabelaTemporaria(const QString& nome);

// Columns as the engine types them; text accepts "" (copied rows may hold it).
db::Field Campo(const QString& nome, db::FieldType tipo, int tamanho = 0);
db::Field Texto(const QString& nome, int tamanho = 255);
db::Field Inteiro(const QString& nome);
db::Field Real(const QString& nome);
db::Field Data(const QString& nome);

class TabelaTemporaria {
public:
    // Drops a table of that name left by an earlier run, then creates it.
    // db::Error passes (nothing is left made).
    TabelaTemporaria(db::Connection& ligacao, const QString& nome, const QList<db::Field>& colunas);
    // Drops the table; never throws. Close the recordsets over it first.
    ~TabelaTemporaria();
    TabelaTemporaria(const TabelaTemporaria&) = delete;
    TabelaTemporaria& operator=(const TabelaTemporaria&) = delete;

    // The name as the Parts write it, and as it stands in SQL (quoted, in
    // the TEMP schema).
    const QString& Nome() const { return nome_; }
    QString Sql() const;

    // Runs one statement with bound values; "{T}" in the text stands for
    // the table. Returns the rows changed.
    int Executar(const QString& sql, const QVariantList& valores = {}) const;
    // "ALTER TABLE ... ADD COLUMN" with the column's type.
    void AdicionarColuna(const db::Field& coluna) const;
    int Registos() const;

    // Whether this workstation has such a table now.
    static bool Existe(db::Connection& ligacao, const QString& nome);
    // A table of that full name as it stands in SQL, for a window handed
    // only its name.
    static QString SqlDe(db::Connection& ligacao, const QString& nome);

private:
    void largar() const;

    db::Connection& ligacao_;
    QString nome_;
};

}  // namespace listagens
