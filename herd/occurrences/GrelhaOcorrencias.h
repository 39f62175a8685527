#pragma once
// The batch grid of the occurrence entry: 50 fixed rows over a FlexGrid,
// edited in place. The type column edits in a list of every type and keeps
// the code beside the designation it shows; the date columns edit through
// the workstation's date mask; the document and ear-tag cells take no more
// than their fields hold. A typed value reaches its cell only through the
// grid's one explicit check (Validar), which the window handles.

#include "controls/grid/GrelhaFlex.h"

#include <QString>

#include <utility>
#include <vector>

class GrelhaOcorrencias : public GrelhaFlex {
    Q_OBJECT

public:
    using Tipos = std::vector<std::pair<qint32, QString>>;

    explicit GrelhaOcorrencias(QWidget* parent = nullptr);

    FlexGrid* grelha() const { return grelha_; }
    int coluna(const QString& chave) const;
    QString texto(int row, const QString& chave) const;
    void setTexto(int row, const QString& chave, const QString& texto);
    // The type of a row (0 for none), and setting it by its code.
    qint32 codigo(int row) const;
    void setCodigo(int row, qint32 codigo);

    // The types the list offers, ordered by designation.
    void setTipos(Tipos tipos) { tipos_ = std::move(tipos); }

    QWidget* criarEditor(QWidget* pai, const QModelIndex& index) override;
    void prepararEditor(QWidget* editor, const QModelIndex& index) const override;
    QString textoDoEditor(QWidget* editor) const override;

protected:
    void guardar(int row, int col, const QString& texto) override;

private:
    FlexGrid* grelha_;
    Tipos tipos_;
};
