#pragma once
// "Colunas Visíveis" of the offspring listing: every column ticked when
// shown; a tick shows or hides its column at once.

#include <QDialog>

class FlexGrid;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class fListaFilhosC : public QDialog {
    Q_OBJECT

public:
    explicit fListaFilhosC(QWidget* parent = nullptr);

    // The listing's grid, set before the window shows.
    FlexGrid* Grelha = nullptr;

    QListWidget* Lista;
    QPushButton* bSair;

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PreencherLista();
    void Marcou(QListWidgetItem* item);

    bool preenchida_ = false;
};
