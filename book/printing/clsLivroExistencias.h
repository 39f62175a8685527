#pragma once
// The printing of a holding's register book and of its annex: the whole
// book or one page of it, 21 lines a page, landscape, with the change marks
// of its cells; each with its cover. Each caller makes its own instance for
// one request.

#include "book/changes/ListagensAlteracoes.h"
#include "book/printing/LinhasAnexo.h"
#include "data/lookups/Relogio.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
struct LivroListado;
class fEmiteLivros;

namespace prn {
class Printer;
}
namespace RostoLivro {
struct Modelo;
}

class clsLivroExistencias {
public:
    explicit clsLivroExistencias(prn::Printer& impressora);
    clsLivroExistencias();

    qint32 Proprietario = 0;
    QString Exploracao;
    bool Rostos = false;
    bool Historico = false;
    bool Alteracoes = false;
    bool Observacoes = false;
    // The date the processing line of the pages shows.
    QDate DataImpressao = Relogio::Hoje();

    static constexpr int AnimaisPorPagina() { return 21; }

    // Asks in "Emissão de Livros" what to print and prints it; returns when
    // the dialog is gone.
    void Imprimir(QWidget* dono = nullptr);
    // The whole book; false when nothing was delivered.
    bool ImprimirLivro();
    // The lines nPrimeiro to nUltimo, footed as page nPagina of the book.
    bool ImprimirPaginaLivro(int nPagina, qint32 nPrimeiro, qint32 nUltimo);

    // The whole annex, after its cover when Rostos; false when nothing
    // was delivered.
    bool ImprimirAnexo();
    // The annex lines nPrimeiro to nUltimo (both in), footed as page nPagina.
    bool ImprimirPaginaAnexo(int nPagina, qint32 nPrimeiro, qint32 nUltimo);

    // Printed pages of the whole book, with history when Historico.
    qint32 TotalPaginasLivro() const;
    // The page number the footer prints: 0 counts the document's pages.
    int NumeroPagina() const { return numeroPagina_; }

    // Whether the change log holds a change of that cell (key in any case).
    static bool CampoAlterado(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& chave);
    // Whether the cover prints the page total ([Configuracao] TotalPaginas).
    static bool ImprimirTotalPaginas();
    // The text broken at single blanks into lines that fit between esquerda
    // and direita in the printer's current font; at least one line.
    static QStringList DividirTexto(const QString& texto, double esquerda, double direita,
                                    const prn::Printer& impressora);

    // The cover of the register book, a document of its own; false when it
    // stopped on an error.
    bool ImprimirRostoLivro();
    // The annex's cover, the same page with the aid agency's heading.
    bool ImprimirRostoAnexo();
    // The change listings of the whole book, each a document printed only
    // when it has rows; false when one stopped on an error.
    bool ListarRegistosAlterados();
    bool ListarAlteracoesParametros();
    bool ListarLinhasEliminadas();
    // The altered records, then the deleted lines, of the lines nPrimeiro to
    // nUltimo; the page number plays no part. No second listing after a
    // failed first.
    bool ImprimirPaginaAlteracoes(int nPagina, qint32 nPrimeiro, qint32 nUltimo);

    // The cover's lookups; empty text when nothing is found.
    static QString MoradaProprietario(qint32 proprietario);
    static QString ContribuinteProprietario(qint32 proprietario);
    static QString CodigoDivisaoAdministrativa(qint32 proprietario, const QString& exploracao);
    static QString DescricaoRegiaoAgraria(qint16 regiao);
    static QString DescricaoZonaAgraria(qint16 regiao, qint16 zona);

private:
    // A change listing's document on the frame, after the printer check.
    void ImprimirListaRegistosAlterados(const std::vector<ListagensAlteracoes::RegistoAlterado>& linhas);
    void ImprimirListaLinhasEliminadas(const std::vector<ListagensAlteracoes::LinhaEliminada>& linhas);
    void ImprimirListaAlteracoesParametros(const std::vector<ListagensAlteracoes::AlteracaoParametro>& linhas);
    // Reads and prints one listing with the hourglass, the error shown once.
    bool listagem(const std::function<void()>& corpo);
    LivroListado livroListado() const;
    // The processing line of the pages and covers, with the program's version.
    QString textoProcessado() const;
    bool imprimirLinhas(const QString& filtro, const QVariantList& valores);
    bool imprimirRosto(const RostoLivro::Modelo& modelo, const QString& campoObs, const QString& titulo);
    // The annex lines read, the cover first when asked for, then the pages.
    bool imprimirAnexo(std::optional<LinhasAnexo::Intervalo> intervalo, bool rosto);
    // The annex pages of the lines, a document of its own.
    void ImprimirCorpoAnexo(const std::vector<LinhasAnexo::Linha>& linhas);
    void fForma_Terminou(bool Cancelado, bool Livro, bool Anexo, bool Rostos, bool Historico, bool Alteracoes,
                         bool AlteracoesPar, bool Observacoes);
    // The runs chosen, in order, until one fails.
    void despachar(bool Livro, bool Anexo, bool AlteracoesPar);

    fEmiteLivros* fForma = nullptr;
    bool falhou_ = false;  // the last run stopped on a printer or database error

    prn::Printer& impressora_;
    int numeroPagina_ = 0;
};
