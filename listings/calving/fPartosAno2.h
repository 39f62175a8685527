#pragma once
// "Colunas Visíveis": the map's identification columns and its mean
// interval, ticked when shown; "&Confirmar" shows or hides each as ticked,
// "Cancelar" (and Esc) leaves them all as they were.

#include <QDialog>

class FlexGrid;
class QListWidget;
class QPushButton;

class fPartosAno2 : public QDialog {
    Q_OBJECT

public:
    explicit fPartosAno2(QWidget* parent = nullptr);

    // The map's grid, set before the window shows.
    FlexGrid* Grelha = nullptr;

    QListWidget* Lista;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PreencherLista();
    void Confirmar();

    bool preenchida_ = false;
};
