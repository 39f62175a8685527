#pragma once
// The windows of a holding that other parts of the program build (its
// animals, its register book, the book's printing and the list of changes
// to its book parameters), one opener each, reached through the table of
// openers.

#include "ui/Abridores.h"

#include <QString>

namespace JanelasDaExploracao {

// The animal list locked on the holding, valid animals only.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao)> AbrirAnimais{
    QStringLiteral("AbrirAnimaisDaExploracao"), QStringLiteral("Manutenção de Animais")};
// The holding's register book window.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao)> AbrirLivro{
    QStringLiteral("AbrirLivro"), QStringLiteral("Livro de Existências")};
// The print dialog of the holding's register book.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao)> ImprimirLivro{
    QStringLiteral("ImprimirLivro"), QStringLiteral("Emitir Livro")};
// The list of the changes to the holding's book parameters.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao)> AbrirAlteracoesLivro{
    QStringLiteral("AbrirAlteracoesLivro"), QStringLiteral("Alterações aos dados do livro")};

}  // namespace JanelasDaExploracao
