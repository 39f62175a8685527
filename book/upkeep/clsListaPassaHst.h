#pragma once
// The lines selected for history as the window's grid shows them: the
// selection's rows are kept as read (the snapshot) and each cell's text is
// made only when the grid asks for it. Read-only. Each heading carries its
// column's key (Qt::UserRole), for the printout.

#include "book/upkeep/PassagemHistorico.h"

#include <QAbstractTableModel>

#include <vector>

class clsListaPassaHst : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Coluna { Linha, Auricular, DtNascimento, Sexo, AuricularMae, DtSaida, DtMorte, Matadouro, Exploracao,
                  DocSaida, NumColunas };

    explicit clsListaPassaHst(std::vector<PassagemHistorico::LinhaLivro> linhas = {}, QObject* parent = nullptr);

    int NumRegistos() const { return int(linhas_.size()); }
    const PassagemHistorico::LinhaLivro& linha(int row) const { return linhas_[std::size_t(row)]; }

    // The text of a cell, as the grid and the printout show it.
    QString GetData(int field, int record) const;
    static QString chave(int coluna);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<PassagemHistorico::LinhaLivro> linhas_;
};
