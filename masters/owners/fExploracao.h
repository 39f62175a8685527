#pragma once
// The holding card "Ficha de Exploração": the holdings of one owner, one at
// a time, on the record-card frame; four tabs (identification with the
// territory cascade, the register book's parameters, area and stocking
// density, notes), the search over twelve fields, and the windows of the
// holding (pens, animals, book).

#include "masters/owners/CodigoGuardado.h"
#include "masters/owners/Exploracoes.h"
#include "masters/partners/FichaRegisto.h"

class Bevel;
class ComboCPO;
class ComboNum;
class DataComVisto;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace Crivex1 {
class Crivador;
}

class fExploracao : public FichaRegisto {
    Q_OBJECT

public:
    explicit fExploracao(QWidget* parent = nullptr);

    // Set by the opener with DN and ModoNovo.
    qint32 nProprietario = 0;

    QPushButton* bNova;  // the frame's bNovo under the card's own name
    QLineEdit* DetNumero;
    QLineEdit* DetNome;
    QLineEdit* DetContrib;
    QLineEdit* MarcaExp;
    QComboBox* TipoProducao;
    QLineEdit* Custo;
    QTabBar* Tb;
    QList<QFrame*> Fr;

    QLineEdit* Designacao;
    QLineEdit* Morada;
    QLineEdit* Localidade;
    ComboCPO* CPO;
    QPushButton* bTbCPO;
    ComboNum* Distrito;
    ComboNum* Concelho;
    ComboNum* Freguesia;
    QPushButton* bTbINE;
    QLineEdit* LocalProducao;
    DataComVisto* Inicio;
    QLineEdit* Mod256;

    QLineEdit* LivroNumero;
    QLineEdit* LivroAnexo;
    DataComVisto* LivroDtAbertura;
    QLineEdit* LivroAutorizacao;
    QComboBox* LivroDRA;
    QLineEdit* LivroEmissor;
    QPlainTextEdit* LivroObs;
    QPushButton* bConsultarLivro;
    QPushButton* bEmitirLivro;
    QPushButton* bAlteracoeslivro;

    QLineEdit* AreaTotal;
    QLineEdit* EfectTotal;
    QLineEdit* Efect0to6;
    QLineEdit* Efect6to24;
    QLineEdit* Efect24toN;
    QLineEdit* Coef0to6;
    QLineEdit* Coef6to24;
    QLineEdit* Coef24toN;
    QLineEdit* Valor0to6;
    QLineEdit* Valor6to24;
    QLineEdit* Valor24toN;
    QLineEdit* Cabecas;
    QLineEdit* Encabecamento;
    QPushButton* bCalculos;

    QPlainTextEdit* Obs;

    QPushButton* bBuscas;
    QPushButton* bParques;
    QPushButton* bAnimais;
    Crivex1::Crivador* Crivador;

    // The values of the boxes as the save reads them.
    Exploracoes::Ficha Recolher() const;
    void CalcularEncabecamento(qint32 nProprietario, const QString& sExploracao);
    void CarregarDistritos();
    void CarregarConcelhos(qint32 nDistrito);
    void CarregarFreguesias(qint32 nDistrito, qint32 nConcelho);
    void CarregarCodigosPostais();
    void CarregarDRA();
    void CarregarTiposProducao();

protected:
    void LimparCampos() override;
    void mostrarCampos() override;
    bool GravarRegisto() override;
    QLineEdit* caixaChave() const override { return MarcaExp; }
    QList<QWidget*> botoesDaNavegacao() const override;
    void aoModoNovo() override;
    void aoPrimeiraActivacao() override;
    std::optional<GravacaoFicha::Aviso> impedimentoEliminar() override;
    QString perguntaEliminar() const override;
    QString tituloEliminar() const override { return QStringLiteral("Eliminar Exploração"); }
    QString legendaNovo() const override { return QStringLiteral("&Nova"); }
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    QWidget* construirIdentificacao();
    QWidget* construirLivro();
    QWidget* construirArea();
    void construir();
    void ligar();
    void valoresIniciais();
    void Buscas();
    void TbINE();
    void Parques();
    void mostrarSeparador(int indice);
    void calcular();
    // The owner number shown and the mark without its blanks.
    qint32 numeroProprietario() const;
    QString marca() const;
    // A territory box's list from a query on %1 = the territory table.
    void carregarTerritorio(ComboNum* caixa, const QString& sql, const QVariantList& valores);
    void codigosMostrados();

    CodigoGuardado cpo_;
    CodigoGuardado distrito_;
    CodigoGuardado concelho_;
    CodigoGuardado freguesia_;
};
