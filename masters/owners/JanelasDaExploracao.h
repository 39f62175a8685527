#pragma once
// The windows of a holding that other parts of the program build (its
// animals, its register book, the book's printing and the list of changes
// to its book parameters): one opener each, telling the user the function
// is not available until that window exists.

#include <QString>

namespace JanelasDaExploracao {

// The animal list locked on the holding, valid animals only.
void AbrirAnimais(qint32 proprietario, const QString& exploracao);
// The holding's register book window.
void AbrirLivro(qint32 proprietario, const QString& exploracao);
// The print dialog of the holding's register book.
void ImprimirLivro(qint32 proprietario, const QString& exploracao);
// The list of the changes to the holding's book parameters.
void AbrirAlteracoesLivro(qint32 proprietario, const QString& exploracao);

}  // namespace JanelasDaExploracao
