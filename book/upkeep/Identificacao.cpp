/*
 * Builds a group box whose grid shows the owner and the holding in read-only line edits. The edits
 * are created by name under the window rather than the box, and then placed in the box's grid.
 * Preencher fills them from the owner and holding lookups. acrescentar adds further labelled rows
 * below the two fixed ones.
 */
#include "book/upkeep/Identificacao.h"

#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "ui/NamedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using ui::named;

namespace {

QLineEdit* caixa(QWidget* janela, const char* nome)
{
    auto* c = named<QLineEdit>(janela, nome);
    c->setReadOnly(true);
    return c;
}

}  // namespace

Identificacao::Identificacao(const QString& titulo, QWidget* janela)
    : QGroupBox(titulo, janela), grelha_(new QGridLayout(this)), janela_(janela)
{
    PropNumero = caixa(janela, "PropNumero");
    PropNome = caixa(janela, "PropNome");
    PropContribuinte = caixa(janela, "PropContribuinte");
    ExpMarca = caixa(janela, "ExpMarca");
    ExpDesignacao = caixa(janela, "ExpDesignacao");
    ExpLocProducao = caixa(janela, "ExpLocProducao");
    grelha_->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    grelha_->addWidget(PropNumero, 0, 1);
    grelha_->addWidget(PropNome, 0, 2);
    grelha_->addWidget(PropContribuinte, 0, 3);
    grelha_->addWidget(new QLabel(QStringLiteral("Exploração:"), this), 1, 0);
    grelha_->addWidget(ExpMarca, 1, 1);
    grelha_->addWidget(ExpDesignacao, 1, 2);
    grelha_->addWidget(ExpLocProducao, 1, 3);
    // Column 2, the names, takes all the spare width.
    grelha_->setColumnStretch(2, 1);
}

QLineEdit* Identificacao::acrescentar(const char* nome, const QString& rotulo)
{
    QLineEdit* c = caixa(janela_, nome);
    // rowCount gives the next free row: 2 after the two fixed rows, then 3, counting any rows
    // added through grelha().
    const int linha = grelha_->rowCount();
    grelha_->addWidget(new QLabel(rotulo, this), linha, 0);
    grelha_->addWidget(c, linha, 1);
    return c;
}

void Identificacao::Preencher(qint32 proprietario, const QString& exploracao)
{
    // The number is shown as it is; each lookup's text goes in even when it is empty.
    PropNumero->setText(QString::number(proprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(proprietario));
    PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(proprietario));
    ExpMarca->setText(exploracao);
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(proprietario, exploracao));
    ExpLocProducao->setText(Mod_Data::LocProducaoDaExploracao(proprietario, exploracao));
}
