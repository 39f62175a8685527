/*
 * Builds a group box with owner, holding and pen combos and keeps the pen combo following the
 * other two. CriarQuadro lays out the box and returns its parts. A CriteriosPesagens object,
 * parented to the window, ties them: an owner change sets the pen to 0, and a holding change sets
 * it to 0 and reloads that owner's and holding's pens. Activar locks or unlocks the three combos
 * along with any other widgets given. Database errors from these loads are shown with
 * TabelaCodigos::MostrarErro and go no further.
 */
#include "herd/pesagens/CriteriosPesagens.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "ui/NamedControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QWidget>

using ui::named;

// The three fixed labels take rows 0 to 2 and the caller's labels follow from row 3, so two extra
// labels go in rows 3 and 4. Each combo spans colunas columns from column 1, and every label is
// named Label1.
CriteriosPesagens::Quadro CriteriosPesagens::CriarQuadro(QWidget* janela, const QStringList& rotulosProprios,
                                                          int colunas)
{
    auto* frame = named<QGroupBox>(janela, "Frame1", QStringLiteral("Animais pertencentes a:"));
    auto* grelha = new QGridLayout(frame);
    const QStringList rotulos =
        QStringList{QStringLiteral("Proprietário:"), QStringLiteral("Exploração:"), QStringLiteral("Parque:")}
        + rotulosProprios;
    for (int i = 0; i < rotulos.size(); ++i)
        grelha->addWidget(named<QLabel>(frame, "Label1", rotulos[i]), i, 0);
    const Quadro q{frame, grelha, named<ComboNum>(frame, "Proprietario"), named<ComboText>(frame, "Exploracao"),
                   named<ComboNum>(frame, "Parque")};
    grelha->addWidget(q.proprietario, 0, 1, 1, colunas);
    grelha->addWidget(q.exploracao, 1, 1, 1, colunas);
    grelha->addWidget(q.parque, 2, 1, 1, colunas);
    return q;
}

// ProprietarioExploracao gets no buttons here, and the pen combo's field names are set once for
// its later loads.
CriteriosPesagens::CriteriosPesagens(QWidget* janela, ComboNum* proprietario, ComboText* exploracao,
                                     ComboNum* parque)
    : QObject(janela),
      proprietario_(proprietario),
      exploracao_(exploracao),
      parque_(parque),
      par_(new ProprietarioExploracao(janela, proprietario, exploracao, nullptr, nullptr, {}))
{
    parque_->setmCampoNumero(QStringLiteral("Numero"));
    parque_->setmCampoLista(QStringLiteral("Designacao"));
    connect(par_, &ProprietarioExploracao::ProprietarioMudou, this, [this](qint32) { parque_->setmValorNumero(0); });
    connect(exploracao_, &ComboText::mCodigoAlterou, this,
            [this](QString& nova, QString& ultima, const QVariant&) { exploracaoAlterou(nova, ultima); });
}

void CriteriosPesagens::CarregarProprietarios()
{
    try {
        par_->CarregarProprietarios();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

// The pens are ordered by name under the PT collation; a db::Error from the query passes to the
// caller.
void CriteriosPesagens::CarregarParques(ComboNum* parque, qint32 proprietario, const QString& exploracao)
{
    parque->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(),
        "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
        "ORDER BY Designacao COLLATE PT",
        {proprietario, exploracao}));
    parque->setmCampoNumero(QStringLiteral("Numero"));
    parque->setmCampoLista(QStringLiteral("Designacao"));
}

void CriteriosPesagens::exploracaoAlterou(const QString& nova, const QString& ultima)
{
    // The comparison is exact, so a change of case alone still resets and reloads the pens.
    if (nova == ultima)
        return;
    parque_->setmValorNumero(0);
    try {
        CarregarParques(parque_, proprietario_->mValorNumero(), nova);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

qint32 CriteriosPesagens::proprietario() const
{
    return proprietario_->mValorNumero();
}

QString CriteriosPesagens::exploracao() const
{
    return exploracao_->mValorCodigo();
}

qint32 CriteriosPesagens::parque() const
{
    return parque_->mValorNumero();
}

void CriteriosPesagens::Activar(bool bActivar, const std::vector<QWidget*>& outros)
{
    // Active combos take the palette's Base colour, and locked ones its Button colour.
    const QColor cor = QPalette().color(bActivar ? QPalette::Base : QPalette::Button);
    for (ComboNum* c : {proprietario_, parque_}) {
        c->setLocked(!bActivar);
        c->setBackColor(cor);
    }
    exploracao_->setLocked(!bActivar);
    exploracao_->setBackColor(cor);
    for (QWidget* w : outros)
        w->setEnabled(bActivar);
}
