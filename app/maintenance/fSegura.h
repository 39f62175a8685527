#pragma once
// "Cópias de Segurança": writes the ticked data files into a dated archive
// at the chosen location; the location of the last successful backup is
// remembered in [Configuracao] uDriveSeg. The data files stay open.

#include "app/maintenance/BackupArchive.h"
#include "app/maintenance/JanelaManutencao.h"

#include <QDate>

class BackupLocation;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace archive {
struct Progress;
}

class fSegura : public JanelaManutencao {
    Q_OBJECT

public:
    explicit fSegura(QWidget* parent = nullptr);

    static void Executar(QWidget* parent);

    // The date the archive is named after; today when not set.
    QDate DataCopia;

    QLabel* Label1;
    QLineEdit* LocCopia;
    QPushButton* bLocCopia;
    QGroupBox* Frame1;
    QCheckBox* cVariaveis;
    QCheckBox* cUsers;
    QCheckBox* cGlobais;
    QProgressBar* Fita;
    QLabel* lFicheiro;
    QPushButton* bCopiar;

private:
    void criarControlos();
    void dispor();
    void Form_Load();
    void HabilitarControlos(bool habilitado);
    void bCopiar_Click();
    void Copiar();
    void Cancelar();
    QList<maintenance::Escolha> ListaEscolhas() const;
    // Shows how far the run is; false once the user has cancelled.
    bool Progresso(const archive::Progress& progresso);
    void Terminado();

    BackupLocation* localizacao_;
    bool copiando_ = false;
    bool CopiaCancelada = false;
};
