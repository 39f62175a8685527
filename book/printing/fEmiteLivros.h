#pragma once
// "Emissão de Livros": what to print of a holding's books. It never closes
// itself: whoever handles Terminou prints and then calls Fechar.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

class fEmiteLivros : public QDialog {
    Q_OBJECT
public:
    explicit fEmiteLivros(QWidget* parent = nullptr);

    QGroupBox* Moldura;
    QCheckBox* Livro[2];
    QCheckBox* Rosto;
    QCheckBox* cHistorico;
    QCheckBox* cAlteracoes;
    QCheckBox* cAlteracoesPar;
    QCheckBox* cObs;
    QPushButton* bConfPRN;
    QPushButton* bEmitir;
    QPushButton* bCancelar;
    QStatusBar* Estado;
    QLabel* impressora;

    // Stores the place and closes.
    void Fechar();
    // Esc answers as "&Cancelar".
    void reject() override;

signals:
    void Terminou(bool Cancelado, bool Livro, bool Anexo, bool Rostos, bool Historico, bool Alteracoes,
                  bool AlteracoesPar, bool Observacoes);

private:
    void alargarAosTextos();
    void mostrarImpressora();
    void alteracoesMudou();
    void emitir();
};
