#pragma once
// The movement analysis of one partner: its fields in a frame, a range of
// exit dates, the guides' animal lines in the grouping grid (one row per
// line, a guide without lines one row), printed as grouped, with a pop-up
// menu on the current row. The four partner windows describe what differs:
// the partner's fields, the columns, the guides taken and how a row reads.
// "&Listar Dados >>" lists and passes to the listed state (pickers off,
// printing on, "<< &Outra Listagem"); pressed again it empties the grid,
// drops the grouping and returns to the choice of dates.

#include "controls/listings/ColunasListagem.h"
#include "controls/listings/ConsultaListagem.h"
#include "controls/listings/JanelaListagem.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class GrelhaGrupos;
class QDateEdit;
class QGroupBox;
class QLineEdit;

class JanelaMovimentos : public JanelaListagem {
    Q_OBJECT

public:
    QGroupBox* frParceiro;
    QDateEdit* DtSaidaInf;
    QDateEdit* DtSaidaSup;
    QPushButton* bListar;
    QPushButton* bImprimir;
    GrelhaGrupos* Grelha;

    bool Listado() const { return listado_; }

    // The guide query's common part: Guias253 AS G with its lines L (a
    // guide without lines still one row), by guide number.
    static listagens::ConsultaListagem ConsultaGuias(const QString& campos);
    // A field of the partner's frame by its name.
    QLineEdit* Campo(const QString& nome) const { return campos_.value(nome); }

    struct CampoParceiro {
        const char* nome;
        QString rotulo;
        int linha = 0;  // 0 the first line, 1 the second
        bool negrito = false;
        bool direita = false;
    };
    struct Descricao {
        const char* janela;
        QString titulo;
        QString moldura;  // the partner frame's caption
        QList<CampoParceiro> campos;
        QList<listagens::Coluna> colunas;
        QString tituloImpressao;
    };

    // The fields of a partner known by its number: number, tax number, the
    // field `extra` in bold (its mark, its plate) and the name below.
    static QList<CampoParceiro> CamposNumerado(const char* extra, const QString& rotuloExtra);

protected:

    JanelaMovimentos(QWidget* parent, const Descricao& descricao, prn::Printer& impressora);

    // The partner's fields, at the first activation.
    virtual void MostrarParceiro() = 0;
    // The guide lines of the partner, names joined, in the range.
    virtual listagens::ConsultaListagem Consulta(const listagens::IntervaloDias& dias) const = 0;
    virtual void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const = 0;
    // The printed observation's first line, from what the window shows.
    virtual QString ObsParceiro() const = 0;

    // A menu item that acts on the current row when it is a data row.
    void ItemLinha(const char* nome, const QString& texto, const std::function<void(int row)>& accao);
    // "Ficha de Animal" and "Guia de Movimentação" on the row's ear tag and
    // guide number.
    void ItensAnimalGuia();
    // "Ficha de Proprietário" and "Ficha de Exploração" on the owner number
    // kept in the cell `chaveProp` and the mark in `chaveExp`.
    void ItensProprietario(const QString& chaveProp, const QString& chaveExp);
    QString Celula(int row, const QString& chave) const;
    qint32 DadoNumero(int row, const QString& chave) const;
    QString TextoCampo(const QString& nome) const;
    // "<parceiro> number - name [extra]": the printed first line of a
    // partner known by its number.
    QString ObsNumerado(const QString& parceiro, const QString& extra) const;
    void EscreverCampo(const QString& nome, const QString& texto);

private:
    void Preencher() override;
    void PrepararGrelha();
    void EstadoListagem(bool listado);
    void Listar();
    void ImprimirListagem();

    Descricao descricao_;
    QMap<QString, QLineEdit*> campos_;
    bool listado_ = false;
};
