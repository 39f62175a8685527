#pragma once
// "Definições de Perfil": one profile's right on every command of the main
// window's live menu (a foldable tree, titles always granted) and its
// level on the commands that have levels.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class fPerfil1 : public QDialog {
    Q_OBJECT

public:
    enum Coluna { Menu, Manutencao, Nivel, Comando, Acede };

    explicit fPerfil1(QWidget* parent = nullptr);

    QLineEdit* Numero;
    QLineEdit* Perfil;
    QTreeWidget* Grelha;
    QPushButton* bMarcar;
    QPushButton* bDesmarcar;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* Visto0;
    QLabel* Visto1;
    QLabel* Visto1L;
    QLabel* Image1;

    void ConfigurarGrelha();
    void LerMenus();
    void AssociarComandos();
    void CarregarDireitos(qint16 numero);
    bool GravarDireitos();
    void LimitarTamanho();

    // Every row, depth first.
    QList<QTreeWidgetItem*> Linhas() const;
    // Grants or withdraws the current row's command (Menu column only).
    void Alternar();
    void bMarcar_Click();
    void bDesmarcar_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

public slots:
    void done(int resultado) override;

private:
    void criarControlos();
    void LerSubMenu(QTreeWidgetItem* pai, const QList<QAction*>& entradas);
    void Conceder(QTreeWidgetItem* linha, bool concedido);
    void Dispor();

    bool primeiraActivacao_ = true;
};
