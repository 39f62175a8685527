#pragma once
// The edit dialog that every code table shares: it adds a record to the
// list window's recordset `DN` or changes its current one, checks the boxes
// with a beep and the focus (no message), and saves through
// TabelaCodigos::Gravar, so that a code taken meanwhile at another
// workstation is refused and a record deleted there may be added again.
//
// fTbDialogoBase holds what every dialog has (designation, buttons, the
// save); fTbDialogo adds the one numeric code box of most tables.

#include <QDialog>
#include <QString>
#include <QVariant>

#include <optional>

class Bevel;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Recordset;
}

class fTbDialogoBase : public QDialog {
    Q_OBJECT

public:
    struct Descricao {
        const char* nome;       // "fTbCores1"
        QString legenda;        // "Cor/Pelagem"
        QString legendaNova;    // "Cor/Pelagem [NOVA]"
        QString tabela;         // "TbCores"
        QString mensagemDuplicado;
        QString chave = "Codigo";
        int maxDesignacao = 50;
        QString campoDesignacao = "Designacao";
        const char* nomeDesignacao = "Designacao";
        QString rotuloDesignacao = "Designação:";
        QString mensagemNaoExiste = "O registo solicitado já não existe em tabela...";
        int iconeNaoExiste = 48;  // exclamation
        const char* nomeConfirmar = "bConfirmar";
        QString legendaConfirmar = "&Confirmar";
        const char* nomeSair = "bSair";
        QString legendaSair = "&Sair";
        bool designacaoObrigatoria = true;
    };

    // Set by the list window before it shows the dialog.
    db::Recordset* DN = nullptr;
    bool ModoNovo = false;

    QLineEdit* Designacao;
    Bevel* Bevel1;
    QPushButton* bConfirmar;
    QPushButton* bSair;

    // The Confirmar button's work.
    void Confirmar();

protected:
    fTbDialogoBase(Descricao descricao, QWidget* parent);

    // A row of a caption and its box, in the order of the design.
    void AdicionarLinha(const QString& rotulo, QWidget* caixa);
    // Ends the design: the etched line, the buttons, the fixed size.
    void Concluir();

    // The key's boxes: new mode (proposal, open) or edit mode (locked);
    // the box that takes the focus in new mode.
    virtual QWidget* PrepararChave(bool novo) = 0;
    virtual void MostrarChave(const QVariant& chave) = 0;
    // The key typed; nothing after a beep and the focus on the box to mend.
    virtual std::optional<QVariant> LerChave() = 0;
    // The member's own checks between the key and the designation.
    virtual bool VerificarMembro(const QVariant&) { return true; }
    // The member's own boxes: emptied in new mode, filled from the record,
    // written into it.
    virtual void LimparMembro() {}
    virtual void MostrarMembro(const db::Recordset&) {}
    virtual void GravarMembro(db::Recordset&) const {}

    // A refusal without a message: the beep and the focus.
    static void Recusar(QWidget* caixa);

    const Descricao& descricao() const { return descricao_; }

    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;
    // Boxes whose whole text is selected when they take the focus.
    void SeleccionarAoEntrar(QLineEdit* caixa);

private:
    void PrepararModo(bool novo);
    void MostrarRegisto();
    bool Gravar(const QVariant& chave);

    Descricao descricao_;
    QGridLayout* grelha_;
    bool primeiraActivacao_ = true;
    // The key of the record being changed, as read when it was shown.
    QVariant chaveGuardada_;
};

class fTbDialogo : public fTbDialogoBase {
    Q_OBJECT

public:
    QLineEdit* Codigo;

protected:
    // `piso`: the lowest code proposed (reserved codes lie below it).
    fTbDialogo(Descricao descricao, QWidget* parent, qint16 piso = 1);

    QWidget* PrepararChave(bool novo) override;
    void MostrarChave(const QVariant& chave) override;
    std::optional<QVariant> LerChave() override;

private:
    qint16 piso_;
};

// A key box locked with the button-face colour, or open on the window
// background.
void TrancarCaixa(QLineEdit* caixa, bool trancada);
