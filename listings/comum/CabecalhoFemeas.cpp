/*
 * Makes the eight heading boxes of a females listing, lays them out in three rows of a grid
 * layout, and fills them for a given owner, holding and birth-date range. Criar returns the boxes
 * as a Caixas, which a window copies into its own base. Mostrar overwrites every box on each call,
 * looking names up by owner and by owner with holding.
 */
#include "listings/comum/CabecalhoFemeas.h"

#include "controls/listings/CaixaCabecalho.h"
#include "core/DateText.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace CabecalhoFemeas {

Caixas Criar(QWidget* pai, QGridLayout* g)
{
    using listagens::CaixaCabecalho;
    Caixas c{CaixaCabecalho(pai, "PropNumero", Qt::AlignRight),
             CaixaCabecalho(pai, "PropNome"),
             CaixaCabecalho(pai, "PropContribuinte"),
             CaixaCabecalho(pai, "ExpMarca"),
             CaixaCabecalho(pai, "ExpDesignacao"),
             CaixaCabecalho(pai, "ExpLocProducao"),
             CaixaCabecalho(pai, "DtInf", Qt::AlignHCenter),
             CaixaCabecalho(pai, "DtSup", Qt::AlignHCenter)};
    // Row 0 holds the owner and row 1 the holding, each with its name spanning columns 2 and 3;
    // row 2 has its label over columns 0 and 1 and the dates in columns 2 and 4.
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), pai), 0, 0);
    g->addWidget(c.PropNumero, 0, 1);
    g->addWidget(c.PropNome, 0, 2, 1, 2);
    g->addWidget(c.PropContribuinte, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), pai), 1, 0);
    g->addWidget(c.ExpMarca, 1, 1);
    g->addWidget(c.ExpDesignacao, 1, 2, 1, 2);
    g->addWidget(c.ExpLocProducao, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Vacas com datas de nascimento entre"), pai), 2, 0, 1, 2);
    g->addWidget(c.DtInf, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("e"), pai), 2, 3, Qt::AlignHCenter);
    g->addWidget(c.DtSup, 2, 4);
    // Only column 2, with the names and the lower date, takes spare width.
    g->setColumnStretch(2, 1);
    return c;
}

void Mostrar(const Caixas& c, qint32 proprietario, const QString& exploracao, const QDate& dtInf, const QDate& dtSup)
{
    c.PropNumero->setText(QString::number(proprietario));
    c.PropNome->setText(Mod_Data::NomeDoProprietario(proprietario));
    c.PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(proprietario));
    c.ExpMarca->setText(exploracao);
    c.ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(proprietario, exploracao));
    c.ExpLocProducao->setText(Mod_Data::LocProducaoDaExploracao(proprietario, exploracao));
    c.DtInf->setText(DateText::shortDate(dtInf));
    c.DtSup->setText(DateText::shortDate(dtSup));
}

}  // namespace CabecalhoFemeas
