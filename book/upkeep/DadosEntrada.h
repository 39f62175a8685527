#pragma once
// The entry data of an animal entered without a document, on plain
// values: read from its initial entry, and corrected in the entry and in
// its book line of type 999, each changed book cell optionally logged, all
// in one write transaction. Messages come after the rollback.

#include <QDate>
#include <QString>

#include <optional>

namespace DadosEntrada {

struct Entrada {
    qint32 Proprietario = 0;
    QString Exploracao;
    QString GuiaEntrada;
    QDate DtEntrada;
    QString ExpOrigem;
};

// The animal's first initial entry; none when it has none. db::Error passes.
std::optional<Entrada> Ler(const QString& auricular);

struct Alteracao {
    qint32 Proprietario = 0;
    QString Exploracao;
    QString Auricular;
    QString GuiaEntrada;  // trimmed by the caller
    QDate DtEntrada;      // invalid: no date
    QString ExpOrigem;    // trimmed by the caller
    bool Registar = false;  // log the book's changed cells
};

enum class Resultado { Gravado, SemLancamento, Falhou };

Resultado Gravar(const Alteracao& alteracao);

}  // namespace DadosEntrada
