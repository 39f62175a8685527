#pragma once
// What every posting procedure shares: the work file's connection, the
// failure message of the posting procedures, and prepared writes made once
// per call and run once per animal, so that a document of any size costs
// one statement preparation per table.

#include "platform/db/Error.h"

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

// The posting procedures' failure box: the first line, an empty line,
// "Erro: " with the number, and the description; exclamation icon, OK.
void avisarFalha(const QString& primeiraLinha, const QString& titulo, const db::Error& erro);

// Runs the work; on a database error shows the failure box with the first
// line as it stands then, and answers false.
template <typename Trabalho, typename PrimeiraLinha>
bool comAviso(const QString& titulo, PrimeiraLinha primeiraLinha, Trabalho trabalho)
{
    try {
        trabalho();
        return true;
    } catch (const db::Error& erro) {
        avisarFalha(primeiraLinha(), titulo, erro);
        return false;
    }
}

// Add-or-edit of one row by its key: the named columns are set on the row
// whose key matches (the key columns too, so the stored text takes the new
// spelling), or on a new row; columns not named keep their values, or are
// Null in a new row. Values follow the column order; the columns written
// only on a new row come last.
class Gravacao {
public:
    Gravacao(const QString& tabela, const QStringList& chave, const QStringList& colunas,
             const QStringList& soAoAdicionar = {});
    ~Gravacao();
    // True when a new row was added.
    bool gravar(const QVariantList& valores, const QVariantList& valoresAoAdicionar = {});

private:
    QList<int> posicaoChave_;
    std::unique_ptr<db::Statement> actualizar_;
    std::unique_ptr<db::Statement> inserir_;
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
