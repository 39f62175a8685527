#pragma once
// "Ascendente Genealógico": one ancestor of the ancestors table, keyed by
// its SIA identifier, with the identifiers and names of its dam and sire.
// Leaving a parent's box fills its name from the table, or tells that the
// ancestor of that identifier has the other sex (never refusing it).

#include "masters/reference/fTbDialogo.h"

class QComboBox;
class QDateEdit;
class QPlainTextEdit;

class fTbAscendentes1 : public fTbDialogoBase {
    Q_OBJECT

public:
    explicit fTbAscendentes1(QWidget* parent = nullptr);

    QLineEdit* SIA;
    QComboBox* cbbSexo;
    QDateEdit* DtNascimento;  // its lowest date stands for none
    QLineEdit* NumCasa;
    QLineEdit* Origem;
    QLineEdit* Criador;
    QLineEdit* Mae;
    QLineEdit* NomeMae;
    QLineEdit* Pai;
    QLineEdit* NomePai;
    QPlainTextEdit* Obs;

    // Leaving the dam's or the sire's box.
    void SairMae();
    void SairPai();

protected:
    QWidget* PrepararChave(bool novo) override;
    void MostrarChave(const QVariant& chave) override;
    std::optional<QVariant> LerChave() override;
    void LimparMembro() override;
    void MostrarMembro(const db::Recordset& rs) override;
    void GravarMembro(db::Recordset& rs) const override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void progenitor(QLineEdit* sia, QLineEdit* nome, const QString& sexo, const QString& mensagem,
                    const QString& titulo);
};
