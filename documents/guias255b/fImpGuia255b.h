#pragma once
// "Impressão de Guia Mod.255-B/DGV": the declaration about to print, the
// printer set-up of its official form as this workstation keeps it
// (JanelaImpressaoGuia) and the identifying agent the form carries.
//
// A saved declaration is printed by "&Imprimir" and marked printed; one
// about to be saved (porGravar) is only confirmed: its save prints it.

#include "documents/guideprint/JanelaImpressaoGuia.h"

#include <QList>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Mod_Data {
struct DadosGuia255;
}

class fImpGuia255b : public JanelaImpressaoGuia {
    Q_OBJECT

public:
    explicit fImpGuia255b(const QString& numero, const Mod_Data::DadosGuia255* porGravar = nullptr,
                          QWidget* parent = nullptr);
    ~fImpGuia255b() override;

    QLineEdit* Tipo;
    QLineEdit* Numero;
    QLineEdit* DtEmissao;
    QLineEdit* Detentor;
    QLineEdit* Exploracao;
    QCheckBox* cAgente;
    QGroupBox* Frame3;
    QLineEdit* AgenteCodigo;
    QLineEdit* AgenteNome;
    QList<QRadioButton*> cOrganizacao;
    QDateEdit* AgenteDtIdent;

    void MostrarDadosGuia(const QString& numero);
    void ActivarControlos(bool bActivo) override;
    bool TemNascimentos(const QString& numero) const;
    bool DataIdentificacaoValida(const QString& sDataIdent) const;

    // The last word of the window: a finished print (or, for a
    // declaration about to be saved, a confirmed one). False when it was
    // cancelled, failed or closed otherwise.
    bool Terminado() const { return terminado_; }

    void bImprimir_Click() override;
    void bCancelar_Click() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void criarControlos();
    void agenteMudou();
    void guardarAgente();
    QDate dtNascimento(const QString& numero) const;

    QString numero_;
    const Mod_Data::DadosGuia255* porGravar_;
    bool primeiraActivacao_ = true;
    bool terminado_ = false;
};
