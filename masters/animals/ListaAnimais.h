#pragma once
// The animal list's rules on plain values: the query of each choice of
// owner, holding, pen, valid box and builder condition, its ordering, the
// columns it hides, a search condition typed by the user, and the
// printout's observation lines. The list is kept by the animals' keys and
// read a screenful at a time, so it stays quick over a whole register.

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace ListaAnimais {

struct Escolhas {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    bool Validos = false;
    QString Filtro;  // the filter builder's condition; empty for none
};

struct Coluna {
    const char* legenda;
    const char* campo;  // the field of the list's recordset
    int largura;        // twips
};
// The grid's sixteen columns in order.
const QList<Coluna>& Colunas();
inline constexpr int ColunaProprietario = 1;
inline constexpr int ColunaExploracao = 2;
inline constexpr int ColunaParque = 14;

// The ORDER BY expression of a column's field (names in the Portuguese
// order); any other field orders by itself.
QString ExpressaoOrdem(const QString& ordem);

// Of the owner, holding and pen columns, those the choices hide.
QList<int> ColunasEscondidas(const Escolhas& escolhas);

// The SELECT of the list and the values it binds.
QString Consulta(const Escolhas& escolhas, const QString& ordem, QVariantList& valores);
// The list, kept by the animals' keys, editable on their own fields.
db::Recordset Abrir(const db::Database& db, const Escolhas& escolhas, const QString& ordem);

// A search of the text in a field of that type, as a bound condition: a
// date must read as one (else no value), text matches as a pattern with *
// and ? as wildcards, a number matches by its value (or as a pattern when
// the text holds a wildcard).
struct Busca {
    QString condicao;
    QVariantList valores;
};
std::optional<Busca> CondicaoBusca(db::FieldType tipo, const QString& campo, const QString& texto);

// "Proprietário: n - name", then "Exploração: " and "Parque: " lines as far
// as they are chosen; empty without an owner.
QString Observacoes(qint32 proprietario, const QString& nome, const QString& exploracao,
                    const QString& designacaoExploracao, qint32 parque, const QString& designacaoParque);

}  // namespace ListaAnimais
