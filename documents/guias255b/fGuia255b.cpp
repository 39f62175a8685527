/*
 * Runs the window for a new Mod.255-B declaration. The constructor adds the print tick, wires the
 * save button, restores placement, loads the lists and fills owner and holding from the user's
 * last choice. A save checks the number being typed, builds the header and birth, and lets
 * MontarGuia validate; Gravar then posts and prints when the tick is set. After a successful save
 * the owner and holding are stored as the last choice and the birth and grid are emptied for the
 * next declaration.
 */
#include "documents/guias255b/fGuia255b.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "documents/comum/NumeroGuia.h"
#include "documents/comum/UltimaExploracao.h"
#include "documents/guias255b/GravacaoGuia255b.h"
#include "documents/guias255b/PainelNascimento.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The same key is used for reading and storing, so the next window opens on the last owner and
// holding saved.
const QString chaves = QStringLiteral("Guia255B");
const QString numeroNovo = QStringLiteral("A000000");

}  // namespace

fGuia255b::fGuia255b(QWidget* parent) : JanelaGuia255b(parent, "fGuia255b", false)
{
    CursorOcupado ampulheta;
    cImprimir = ui::named<QCheckBox>(this, "cImprimir", "Imprimir Guia");
    montar({.sobNumero = {cImprimir}});
    connect(bGravar, &QPushButton::clicked, this, [this] { bGravar_Click(); });
    LugarJanela::Restaurar(this);
    CarregarListas();
    LerProprietarioExploracao();
}

fGuia255b::~fGuia255b() = default;

void fGuia255b::LerProprietarioExploracao()
{
    UltimaExploracao::LerProprietarioExploracao(chaves, Proprietario, Exploracao);
}

void fGuia255b::GravarProprietarioExploracao()
{
    UltimaExploracao::GravarProprietarioExploracao(chaves, Proprietario, Exploracao);
}

void fGuia255b::IniciarNovaGuia()
{
    Guia->setText(numeroNovo);
    DtDeclaracao->setDate(Relogio::Hoje());
}

bool fGuia255b::GravarGuia()
{
    // A refused number stops the save: the box is back at its value.
    if (!Painel->NumeroEmEdicaoAceite())
        return false;
    const GravacaoGuia255b::Cabecalho c{Guia->text(), DtDeclaracao->date(), Proprietario->mValorNumero(),
                                        Exploracao->mValorCodigo()};
    const Mod_Data::DadosGuia255Nascimento vitelo = Painel->Nascimento();
    // An empty tag counts as complete because there is no birth to check.
    const bool completo = vitelo.Auricular.isEmpty() || Painel->NascimentoCompleto();
    GravacaoGuia255b::Foco foco = GravacaoGuia255b::Foco::Nenhum;
    const std::optional<Mod_Data::DadosGuia255> d =
        GravacaoGuia255b::MontarGuia(c, vitelo, completo, gMortes->linhasParaGravar(false), foco);
    if (!d) {
        // Only a refusal that points at the number box moves the focus here.
        if (foco == GravacaoGuia255b::Foco::Guia)
            focoEm(Guia);
        return false;
    }
    return GravacaoGuia255b::Gravar(*d, cImprimir->isChecked(), impressao);
}

void fGuia255b::bGravar_Click()
{
    if (!GravarGuia())
        return;
    GravarProprietarioExploracao();
    Painel->LimparPainelNascimento();
    gMortes->EsvaziarGrelhaMortes();
    IniciarNovaGuia();
}

// On leaving the number box, it is checked against existing Mod.255 declarations.
void fGuia255b::guiaDeixada()
{
    NumeroGuia::VerificarNumeroGuia(Guia, Mod_Data::ExisteGuia255, QStringLiteral("Mod.255"));
}
