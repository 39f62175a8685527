#pragma once
// The territorial division tree "Tabela de Divisão Territorial": districts
// and municipalities under the mainland and island roots, each
// municipality's parishes read on its first expansion. Opened through
// clsTbINE, which positions it and takes back the place copied.

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class fTbINE : public QDialog {
    Q_OBJECT

public:
    explicit fTbINE(QWidget* parent = nullptr);

    // The place to open on (0: none), set before showing.
    int nDistOri = 0;
    int nConcOri = 0;
    int nFregOri = 0;

    QTreeWidget* Lista;
    QPushButton* bCopiar;
    QPushButton* bSair;
    QProgressBar* Fita;
    QStatusBar* Estado;
    QLabel* painelDistrito;   // "distrito"
    QLabel* painelConcelho;   // "concelho"
    QLabel* painelFreguesia;  // "freguesia"
    QLabel* painelFita;       // "fita"

    // The node of a place; null when the tree has none.
    QTreeWidgetItem* No(int distrito, int concelho = 0, int freguesia = 0) const;
    // Whether a node is a place (not a root nor the "..." placeholder).
    static bool ELugar(const QTreeWidgetItem* no);

    void Copiar();

signals:
    void Copiou(int nDistrito, int nConcelho, int nFreguesia);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int resultado) override;

private:
    void CarregarArvore();
    void CarregarFreguesias(QTreeWidgetItem* concelho);
    void Posicionar();
    void MostrarCodigos(const QTreeWidgetItem* no);
    void Dispor();

    void Registar(QTreeWidgetItem* no, int distrito, int concelho, int freguesia, char nivel);

    bool primeiraActivacao_ = true;
    QHash<QString, QTreeWidgetItem*> nos_;  // by "district/municipality/parish"
};
