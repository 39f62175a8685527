#pragma once
// The postal-code twin of ComboNum: a code box masked "####-###" (prompt
// "_") over the table of postal codes, the code kept as one 7-digit number.
// Leaving the box with 4 to 7 digits pads them with zeros on the right
// (1234 -> 1234-000); fewer or more give 0. Locked disables the code box.

#include "controls/combo/ComboNum.h"
#include "controls/combo/ModeloCodigos.h"

class ComboCPO : public ComboNum {
    Q_OBJECT

public:
    explicit ComboCPO(QWidget* parent = nullptr);

    // Every postal code, ordered by place name, for the box's rows.
    static std::unique_ptr<ModeloCodigos> ModeloTbCPO(db::Connection& ligacao);

protected:
    qint32 numeroDaCaixa() const override;
    QString textoZero() const override { return QStringLiteral("0000000"); }
    void normalizarAoSair() override;
    void aoEntrar() override;
    void aplicarLocked(bool locked) override;

private:
    QString digitos() const;
};
