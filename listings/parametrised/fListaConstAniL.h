#pragma once
// The saved listing definitions: one is handed back to load (CarregarLista)
// or deleted here, after a question.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QPushButton;

class fListaConstAniL : public QDialog {
    Q_OBJECT

public:
    explicit fListaConstAniL(QWidget* parent = nullptr);

    GrelhaFlex* Grelha;
    QPushButton* bEliminar;
    QPushButton* bCarregar;
    QPushButton* bSair;

signals:
    void CarregarLista(qint32 NumListagem);

public slots:
    void done(int resultado) override;

private:
    void FormatarGrelha();
    void PreencherGrelha();
    bool EliminarListagem(qint32 numero);
    qint32 NumeroActual() const;
    void Carregar();
    void Eliminar();
    void Seta();

    FlexGrid* linhas_;
};
