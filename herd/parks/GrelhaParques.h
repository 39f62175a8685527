#pragma once
// The grid of the animals to transfer: its "Parque" cells are chosen from
// the holding's pens in a drop-down list; a cell shows the pen's name and
// keeps its number beside it (CellData), empty for no pen.

#include "controls/grid/GrelhaFlex.h"

#include <utility>
#include <vector>

class GrelhaParques : public GrelhaFlex {
    Q_OBJECT
public:
    using Parques = std::vector<std::pair<qint32, QString>>;

    explicit GrelhaParques(QWidget* parent = nullptr);

    void setParques(Parques parques) { parques_ = std::move(parques); }
    const Parques& parques() const { return parques_; }

    // Writes a pen number into a "Parque" cell (0 or a pen the holding has
    // not: empty).
    void setParque(int row, qint32 numero);
    qint32 Parque(int row) const;

    QWidget* criarEditor(QWidget* pai, const QModelIndex& index) override;
    void prepararEditor(QWidget* editor, const QModelIndex& index) const override;
    QString textoDoEditor(QWidget* editor) const override;

protected:
    void guardar(int row, int col, const QString& texto) override;

private:
    int colunaParque() const;

    Parques parques_;
};
