#pragma once
// Every entry by Mod.253 guide in the current book, in the counting grouping
// grid: the user groups them by origin, sex, breed or destination and reads
// how many lines each group holds. The owner, holding and period boxes are
// the window's own; the analysis covers every entry line, also those
// without an entry date.

#include <QDialog>

class ComboNum;
class ComboText;
class GrelhaGruposCount;
class QDateEdit;
class QPushButton;
class QToolButton;

class fAnaliseMovimentos : public QDialog {
    Q_OBJECT

public:
    explicit fAnaliseMovimentos(QWidget* parent = nullptr);

    ComboNum* Proprietario;
    ComboText* Exploracao;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QDateEdit* DtInferior;
    QDateEdit* DtSuperior;
    QPushButton* btnAnalisar;
    GrelhaGruposCount* Grelha;

    void Analisar();

public slots:
    void done(int resultado) override;

private:
    void PrepararGrelha();
};
