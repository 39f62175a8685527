#pragma once
// What the generator's parts share: their random stream, a prepared insert
// and the reading of rows back, so that each part works from the file
// alone and keeps to its own stream.

#include "platform/db/Statement.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace db {
class Connection;
}

namespace gerador::detalhe {

// splitmix64: the same numbers on every platform and library, which the
// standard distributions do not promise.
class Aleatorio {
public:
    explicit Aleatorio(quint64 semente) : estado_(semente) {}
    quint64 seguinte()
    {
        quint64 z = (estado_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int ate(int n) { return n <= 0 ? 0 : static_cast<int>(seguinte() % static_cast<quint64>(n)); }
    int entre(int de, int ate_) { return de + ate(ate_ - de + 1); }
    bool chance(int porCento) { return ate(100) < porCento; }
    double valor(double de, double ate_, int casas = 2)
    {
        const double escala = casas == 2 ? 100.0 : 10.0;
        const int passos = static_cast<int>((ate_ - de) * escala);
        return de + ate(passos + 1) / escala;
    }

private:
    quint64 estado_;
};

// A prepared INSERT of the named columns.
class Insercao {
public:
    Insercao(db::Connection& c, const QString& tabela, const QStringList& colunas);
    void operator()(const QVariantList& valores);

private:
    db::Statement st_;
};

// A prepared statement run once per row.
class Repetida {
public:
    Repetida(db::Connection& c, const QString& sql) : st_(c, sql) {}
    void operator()(const QVariantList& valores);

private:
    db::Statement st_;
};

// Each row of a query, in the order the query gives.
void cadaLinha(db::Connection& c, const QString& sql, const std::function<void(const db::Statement&)>& linha,
               const QVariantList& valores = {});

// A stored date; invalid for Null.
QDate dataDe(const QVariant& valor);

// The users the generator adds and whose names sign its change logs.
constexpr int utilizadoresGerados = 4;
QString utilizadorGerado(int i);

// An ear tag of the numbering the generator uses, with its check digit.
QString auricularGerado(int grupo2, int grupo6);

// The part's own stream: the same seed gives each part other numbers, and a
// part added later moves no earlier one.
inline Aleatorio fluxo(quint64 semente, quint64 parte)
{
    return Aleatorio(semente * 0x2545F4914F6CDD1DULL + parte);
}

// What the parts added after the herd work from.
struct Ampliacao {
    db::Connection& c;
    quint64 semente;
    QDate hoje;
    int escala;  // animals in thousands
};

// Bulls, ancestors, dams and sires; Mod.255-B births, and the deaths and
// ear-tag losses of Mod.255 and Mod.376-B that follow them.
void genealogia(const Ampliacao& a);
// Occurrences, retention periods, weighings, exit and carcass data, pen
// prices and days, accumulated postings.
void maneio(const Ampliacao& a);
// The holdings' book data and its change log, the book change log of
// current and history lines, the annex book.
void livros(const Ampliacao& a);

}  // namespace gerador::detalhe
