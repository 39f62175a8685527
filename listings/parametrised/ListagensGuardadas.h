#pragma once
// Listing definitions kept in the work file (Listagens, Listagens1) under
// a number. Saves run in one write transaction that takes the next number
// inside it, so two workstations saving at once each get their own; the
// window asks whether to overwrite before calling, never during it.

#include "listings/parametrised/DefinicaoListagem.h"
#include "data/lookups/Relogio.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace ListaParam {

qint32 MaiorNumeroListagem(const db::Database& base);
bool ExisteListagem(const db::Database& base, qint32 numero);

struct Gravacao {
    qint32 numero = 0;  // the number saved under
    QString erro;       // the failure message, after the rollback
};
// numero 0: a new definition, numbered inside the transaction; otherwise the
// definition is written again under that number.
Gravacao GravarListagem(const db::Database& base, const Definicao& definicao, qint32 numero,
                        const QString& utilizador, const QDate& hoje = Relogio::Hoje());

// The saved definition; none when its header row is gone (its columns, if
// any, are still read into `colunas`).
struct ListagemGuardada {
    bool existe = false;
    Definicao definicao;
};
ListagemGuardada CarregarListagem(const db::Database& base, qint32 numero);

struct ResumoListagem {
    qint32 numero = 0;
    QString nome;
    QString utilizador;
    QDate dtCriacao;
};
QList<ResumoListagem> ListagensGuardadas(const db::Database& base);
// Removes the definition and its columns in one transaction.
void EliminarListagem(const db::Database& base, qint32 numero);

}  // namespace ListaParam
