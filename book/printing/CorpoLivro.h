#pragma once
// The pages of the register book: the state every step of a page shares,
// and the steps, each in a file of its own (set-up and page loop, header,
// cells of a row, row marks and ruling, footer).

#include <QImage>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <vector>

namespace prn {
class Printer;
}

namespace CorpoLivro {

// One book line as the page prints it.
struct Linha {
    qint32 numero = 0;
    QString auricular, nascimento, sexo, raca, auricularMae;
    QString entDocumento, entDocumentoData, entExploracao, exploracao, entDataEntrada;
    QString saiDocumento, saiDocumentoData, saiMatadouro, saiExploracao, saiDataSaida, morteData;
    qint32 saiDocumentoTipo = 0;
    bool desaparecido = false;
    bool mortoExploracao = false;
    bool eliminada = false;
};

// Column boundaries X(0)..X(15), mm.
constexpr double X[16] = {10, 25, 58, 76, 85, 105, 133, 150, 165, 180, 197, 212, 227, 242, 257, 272};
constexpr double MargemTopo = 5;
constexpr int LinhasPorPagina = 21;
constexpr double AlturaGrelha = 138;
constexpr double AlturaLinha = AlturaGrelha / LinhasPorPagina;

struct Estado {
    Estado(prn::Printer& p, qint32 proprietario, QString exploracao) :
        p(p), proprietario(proprietario), exploracao(std::move(exploracao))
    {
    }
    prn::Printer& p;
    qint32 proprietario;
    QString exploracao;
    int numeroPagina = 0;  // 0: the document's own page
    qint32 totalPaginas = 0;
    QString modelo;
    QString processado;
    QImage nota, alterado, eliminado;
    double dobroLarguraX = 0, dobroLarguraY = 0;
    double topoLinha = 0, fundoLinha = 0, fundoGrelha = 0, linhaTexto = 0;
    int naPagina = 0;
    bool linhaAlterada = false;
    // The column headings as DividirTexto breaks them, the same on every page.
    std::vector<QStringList> titulos;
    // "linha|campo" in lower case, for the lines of the current page.
    QSet<QString> alteracoes;
};

// The three marks drawn on the pages.
QImage ImagemNota();
QImage ImagemAlterado();
QImage ImagemEliminado();

// The lines handed in, in line order, as pages; total pages for the footer.
void Imprimir(Estado& e, const std::vector<Linha>& linhas);

void Cabecalho(Estado& e, const Linha& primeira);
void CelulasLinha(Estado& e, const Linha& l);
void MarcasERegras(Estado& e, const Linha& l);
void Rodape(Estado& e);

// Shared by the cells: the altered-cell mark when the cell was changed.
void MarcarSeAlterado(Estado& e, const Linha& l, int coluna, std::initializer_list<const char*> chaves);
// The text with its last characters dropped until it fits the width.
QString Cortado(const prn::Printer& p, const QString& texto, double largura);
void Texto(prn::Printer& p, const QString& texto, double x, double y);

}  // namespace CorpoLivro
