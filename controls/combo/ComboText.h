#pragma once
// The text-code twin of ComboNum (holdings by their mark, slaughterhouses by
// their code): no filter on the typed characters, the code found without
// regard to case, and the box then shows the code as the table has it.
// Every lookup raises mCodigoAlterou with the code as it was sought.

#include "controls/combo/ComboBase.h"

class ComboText : public ComboBase {
    Q_OBJECT

public:
    explicit ComboText(QWidget* parent = nullptr);

    QString mValorCodigo() const;
    void setmValorCodigo(const QString& codigo);

    QString mCampoCodigo() const { return campoCodigo(); }
    void setmCampoCodigo(const QString& campo) { setCampoCodigo(campo); }

    double mTamanhoCodigo() const { return tamanhoCaixa(); }
    void setmTamanhoCodigo(double twips) { setTamanhoCaixa(twips); }

    bool mSeleccionaTexto() const { return seleccionaTexto_; }
    void setmSeleccionaTexto(bool selecciona) { seleccionaTexto_ = selecciona; }

    // 0 for no limit.
    int MaxLen() const;
    void setMaxLen(int maximo);

    void ProcurarCodigo(const QString& codigo);

signals:
    void mCodigoAlterou(QString& NovoCodigo, QString& UltimoCodigo, const QVariant& NovoLista);

protected:
    void escolheu(int linha) override;

private:
    void aoEntrar();

    QString ultimoCodigo_;
    bool seleccionaTexto_ = true;
};
