#pragma once
// The 24 lines of a Mod.253 guide as values: texts, numbers, dates, codes
// and ticks, one column per key. The grid shows them in the user's locale
// ("1 234,500" for a weight), the save reads the values, never the text on
// screen. Column 0 holds the line numbers and the marker of the current
// line; the heading of the current column is drawn blue and bold.

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// The consanguinity mark of an ear-tag cell, also the window's legend.
QPixmap ImagemRiscoGuia253();

struct ColunaGuia253 {
    enum Tipo { Fixa, Texto, Numero, Data, Lista, Caixa };
    QString chave;
    QString titulo;
    Tipo tipo = Texto;
    QString formato = {};  // numbers: the picture they are shown with
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    int tamanho = 0;  // texts: the most characters the cell takes (0: any)
};

// Code and designation of a drop-down column.
using ListaGuia253 = QList<QPair<qint32, QString>>;

class ModeloGrelhaGuia253 : public QAbstractTableModel {
    Q_OBJECT
public:
    // The lines of a whole guide.
    static constexpr int Linhas = 24;
    static QList<int> TodasAsLinhas();
    // The line numbers 1 to n.
    static QList<int> Numeradas(int n);

    // One row per guide line number given, in that order (every line of a
    // new guide unless told otherwise).
    explicit ModeloGrelhaGuia253(QList<ColunaGuia253> colunas, QList<int> numeros = TodasAsLinhas(),
                                 QObject* parent = nullptr);

    // The rows again, all empty, one per number given.
    void setNumeros(QList<int> numeros);
    // One empty row more at the end, standing for that number (a grid
    // whose lines grow as they are typed).
    void acrescentarLinha(int numero);
    // Rows are addressed 1 to linhas(); each stands for a guide line number.
    int linhas() const { return int(numeros_.size()); }
    int numeroDaLinha(int linha) const { return numeros_.value(linha - 1); }
    void setNumeroDaLinha(int linha, int numero);

    // The column of a key, -1 for none.
    int coluna(const QString& chave) const;
    const ColunaGuia253& definicao(int coluna) const { return colunas_[coluna]; }

    // A value of the column's type, or an invalid QVariant for an empty
    // cell.
    QVariant valor(int linha, const QString& chave) const;
    void setValor(int linha, const QString& chave, const QVariant& valor);
    // A value written with the text it shows (a fill that writes a date in
    // a fixed form); the cell's next value shows as its column does.
    void setValor(int linha, const QString& chave, const QVariant& valor, const QString& mostrado);
    // What the cell shows.
    QString texto(int linha, const QString& chave) const;
    double numero(int linha, const QString& chave) const;
    QString auricular(int linha) const { return valor(linha, QStringLiteral("Auricular")).toString(); }
    bool temAnimal(int linha) const { return !auricular(linha).trimmed().isEmpty(); }
    // Every cell of the line but its number, its pictures and highlight.
    void limparLinha(int linha);

    void setLista(const QString& chave, const ListaGuia253& lista);
    const ListaGuia253& lista(const QString& chave) const;

    // The consanguinity picture of the ear-tag cell.
    void setRisco(int linha, bool risco);
    bool risco(int linha) const { return riscos_.contains(linha); }
    // A negative result: red and bold.
    void setNegativo(int linha, const QString& chave, bool negativo);
    bool negativo(int linha, const QString& chave) const;
    // A saved line: its cells in the tooltip colour; emptying the line
    // keeps the mark. What stays editable in it is the grid's setting.
    void setGravada(int linha, bool gravada);
    bool gravada(int linha) const { return gravadas_.contains(linha); }
    // A document's editor decides cell by cell what a saved line still
    // lets the user change, and shows its tag bold; where a saved line is
    // closed whole (the initial entries), nothing in it is editable or
    // tickable.
    enum class LinhasGravadas { DecideAJanela, Fechadas };
    void setLinhasGravadas(LinhasGravadas modo) { linhasGravadas_ = modo; }
    // A picture in a cell with a hidden text beside it, both kept when the
    // line is emptied.
    void setImagem(int linha, const QString& chave, const QPixmap& imagem, const QString& dado);
    QString dado(int linha, const QString& chave) const;

    // Which ticks the user may change, beyond a line with an animal (all of
    // them unless told).
    using PodeMarcar = std::function<bool(int linha, const QString& chave)>;
    void setPodeMarcar(PodeMarcar p) { podeMarcar_ = std::move(p); }

    void setActual(int linha, int coluna);
    int linhaActual() const { return linhaActual_; }
    int colunaActual() const { return colunaActual_; }

    // The text a value of a column is shown as, and the date a typed text
    // stands for (invalid when it is none).
    QString mostrar(int coluna, const QVariant& valor) const;
    static QDate lerData(const QString& texto);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A tick changed by the user.
    void marcou(int linha, const QString& chave);

private:
    QVariant& celula(int linha, int coluna) { return celulas_[std::size_t(linha - 1)][std::size_t(coluna)]; }
    QString textoDaCelula(int linha, int coluna) const;
    void mudou(int linha, int coluna);

    bool existe(int linha) const { return linha >= 1 && linha <= linhas(); }
    bool fechada(int linha) const
    {
        return linhasGravadas_ == LinhasGravadas::Fechadas && gravadas_.contains(linha);
    }

    QList<ColunaGuia253> colunas_;
    QList<int> numeros_;
    std::vector<std::vector<QVariant>> celulas_;
    QHash<QString, ListaGuia253> listas_;
    QSet<int> riscos_;
    QSet<QPair<int, int>> negativos_;
    QSet<int> gravadas_;
    LinhasGravadas linhasGravadas_ = LinhasGravadas::DecideAJanela;
    QHash<QPair<int, int>, QPair<QPixmap, QString>> imagens_;
    QHash<QPair<int, int>, QString> mostrados_;
    PodeMarcar podeMarcar_;
    int linhaActual_ = 1;
    int colunaActual_ = 1;
};
