#pragma once
// A listing's grid columns as a table: key, caption, date type, alignment,
// hidden flag; the grid emptied to its heading row and given them; and the
// cells of a new row written by key, never by position, so that a sort or a
// column the user moved changes nothing.

#include "controls/grid/PrintableGrid.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

class FlexGrid;

namespace db {
class Recordset;
}

namespace listagens {

struct Coluna {
    QString chave;
    QString legenda;
    bool data = false;
    int alinhamento = grid::AlinhaGeral;
    bool oculta = false;
};

// How the widths are set once the columns are made.
enum class Larguras {
    Legenda,   // the default width, widened to the caption + 100 twips
    Conteudo,  // every column fitted to its contents
};

// One heading row, no fixed column, the columns of the table; the grouping
// of the rows the grid held goes with them.
void PrepararColunas(FlexGrid& grelha, const QList<Coluna>& colunas, Larguras larguras,
                     bool centrarLegendas = false);

// Every column fitted to its contents, the views told.
void AjustarAoConteudo(FlexGrid& grelha);

// Names found once and kept by the text that named them: a long listing
// names the same fields and columns on every row, and finding a name by its
// text again costs more than the value it leads to.
class IndicesPorNome {
public:
    // The index kept for nome; procura finds it the first time.
    template <typename Procura>
    int Indice(const char* nome, Procura&& procura)
    {
        for (const Visto& v : vistos_) {
            if (v.nome == nome && v.texto == nome)
                return v.indice;
        }
        for (const Visto& v : vistos_) {
            if (v.texto == nome)
                return Guardar(nome, v.indice);
        }
        return Guardar(nome, procura(QString::fromUtf8(nome)));
    }

private:
    struct Visto {
        const char* nome;
        QByteArray texto;  // the name's text, should its memory be reused
        int indice;
    };
    int Guardar(const char* nome, int indice);

    std::vector<Visto> vistos_;
};

// The grid's columns by key, each key found once: made once the columns are
// set, for the rows of a fill.
class ColunasDaGrelha {
public:
    explicit ColunasDaGrelha(FlexGrid& grelha) : grelha_(grelha) {}

    FlexGrid& Grelha() const { return grelha_; }
    // -1 for no column of that key.
    int Indice(const char* chave);

private:
    FlexGrid& grelha_;
    IndicesPorNome chaves_;
};

// A row appended at the end, written cell by cell through its column key.
class LinhaNova {
public:
    // Each key found at each cell.
    explicit LinhaNova(FlexGrid& grelha);
    // Each key found once for the rows of a fill.
    explicit LinhaNova(ColunasDaGrelha& colunas);

    // A date value shows in the short date; Null leaves the cell empty.
    LinhaNova& operator()(const QString& chave, const QVariant& valor);
    LinhaNova& operator()(const char* chave, const QVariant& valor);
    // The cell and its hidden value.
    LinhaNova& operator()(const QString& chave, const QVariant& valor, const QVariant& dado);
    LinhaNova& operator()(const char* chave, const QVariant& valor, const QVariant& dado);

    int Row() const { return row_; }

private:
    int Coluna(const char* chave) const;
    void Escrever(int coluna, const QVariant& valor);
    void Escrever(int coluna, const QVariant& valor, const QVariant& dado);

    FlexGrid& grelha_;
    ColunasDaGrelha* colunas_ = nullptr;
    int row_;
};

// The current record of a result set read by field name, each name found
// once: made before the records are read, for every one of them. A name the
// set lacks throws as Recordset::value does.
class CamposDaLinha {
public:
    explicit CamposDaLinha(const db::Recordset& r) : r_(r) {}

    QVariant Valor(const char* campo) const;

private:
    const db::Recordset& r_;
    mutable IndicesPorNome campos_;
};

// A date field as a date for a date cell (Null for Null or no date).
QVariant Data(const db::Recordset& r, const QString& campo);
QVariant Data(const CamposDaLinha& r, const char* campo);
// A field as text (empty for Null).
QString Texto(const db::Recordset& r, const QString& campo);
QString Texto(const CamposDaLinha& r, const char* campo);
// A field's whole-number value (0 for Null or text that is no number).
qint32 Numero(const db::Recordset& r, const QString& campo);
qint32 Numero(const CamposDaLinha& r, const char* campo);

// The cell's text and hidden value of a row, by key.
QString Celula(const FlexGrid& grelha, int row, const QString& chave);
QVariant DadoCelula(const FlexGrid& grelha, int row, const QString& chave);

}  // namespace listagens
