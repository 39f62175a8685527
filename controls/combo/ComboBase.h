#pragma once
// What the three code-and-list boxes share: a code box on the left and a
// list of designations beside it, over rows the host hands in and the box
// owns (ModeloCodigos), the list finding a row by its code column and
// showing its designation column. Sizes are in twips. The boxes differ in
// how a code is typed, read, written and sought, and in the event they raise.

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class CaixaCodigo;
class ListaCodigos;
class ModeloCodigos;

class ComboBase : public QWidget {
    Q_OBJECT

public:
    ~ComboBase() override;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void Refresh() {}

    bool Locked() const { return locked_; }
    void setLocked(bool locked);

    // The rows to choose from; the box owns them from now on and drops the
    // rows it had. Setting them looks nothing up.
    ModeloCodigos* mRecordSet() const { return modelo_.get(); }
    void setmRecordSet(std::unique_ptr<ModeloCodigos> modelo);

    QString mCampoLista() const { return campoLista_; }
    void setmCampoLista(const QString& campo);

    // The list's text; a set only stores, and the next read gives the list's
    // text again.
    QVariant mValorLista() const;
    void setmValorLista(const QVariant& valor) { valorLista_ = valor; }

    double Versao() const { return 2; }

    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& cor);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& cor);

    CaixaCodigo* caixa() const { return caixa_; }
    ListaCodigos* lista() const { return lista_; }

protected:
    ComboBase(const char* nomeCaixa, double tamanhoCaixa, QWidget* parent);

    double tamanhoCaixa() const { return tamanhoCaixa_; }
    void setTamanhoCaixa(double twips);

    QString campoCodigo() const { return campoCodigo_; }
    void setCampoCodigo(const QString& campo) { campoCodigo_ = campo; }
    int colunaCodigo() const;

    // Selects the row in the list, its clicks ignored meanwhile.
    void mostrarLinha(int linha);
    void limparLista();
    QVariant codigoDaLinha(int linha) const;

    virtual void aplicarLocked(bool locked);
    // A row picked in the list by the user.
    virtual void escolheu(int linha) = 0;

    void resizeEvent(QResizeEvent* event) override;

private:
    void dispor();
    void aplicarCores();

    CaixaCodigo* caixa_;
    ListaCodigos* lista_;
    std::unique_ptr<ModeloCodigos> modelo_;
    QString campoCodigo_;
    QString campoLista_;
    QVariant valorLista_ = 0;
    double tamanhoCaixa_;
    bool enabled_ = true;
    bool locked_ = false;
    bool emProcura_ = false;
    QColor backColor_;
    QColor foreColor_;
};
