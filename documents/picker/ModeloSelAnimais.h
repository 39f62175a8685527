#pragma once
// The picker's rows: the animals read so far, each with its mark (1 marked,
// anything else not). A sort reorders the rows themselves, so a mark stays
// with its animal and the grid's order is the order the tags go back in.
// A reading's animals are taken in one go, none shown, and show at the
// bottom in one insertion each time the window shows its progress
// (Mostrar): until then no view, sort or count sees them.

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
    // Takes the animals in place of the list's, unmarked, none shown.
    void Receber(std::vector<AnimalSeleccao> animais);
    // Shows the animals taken up to this many in all.
    void Mostrar(int animais);
    // Lets go of the animals taken but not shown (a reading stopped).
    void LargarOcultos();

    int Marca(int linha) const { return marcas_.at(linha); }
    // A data value other than 0 becomes 0, any other 1.
    void Alternar(int linha);
    void Marcar(int linha, bool marcar);
    void MarcarTodas(bool marcar);
    int ContarMarcados() const;
    // The trimmed tags of the marked rows, top to bottom.
    QStringList Marcados() const;
    const AnimalSeleccao& Animal(int linha) const { return animais_.at(linha); }

    // A cell as the grid shows it.
    QString Texto(int linha, int coluna) const;
    // Ranks a column's cells as the lengths of their texts do, without
    // making the texts (fitting a column on thousands of rows).
    qsizetype Comprimento(int linha, int coluna) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int seccao, Qt::Orientation orientacao, int papel) const override;
    void sort(int coluna, Qt::SortOrder ordem) override;

private:
    // Orders two rows by a column: numbers and dates by value, texts
    // without regard to case; negative, 0 or positive.
    int comparar(int a, int b, int coluna) const;

    // The shown rows first, then those taken but not shown yet; a mark for
    // each.
    std::vector<AnimalSeleccao> animais_;
    std::vector<int> marcas_;
    int mostradas_ = 0;
};
