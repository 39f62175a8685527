#pragma once
// Chooses a row of a master table by its numeric code or by its designation
// (owners, pens, partners, codes, places). Every lookup, typed, picked or
// set by the host, shows the designation (or clears both parts) and raises
// mValorAlterou; a handler may change NovoNumero, which is then kept as the
// previous code for the next event.

#include "controls/combo/ComboBase.h"

class ComboNum : public ComboBase {
    Q_OBJECT

public:
    explicit ComboNum(QWidget* parent = nullptr);

    double mTamanhoNumero() const { return tamanhoCaixa(); }
    void setmTamanhoNumero(double twips) { setTamanhoCaixa(twips); }

    QString mCampoNumero() const { return campoCodigo(); }
    void setmCampoNumero(const QString& campo) { setCampoCodigo(campo); }

    // The number the code box begins with (0 for none or beyond 32 bits).
    qint32 mValorNumero() const;
    // Writes the code and looks it up; the event is raised before it returns.
    void setmValorNumero(qint32 codigo);

    // The lookup itself, with the code as the box then holds it.
    void ProcurarNumero(qint32 codigo);

signals:
    void mValorAlterou(qint32& NovoNumero, qint32& UltimoNumero, const QVariant& NovoLista);

protected:
    ComboNum(double tamanho, QWidget* parent);

    // How the code box is read and written: plain digits here, the postal
    // mask in ComboCPO.
    virtual qint32 numeroDaCaixa() const;
    virtual void escreverCaixa(const QString& digitos);
    virtual QString textoZero() const { return QStringLiteral("0"); }
    virtual void normalizarAoSair();
    virtual void aoEntrar();

    void escolheu(int linha) override;

private:
    qint32 ultimoNumero_ = 0;
};
