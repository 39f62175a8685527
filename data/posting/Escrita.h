#pragma once
// What every posting procedure shares: the work file's connection, the
// failure of the posting procedures, and prepared writes made once
// per call and run once per animal, so that a document of any size costs
// one statement preparation per table.

#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>

namespace db {
class Connection;
class Statement;
}  // namespace db

namespace posting {

db::Connection& ligacao();

// A date as stored: Null when it is not one.
QVariant data(const QDate& dia);
// A time of day as the engine keeps one: on 30 December 1899; Null for
// an invalid time.
QVariant hora(const QTime& hora);

// A posting's failure, with the message that reports it. A posting never
// shows it: that would hold the write lock on every file while the user
// reads. The save that called it rolls back, then shows it.
struct Falha {
    msg::Message aviso;
    void mostrar() const;
};

// The posting procedures' failure message: the first line, an empty line,
// "Erro: " with the number, and the description; exclamation icon, OK.
Falha falhaDeEscrita(const QString& primeiraLinha, const QString& titulo, const db::Error& erro);

// Runs the work; a database error becomes the posting's Falha, with the
// first line as it stands then.
template <typename Trabalho, typename PrimeiraLinha>
bool comFalha(const QString& titulo, PrimeiraLinha primeiraLinha, Trabalho trabalho)
{
    try {
        trabalho();
        return true;
    } catch (const db::Error& erro) {
        throw falhaDeEscrita(primeiraLinha(), titulo, erro);
    }
}

// Add-or-edit of one row by its key, in one statement (an upsert on the
// key's unique index, never a replace): the named columns are set on the
// row whose key matches (the key columns too, so the stored text takes the
// new spelling) or on a new row; columns not named keep their values, or
// are Null in a new row. Values follow the column order; the columns
// written only on a new row come last.
class Gravacao {
public:
    Gravacao(const QString& tabela, const QStringList& chave, const QStringList& colunas,
             const QStringList& soAoAdicionar = {});
    ~Gravacao();
    void gravar(const QVariantList& valores, const QVariantList& valoresAoAdicionar = {});

private:
    std::unique_ptr<db::Statement> st_;
};

// A prepared statement run once per row with new values.
class Repetida {
public:
    explicit Repetida(const QString& sql);
    ~Repetida();
    // The rows changed.
    int executar(const QVariantList& valores);

private:
    std::unique_ptr<db::Statement> st_;
};

// INSERT of the named columns.
QString sqlInsercao(const QString& tabela, const QStringList& colunas);

}  // namespace posting
