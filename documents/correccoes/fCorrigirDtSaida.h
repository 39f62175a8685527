#pragma once
// "Corrigir Data de Saída/Entrada da Guia": a saved Mod.253 guide, entry or
// exit, given another date, carried into the dates of its book lines. A
// committed correction raises Alterou and closes the window; the same date
// closes it with nothing done; a failure beeps and keeps it open.

#include "documents/correccoes/JanelaCorreccao.h"

#include <QDate>

class QDateEdit;

class fCorrigirDtSaida : public JanelaCorreccao {
    Q_OBJECT

public:
    explicit fCorrigirDtSaida(QWidget* parent = nullptr);

    QLineEdit* DtSaidaAnt;
    QDateEdit* DtSaidaPos;

    void CarregarGuia(const QString& numero) override;
    bool AlterarDataSaida(const QString& numero, const QDate& novaData, bool registo);

signals:
    // After a committed correction: the number as shown, the new date in
    // the short date format.
    void Alterou(const QString& sGuia, const QString& sDtGuia);

protected:
    void bConfirmar_Click() override;

private:
    QDate anterior_;
};
