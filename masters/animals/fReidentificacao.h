#pragma once
// "Reidentificação de Bovino": an animal's old ear tag replaced by a new one
// throughout the data, with a note in its record and a type-2 occurrence.

#include "masters/animals/Reidentificacao.h"

#include <QDialog>

class ComboNum;
class ComboText;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class fReidentificacao : public QDialog {
    Q_OBJECT

public:
    explicit fReidentificacao(QWidget* parent = nullptr);

    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Entidade;
    QDateEdit* DtIdentificacao;
    QGroupBox* Frame1;
    QLineEdit* MarcaAnterior;
    QPushButton* bSelAnimal;
    QLineEdit* MarcaNova;
    QPlainTextEdit* Obs;
    QCheckBox* cMaes;
    QPushButton* bConfirmar;
    QPushButton* bSair;

    // The checks, the question and the transaction; true only when it
    // committed. Tells its refusals and failures itself.
    bool EfectuarReidentificacao();
    void PreencherProprietarios();
    void PreencherExploracoes(qint32 proprietario);

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    Reidentificacao::Dados dados() const;
    void SelAnimal();
    void Confirmar();
    // The question before anything is written; No is the default.
    bool confirmado(const Reidentificacao::Dados& d) const;
};
