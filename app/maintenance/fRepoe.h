#pragma once
// "Reposição de Dados": lists the backup archives of a location with the
// data files each holds, restores the ticked files into the data folder and
// opens the data files again; it also deletes an archive.

#include "app/maintenance/JanelaManutencao.h"

class BackupLocation;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class fRepoe : public JanelaManutencao {
    Q_OBJECT

public:
    explicit fRepoe(QWidget* parent = nullptr);

    static void Executar(QWidget* parent);

    // Fills Lista with the archives found for the location.
    void ListarSegurancas(const QString& localizacao);

    QLabel* Label1;
    QLineEdit* LocCopia;
    QPushButton* bLocCopia;
    QLabel* Label2;
    QTreeWidget* Lista;
    QProgressBar* Fita;
    QPushButton* bEliminar;
    QPushButton* bCopiar;

private:
    void criarControlos();
    void dispor();
    void Form_Load();
    void HabilitarControlos(bool habilitado);
    // Lists the archives of a location picked, when it is ready.
    void LocalizacaoEscolhida(const QString& localizacao);
    void bCopiar_Click();
    void bEliminar_Click();
    void Lista_Expand(QTreeWidgetItem* no);
    void Lista_NodeCheck(QTreeWidgetItem* no);
    // Lists the archive's files in place of its placeholder, once.
    void ListarSeNecessario(QTreeWidgetItem* arquivo);
    void ListarFicheirosArquivo(QTreeWidgetItem* arquivo);
    // Restores the ticked files of one archive; false after a failure.
    bool RepoeArquivo(QTreeWidgetItem* arquivo);

    BackupLocation* localizacao_;
    bool aMarcar_ = false;
};
