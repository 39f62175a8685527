#pragma once
// The picker's rows: the animals read so far, each with its mark (1 marked,
// anything else not). A sort reorders the rows themselves, so a mark stays
// with its animal and the grid's order is the order the tags go back in.

#include "documents/picker/LeituraAnimais.h"

#include <QAbstractTableModel>
#include <QStringList>

class ModeloSelAnimais : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Coluna { Seleccao, Auricular, NumLinha, NumCasa, Sexo, DtNascimento, Idade, Peso, Raca, Sigla, Chip, Parque,
                  Colunas };

    using QAbstractTableModel::QAbstractTableModel;

    void Limpar();
    // Appends the animals at the bottom, unmarked.
    // The rows are taken over: the batch is left empty.
    void Acrescentar(std::vector<AnimalSeleccao>& animais);

    int Marca(int linha) const { return linhas_.at(linha).marca; }
    // A data value other than 0 becomes 0, any other 1.
    void Alternar(int linha);
    void Marcar(int linha, bool marcar);
    void MarcarTodas(bool marcar);
    int ContarMarcados() const;
    // The trimmed tags of the marked rows, top to bottom.
    QStringList Marcados() const;
    const AnimalSeleccao& Animal(int linha) const { return linhas_.at(linha).animal; }

    // A cell as the grid shows it.
    QString Texto(int linha, int coluna) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int seccao, Qt::Orientation orientacao, int papel) const override;
    void sort(int coluna, Qt::SortOrder ordem) override;

private:
    struct Linha {
        AnimalSeleccao animal;
        int marca = 0;
    };
    // Orders two rows by a column: numbers and dates by value, texts
    // without regard to case; negative, 0 or positive.
    static int comparar(const Linha& a, const Linha& b, int coluna);

    std::vector<Linha> linhas_;
};
