#pragma once
// The register-book writes that every document shares: opening an entry
// line numbered after the holding's highest line over the book and its
// history, and closing an animal's open line: the lowest-numbered line of
// the holding with its ear tag, no exit document and not deleted.

#include "data/posting/Escrita.h"

namespace posting {

// The entry part of a new line.
struct EntradaLivro {
    QString Auricular;
    QDate DtNascimento;
    QString Sexo;
    QString Raca;  // the breed's name
    QString AuricularMae;
    QString EntDocumento;
    QDate EntDocumentoData;
    QDate EntDataEntrada;
    qint32 EntDocumentoTipo = 0;
    qint32 EntFornecedor = 0;
    QString EntExploracao;
};

// Opens lines in one holding's book. The first line takes the holding's
// next number, reserved by the caller's write transaction; each further
// line the number after.
class AberturaLivro {
public:
    AberturaLivro(qint32 proprietario, const QString& exploracao);
    void abrir(const EntradaLivro& entrada);

private:
    qint32 proprietario_;
    QString exploracao_;
    qint32 linha_;
    Repetida inserir_;
};

// Closes open lines of one holding's book: sets the named columns on the
// animal's open line; false when it has none.
class FechoLivro {
public:
    FechoLivro(qint32 proprietario, const QString& exploracao, const QStringList& colunas);
    bool fechar(const QString& auricular, const QVariantList& valores);

private:
    qint32 proprietario_;
    QString exploracao_;
    Repetida actualizar_;
};

}  // namespace posting
