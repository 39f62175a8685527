#pragma once
// "Compactação/Reparação de Dados": compacts the ticked data files, showing
// each file's size before and after, then opens the three files again
// through the whole opening procedure.

#include "app/maintenance/JanelaManutencao.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class fCompactar : public JanelaManutencao {
    Q_OBJECT

public:
    explicit fCompactar(QWidget* parent = nullptr);

    // Loads the window under the hourglass and shows it modally.
    static void Executar(QWidget* parent);

    QGroupBox* Frame1;
    QCheckBox* cVariaveis;
    QCheckBox* cUsers;
    QCheckBox* cGlobais;
    QLabel* Label1;
    QFrame* Line1;
    QFrame* Line2;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* aTamV;
    QLineEdit* aTamU;
    QLineEdit* aTamG;
    QLineEdit* pTamV;
    QLineEdit* pTamU;
    QLineEdit* pTamG;
    QPushButton* bConfirmar;

private:
    struct Linha {
        QCheckBox* caixa;
        QLineEdit* antes;
        QLineEdit* apos;
    };
    QList<Linha> linhas() const;

    void criarControlos();
    void dispor();
    void Form_Load();
    void bConfirmar_Click();
    // Compacts the ticked files in order; stops at a file in use.
    void compactarMarcados();
    void Habilitar(bool habilitado);
};
