#pragma once
// The exit guides that took animals to a slaughterhouse within a range of
// exit dates; "Lançamentos..." or a double-click opens the carcass results
// of the chosen guide.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QDateEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fLancAbates : public QDialog {
    Q_OBJECT

public:
    explicit fLancAbates(QWidget* parent = nullptr);
    ~fLancAbates() override;

    void FormatarGrelhaGuias();
    void LerGuias();
    // The guide number of the current row; empty on the header or an empty list.
    QString GuiaSeleccionada() const;
    void AbrirLancamentos();

    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QPushButton* bLerGuias;
    GrelhaFlex* Grelha;
    FlexGrid* grelha_;
    QPushButton* bLancamentos;
    QPushButton* bSair;
    QStatusBar* Estado;
    QProgressBar* Fita;

protected:
};
