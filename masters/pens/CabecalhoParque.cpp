/*
 * Builds the six read-only boxes of the owner and holding header, lays them out in two rows, and
 * fills them from an owner number and a holding mark. criar must run first: it returns the struct
 * holding the box pointers and hands back a new grid layout through the reference, which the
 * caller adds to its own layout. preencher then writes the number and mark as given and looks up
 * the other four texts.
 */
#include "masters/pens/CabecalhoParque.h"

#include "ui/NamedControl.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Locked, borderless, on the button face, in the highlight colour.
QLineEdit* caixa(QWidget* janela, const char* nome)
{
    auto* c = ui::named<QLineEdit>(janela, nome);
    c->setReadOnly(true);
    c->setFrame(false);
    // The palette is copied, changed and set back, because editing the copy alone would not reach
    // the box.
    QPalette p = c->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    p.setColor(QPalette::Text, p.color(QPalette::Highlight));
    c->setPalette(p);
    // With no focus policy the boxes are skipped by Tab and take no focus from clicks.
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

}  // namespace

CabecalhoParque CabecalhoParque::criar(QWidget* janela, const char* nomeDesignacao, QGridLayout*& grelha)
{
    const CabecalhoParque c{caixa(janela, "PropNumero"), caixa(janela, "PropNome"),
                            caixa(janela, "PropContribuinte"), caixa(janela, "ExpMarca"),
                            caixa(janela, nomeDesignacao), caixa(janela, "ExpTipo")};
    grelha = new QGridLayout;
    grelha->addWidget(new QLabel("Proprietário:", janela), 0, 0);
    grelha->addWidget(new QLabel("Exploração:", janela), 1, 0);
    // Row 0 is the owner and row 1 the holding; each box goes in column k+1, after the label in
    // column 0.
    const QLineEdit* ordem[2][3] = {{c.PropNumero, c.PropNome, c.PropContribuinte},
                                    {c.ExpMarca, c.ExpDesignacao, c.ExpTipo}};
    for (int l = 0; l < 2; ++l) {
        for (int k = 0; k < 3; ++k)
            grelha->addWidget(const_cast<QLineEdit*>(ordem[l][k]), l, k + 1);
    }
    // Only column 2 (owner name, holding designation) grows when the window widens.
    grelha->setColumnStretch(2, 1);
    return c;
}

void CabecalhoParque::preencher(qint32 proprietario, const QString& exploracao) const
{
    PropNumero->setText(QString::number(proprietario));
    ExpMarca->setText(exploracao);
    PropNome->setText(Mod_Data::NomeDoProprietario(proprietario));
    PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(proprietario));
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(proprietario, exploracao));
    ExpTipo->setText(Mod_Data::TipoProducaoDaExploracao(proprietario, exploracao));
}
