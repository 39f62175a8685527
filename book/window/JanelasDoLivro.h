#pragma once
// What the book window hands to the book's printing and to the annex book,
// which other parts of the program build: one opener each, reached through
// the table of openers.

#include "ui/Abridores.h"

#include <QString>

namespace JanelasDoLivro {

// Book lines on one printed page of the book.
constexpr int AnimaisPorPagina = 21;

// One page of the book: the lines primeira to ultima (with those passed to
// history when historico), followed by the change listing of those lines
// when alteracoes.
struct PaginaLivro {
    qint32 Proprietario = 0;
    QString Exploracao;
    bool Historico = false;
    bool Alteracoes = false;
    int Pagina = 0;
    qint32 Primeira = 0;
    qint32 Ultima = 0;
};
inline const ui::Abridor<void(const PaginaLivro& pagina, QWidget* dono)> ImprimirPaginaLivro{
    QStringLiteral("ImprimirPaginaLivro"), QStringLiteral("Imprimir Página")};

// The annex book of the holding the header shows, with the lines passed to
// history when historico.
struct CabecalhoLivro {
    QString PropNumero;
    QString PropNome;
    QString PropContribuinte;
    QString ExpMarca;
    QString ExpDesignacao;
    QString ExpLocProducao;
    QString LivroNumero;
    QString LivroAnexo;
    QString DtAbertura;
};
inline const ui::Abridor<void(const CabecalhoLivro& cabecalho, bool historico, QWidget* dono)> AbrirLivroAnexo{
    QStringLiteral("AbrirLivroAnexo"), QStringLiteral("Livro Anexo")};

}  // namespace JanelasDoLivro
