#pragma once
// "Selecção de Animais": the valid animals of one holding (one pen, or
// every pen), optionally narrowed by an ear-tag mask; the user marks some
// and confirms, and the window hands their tags back through Confirmou in
// the grid's order. It writes nothing. A reading shows its progress and
// lets window events through after its first row, and can be cancelled
// there; while it runs nothing can start another one.

#include <QDialog>
#include <QString>
#include <QStringList>

class ComboNum;
class ModeloSelAnimais;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;

class fGuiasSelAnimais : public QDialog {
    Q_OBJECT

public:
    explicit fGuiasSelAnimais(QWidget* parent = nullptr);
    ~fGuiasSelAnimais() override;

    qint32 nProprietario = 0;
    QString sExploracao;
    qint32 nParque = 0;
    qint32 nMarcacoes = 0;

    QGroupBox* Frame1;
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ExpLocProducao;
    ComboNum* Parque;
    QPushButton* bTbParques;
    QTableView* Grelha;
    QPushButton* bMarcar;
    QPushButton* bDesmarcar;
    QPushButton* bSeleccao;
    QPushButton* bSeleccaoD;
    QPushButton* bFiltrar;
    QPushButton* bConfirmar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* registos;
    QLabel* marcados;
    QLabel* filtro;
    QProgressBar* Fita;
    QMenu* mnu;
    QAction* mnu_FichaAnimal;
    QAction* mnu_Arvore;
    QAction* mnu_Descendencia;

    ModeloSelAnimais& Modelo() const { return *modelo_; }
    bool EmLeitura() const { return emLeitura_; }
    // The first reading has ended.
    bool Pronta() const { return !primeiraActivacao_ && !emLeitura_; }

    // Reads the animals again, from an empty grid; an empty mask or "*"
    // lists every tag.
    void LerAnimais(qint32 parque, const QString& mascara);
    void LerParques();
    int ContarMarcados();
    // Toggles the mark of the current row (double click, space bar).
    void AlternarActual();

    void bMarcar_Click();
    void bDesmarcar_Click();
    void bSeleccao_Click();
    void bSeleccaoD_Click();
    void bFiltrar_Click();
    void bConfirmar_Click();
    void bSair_Click();
    void bTbParques_Click();
    // The animal card on the tag, every animal browsable, silent when the
    // tag is not there.
    static void AbrirFicha(const QString& auricular, QWidget* dono);

signals:
    void Confirmou(const QStringList& Marcados);

public slots:
    void done(int resultado) override;
    // The close box and Esc: during a reading they stop it first.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void criarControlos();
    void FormatarGrelha();
    void ActivarBotoes(bool activar);
    void MostrarFita(bool mostrar);
    void marcarSeleccao(bool marcar);
    void Dispor();
    // The tag of the current row; empty on the header or no row.
    QString auricularActual() const;

    ModeloSelAnimais* modelo_;
    bool primeiraActivacao_ = true;
    bool cancelar_ = false;
    bool emLeitura_ = false;
    bool fecharNoFim_ = false;
};
