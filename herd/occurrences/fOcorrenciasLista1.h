#pragma once
// "Listagem/Manutenção de Ocorrências": the occurrences of the workstation's
// saved query, one a row, grouped as the user drags columns; from a row's
// menu the occurrence, or every occurrence of its document, is deleted, or
// the card of its animal, owner or holding opens. The saved query is dropped
// when the window closes.

#include "controls/listings/JanelaListagem.h"

#include <QString>

class QAction;

class fOcorrenciasLista1 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fOcorrenciasLista1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());
    ~fOcorrenciasLista1() override;

    // Set before the window shows.
    QString sQueryBase;

    GrelhaGrupos* Grelha;
    QPushButton* bListagem;
    QAction* mnu_Eliminar;
    QAction* mnu_EliminarDoc;
    QAction* mnu_FichaAnimal;
    QAction* mnu_FichaProp;
    QAction* mnu_FichaExp;

    void PrepararGrelha();
    void CarregarGrelha();
    static qint32 ExtrairCodigo(const QString& texto);

    // The menu's actions on the current row.
    void EliminarOcorrencia();
    void EliminarDocumento();
    void Listagem();
    void PrepararMenu(int linha) override;

public slots:
    void done(int resultado) override;

protected:
    void Preencher() override;

private:
    QString celula(int linha, const char* chave) const;
    void apagarConsulta();
    void depoisDeEliminar();
    void fichaAnimal();
    void fichaProprietario();
    void fichaExploracao();
};
