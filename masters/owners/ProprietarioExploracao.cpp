/*
 * Ties an owner box to a holding box. A change of owner arrives through the owner box's change
 * signal. It empties the holding, lists the new owner's holdings and goes out again as
 * ProprietarioMudou. The two optional tool buttons open the owner card or the holding card on the
 * current choice. Where the options ask for it, the matching list is read again afterwards and the
 * box's own code is assigned anew. Database errors raised inside these handlers are shown on the
 * spot. The public loaders let them through to the caller.
 */
#include "masters/owners/ProprietarioExploracao.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "masters/owners/clsFicExploracao.h"
#include "masters/owners/clsFicProprietarios.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QToolButton>

ProprietarioExploracao::ProprietarioExploracao(QWidget* janela, ComboNum* proprietario, ComboText* exploracao,
                                               QToolButton* bProprietarios, QToolButton* bExploracoes,
                                               Opcoes opcoes)
    : QObject(janela),
      janela_(janela),
      proprietario_(proprietario),
      exploracao_(exploracao),
      bExploracoes_(bExploracoes),
      opcoes_(opcoes)
{
    // The lambda ignores the third argument and copies the two numbers, so proprietarioAlterou
    // works on plain values rather than on the signal's references.
    connect(proprietario_, &ComboNum::mValorAlterou, this,
            [this](qint32& novo, qint32& ultimo, const QVariant&) { proprietarioAlterou(novo, ultimo); });
    // A null button is skipped, so a window without cards still gets the owner-to-holding link.
    if (bProprietarios)
        connect(bProprietarios, &QToolButton::clicked, this, &ProprietarioExploracao::abrirProprietario);
    if (bExploracoes)
        connect(bExploracoes, &QToolButton::clicked, this, &ProprietarioExploracao::abrirExploracao);
}

void ProprietarioExploracao::CarregarProprietarios()
{
    CarregarProprietarios(proprietario_);
}

void ProprietarioExploracao::CarregarExploracoes()
{
    // Reads the owner from the box at the moment of the call, so it lists the right holdings only
    // once the owner has been set.
    CarregarExploracoes(exploracao_, proprietario_->mValorNumero());
}

void ProprietarioExploracao::CarregarProprietarios(ComboNum* proprietario)
{
    // Owners are sorted by name with the PT collation; the box shows Nome and keeps Numero as its
    // value.
    proprietario->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(), "SELECT Numero, Nome FROM Proprietarios ORDER BY Nome COLLATE PT"));
    proprietario->setmCampoNumero("Numero");
    proprietario->setmCampoLista("Nome");
}

void ProprietarioExploracao::CarregarExploracoes(ComboText* exploracao, qint32 proprietario)
{
    // The owner number is bound as a parameter, so an owner with no holdings simply gives an empty
    // list.
    exploracao->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(),
        "SELECT Exploracao, Designacao FROM Exploracoes WHERE Proprietario = ? ORDER BY Designacao COLLATE PT",
        {proprietario}));
    exploracao->setmCampoCodigo("Exploracao");
    exploracao->setmCampoLista("Designacao");
}

void ProprietarioExploracao::EscolherUnico()
{
    const ModeloCodigos* donos = proprietario_->mRecordSet();
    // A null record set (owners not loaded yet) and any row count other than one leave the box
    // untouched.
    if (donos && donos->rowCount() == 1)
        proprietario_->setmValorNumero(donos->valor(0, donos->coluna("Numero")).toInt());
}

void ProprietarioExploracao::proprietarioAlterou(qint32 novo, qint32 ultimo)
{
    // Assigning the same owner again, as after a card closes, must not wipe the holding the user
    // had picked.
    if (novo == ultimo)
        return;
    // The holding is cleared before the new list loads, so a code from the previous owner never
    // survives.
    exploracao_->setmValorCodigo(QString());
    // Example: owner 12 gives a tip ending in "Proprietário 12"; 0 or a negative number gives the
    // plain file title.
    if (opcoes_.dicaComProprietario && bExploracoes_)
        bExploracoes_->setToolTip(novo <= 0 ? QStringLiteral("Ficheiro de Explorações")
                                            : "Ficheiro de Explorações do Proprietário " + QString::number(novo));
    // A failed load is shown and the signal is still emitted, with the holding box left empty.
    try {
        CarregarExploracoes(exploracao_, novo);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    emit ProprietarioMudou(novo);
}

// Each card closes on a list read again and the box's own code assigned
// once more (its handler sees no change).
void ProprietarioExploracao::abrirProprietario()
{
    clsFicProprietarios ficha;
    ficha.BuscaProprietario = proprietario_->mValorNumero();
    // With false the card says nothing when the number is not found and opens on the first owner
    // instead.
    ficha.Executar(false, janela_);
    if (opcoes_.recarregarAposFicha) {
        try {
            CarregarProprietarios();
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
        }
        proprietario_->setmValorNumero(proprietario_->mValorNumero());
    }
    emit FichaFechou();
}

void ProprietarioExploracao::abrirExploracao()
{
    clsFicExploracao ficha;
    // The card browses only this owner's holdings and tries to open on the mark currently in the
    // box.
    ficha.Proprietario = proprietario_->mValorNumero();
    ficha.BuscaExploracao = exploracao_->mValorCodigo();
    ficha.Executar(false, janela_);
    if (opcoes_.recarregarAposFicha) {
        try {
            CarregarExploracoes();
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
        }
        exploracao_->setmValorCodigo(exploracao_->mValorCodigo());
    }
    // Emitted after every close, whether or not the list was read again.
    emit FichaFechou();
}
