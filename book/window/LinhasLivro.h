#pragma once
// The rules of the book window without its widgets: the lines of a
// holding's book (with or without the lines passed to history) as the grid
// writes them, the change-log columns of each line, the one-field lookups of
// a line, the page of a grid row and the deleted-line reason. Values always
// go in bound.

#include "core/ProgramState.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace db {
class Statement;
}

namespace grid {
class PrintableGrid;
}

namespace LinhasLivro {

// The grid's columns in order, and their keys.
enum Coluna {
    Estado,
    Pagina,
    Linha,
    Marcacao,
    Auricular,
    DtNascimento,
    Sexo,
    Raca,
    AuricularMae,
    EntDocumento,
    EntDocumentoData,
    EntExpOrigem,
    EntDataEntrada,
    SaiDocumento,
    SaiDocumentoData,
    SaiMatadouro,
    SaiExpDestino,
    SaiDataSaida,
    DataMorte,
    NumeroColunas
};
QString Chave(Coluna coluna);

// The origin cell of a line of an animal born on the holding.
inline QString nascimentoNaExploracao()
{
    return QStringLiteral("Nasc.Exploração");
}

// One line of the book as read.
struct LinhaLivro {
    qint32 Linha = 0;
    QVariant Auricular;
    QVariant DtNascimento;
    QVariant Sexo;
    QVariant Raca;
    QVariant AuricularMae;
    QVariant EntFornecedor;
    QVariant EntExploracao;
    QVariant EntDocumento;
    QVariant EntDocumentoData;
    QVariant EntDataEntrada;
    QVariant SaiDocumento;
    QVariant SaiDocumentoData;
    QVariant SaiMatadouro;
    QVariant SaiExploracao;
    QVariant SaiDataSaida;
    QVariant MorteData;
    bool Desaparecido = false;
    bool MortoExploracao = false;
    bool LinhaEliminada = false;
    bool Historico = false;
};

// A stored date as "yyyy-mm-dd"; "" when it holds no date.
QString DataAnoMesDia(const QVariant& valor);

// The texts of a line's cells, by column; colunaDesaparecidos is the
// setting LivrosColDesap (0 exit date, 1 death date, 2 both).
std::vector<QString> Celulas(const LinhaLivro& linha, int colunaDesaparecidos);

// Reads a holding's book line by line, in line order, so that a load can
// stop half way. The count is known before the first line.
class Leitura {
public:
    Leitura(qint32 proprietario, const QString& exploracao, bool historico,
            const db::Database& base = Arranque::DBase());
    ~Leitura();
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;

    int Total() const { return total_; }
    // The next line; false at the end.
    bool Proxima(LinhaLivro& linha);

private:
    std::unique_ptr<db::Statement> consulta_;
    int total_ = 0;
};

// The columns (keys) each line's change log marks, by line number, read
// in one query: Campo by any case, "EntExploracao" for the origin column.
// The entry document's two columns are left out on a birth on the holding,
// which the caller tells by the line's origin cell.
std::map<qint32, QStringList> CamposAlterados(qint32 proprietario, const QString& exploracao,
                                              const db::Database& base = Arranque::DBase());
// The column key a change-log Campo marks on a line; "" for none.
QString ColunaDoCampo(const QString& campo, const QString& origem);

// The one-field lookups of a line of Livros; a missing line or an empty
// field gives false, "" or 0.
bool AnimalDesaparecido(qint32 proprietario, const QString& exploracao, qint32 linha);
bool AnimalMortoNaExploracao(qint32 proprietario, const QString& exploracao, qint32 linha);
QString DataMorteDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha);
QString DataSaidaDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha);
QString MotivoEliminacaoDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha);
qint32 TipoDocumentoEntrada(qint32 proprietario, const QString& exploracao, qint32 linha);
qint32 TipoDocumentoSaida(qint32 proprietario, const QString& exploracao, qint32 linha);

// The entry or exit document of a line, from Livros or else LivrosHST:
// type 0 and "" when neither has the line.
struct Documento {
    qint32 tipo = 0;
    QString numero;
};
Documento DocumentoDaLinha(qint32 proprietario, const QString& exploracao, qint32 linha, bool saida);

// The page of a grid row and its first and last book lines, from the page
// numbers the paging wrote (column Pagina). Lines 0 when no row holds it.
struct IntervaloPagina {
    int pagina = 0;
    qint32 primeira = 0;
    qint32 ultima = 0;
};
IntervaloPagina PaginaDaLinha(const grid::PrintableGrid& grelha, int row);

// Stores the reason of a deleted line of Livros in one write transaction;
// the number of lines changed (0 for a line that is not deleted or has
// passed to history). db::Error passes, after the rollback.
int GravarMotivoEliminacao(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& motivo);

// A number read from a cell or a box: its leading number, rounded.
qint32 Inteiro(const QString& texto);

}  // namespace LinhasLivro
