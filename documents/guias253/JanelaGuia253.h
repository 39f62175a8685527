#pragma once
// What the exit and entry guide windows share: the guide's number, country
// and certificate above a tab strip whose pages are frames, the 24-line
// grid with its buttons and the animal count in the status bar, the
// number's normalisation when the box is left, "Limpar Guia", the lists of
// the code-and-list boxes, the window's place and its minimum size.

#include "data/posting/DadosGuias.h"
#include "documents/guias253/GravacaoGuia253.h"
#include "documents/guias253/GrelhaGuia253.h"

#include <QDialog>
#include <QList>

class ComboBase;
class ComboNum;
class ComboText;
class DataComMarca;
class QComboBox;
class QDateEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolButton;

class JanelaGuia253 : public QDialog {
    Q_OBJECT
public:
    ~JanelaGuia253() override;

    QLineEdit* Guia;
    QComboBox* Pais;
    QLineEdit* Certificado;
    DataComMarca* DtCertificado;
    QTabBar* Tb;
    QList<QFrame*> Fr;
    QTabBar* Tb1;
    GrelhaGuia253* Grelha;
    QToolButton* bColunas;
    QPushButton* bLimpar;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* registos;  // the status panel "registos"
    QLabel* lParques;  // hidden: the pen list of the destination
    // Fr(2), the transporter, in both windows.
    ComboNum* Transportador = nullptr;
    QToolButton* bTransportadores = nullptr;
    QLineEdit* TranspContrib = nullptr;
    QLineEdit* TranspMatricula = nullptr;
    QLineEdit* TranspAprovacao = nullptr;

    ModeloGrelhaGuia253* linhas() const { return Grelha->modelo(); }

    // Counts the lines with an ear tag, shows "Animais: n" and, with
    // bloquear and lines present, locks the origin.
    int ContarAnimais(bool bloquear);
    // Leaving the number box: its stored form, or a beep and the focus kept.
    bool SairDeGuia();
    // The tags of every line but one.
    QStringList outrasAuriculares(int linha) const;

protected:
    JanelaGuia253(QWidget* parent, const char* nome, const QString& titulo, const QString& rotuloPais,
                  QList<ColunaGuia253> colunas);

    // Building.
    QFrame* novoFrame(const char* nome);
    QLineEdit* caixaCinza(QWidget* parent, const char* nome);
    static QDateEdit* caixaData(QWidget* parent, const char* nome);
    // Fr(2) with the transporter's box, details and card.
    QFrame* novoFrameTransportador();
    static void linhaFrame(QFrame* frame, const QString& rotulo, QWidget* controlo, QWidget* botao = nullptr);
    // Lays out the window around what each one adds: boxes after the
    // country, controls above the save button, buttons after "Limpar Guia"
    // and a legend under the grid.
    void montar(const QList<QPair<QString, QWidget*>>& cabecalho, const QList<QWidget*>& direita,
                const QList<QWidget*>& botoesGrelha, QWidget* legenda);

    // The rows of a query for a code-and-list box or a grid list.
    static void preencher(ComboBase* combo, const QString& sql, const QVariantList& valores, const QString& codigo,
                          const QString& lista);
    static ListaGuia253 lista(const QString& sql, const QVariantList& valores = {});
    void PreencherTransportadores();
    // The guide's number, country, certificate and transporter as the save
    // hands them on.
    Mod_Data::DadosGuia253 cabecalhoGuia() const;
    // A refused save's focus.
    void focoEm(GravacaoGuia253::Foco foco);
    // The pens of a holding, as the grid's list and in lParques.
    ListaGuia253 ListaParques(qint32 proprietario, const QString& exploracao, const QString& coluna);

    // The last-used values in the user's section of the shared INI file.
    static QString lerIni(const QString& chave, const QString& omissao);
    static void gravarIni(const QString& chave, const QString& valor);
    static qint32 lerIniNumero(const QString& chave);

    void novoCabecalho();
    void LimparGuia();
    void mostrarSeparador();
    void focoEm(QWidget* w);

    virtual void bloquearOrigem(bool bloquear) = 0;
    virtual int frameDoSeparador(int separador) const = 0;

    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void done(int r) override;

private:
    QString rotuloPais_;
};
