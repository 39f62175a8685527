/*
 * Tests ProprietarioExploracao, which ties an owner number box, a holding box and the two card
 * buttons beside them inside a host window. Each test builds a fresh host with abrir. abrir wires
 * the pair's FichaFechou and ProprietarioMudou signals into counters on the host and loads the
 * owner list before handing the host back. The checks cover the owner list in name order, the
 * holding list narrowed to the chosen owner, the single owner picked by EscolherUnico, and the
 * cards the buttons open on the current choice. After a card closes, the lists are read again only
 * when recarregarAposFicha asks for it.
 */
#include "masters/owners/ProprietarioExploracao.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "masters/owners/fExploracao.h"
#include "masters/owners/fProprietario.h"
#include "tests/masters/owners/OwnersFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds a host builder and a column reader to the owner, holding and animal inserts of
// OwnersFixture.
class ProprietarioExploracaoTest : public OwnersFixture {
protected:
    // The host and its controls live on the heap, so the lambdas in abrir can keep its address
    // after the unique_ptr is moved out.
    struct Janela {
        QWidget janela;
        ComboNum* Proprietario = new ComboNum(&janela);
        ComboText* Exploracao = new ComboText(&janela);
        QToolButton* bProprietarios = new QToolButton(&janela);
        QToolButton* bExploracoes = new QToolButton(&janela);
        ProprietarioExploracao* par = nullptr;
        // fichas counts FichaFechou emissions; mudancas records, in order, each owner number
        // ProprietarioMudou reports.
        int fichas = 0;
        QList<qint32> mudancas;
    };

    std::unique_ptr<Janela> abrir(ProprietarioExploracao::Opcoes opcoes = {})
    {
        auto j = std::make_unique<Janela>();
        // The base tooltip is set before the pair is built. The first test expects " do
        // Proprietário 1" appended to it and the bare text back once owner 0 is chosen.
        j->bExploracoes->setToolTip("Ficheiro de Explorações");
        j->par = new ProprietarioExploracao(&j->janela, j->Proprietario, j->Exploracao, j->bProprietarios,
                                            j->bExploracoes, opcoes);
        QObject::connect(j->par, &ProprietarioExploracao::FichaFechou, [p = j.get()] { ++p->fichas; });
        QObject::connect(j->par, &ProprietarioExploracao::ProprietarioMudou,
                         [p = j.get()](qint32 n) { p->mudancas << n; });
        // Tests read the owner box's recordset right after abrir, so the list must already be
        // loaded here.
        j->par->CarregarProprietarios();
        return j;
    }

    // Reads one field across every row of a box's model, as strings in row order, so whole lists
    // can be compared at once.
    static QStringList coluna(const ModeloCodigos* m, const char* campo)
    {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->valor(r, m->coluna(campo)).toString();
        return out;
    }
};

// "Álvaro 1" sorting between "Abel 2" and "Bento 3" shows the order follows the names, not the
// numbers.
TEST_F(ProprietarioExploracaoTest, OwnersByNameAndTheNewOwnersHoldings)
{
    proprietario(3, "Bento");
    proprietario(1, "Álvaro");
    proprietario(2, "Abel");
    exploracao(1, "B2");
    exploracao(1, "A1");
    exploracao(2, "C3");
    auto j = abrir({.dicaComProprietario = true});
    EXPECT_EQ(coluna(j->Proprietario->mRecordSet(), "Nome"), (QStringList{"Abel 2", "Álvaro 1", "Bento 3"}));

    j->Proprietario->setmValorNumero(1);
    EXPECT_EQ(coluna(j->Exploracao->mRecordSet(), "Exploracao").size(), 2);
    EXPECT_EQ(j->bExploracoes->toolTip(), "Ficheiro de Explorações do Proprietário 1");
    // The lowercase "a1" is matched to the stored "A1", and the box then holds the stored
    // spelling.
    j->Exploracao->setmValorCodigo("a1");
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "A1");

    j->Proprietario->setmValorNumero(1);  // the same owner: the holding stays
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "A1");
    j->Proprietario->setmValorNumero(2);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "");
    EXPECT_EQ(coluna(j->Exploracao->mRecordSet(), "Exploracao"), QStringList{"C3"});
    j->Proprietario->setmValorNumero(0);
    EXPECT_EQ(j->bExploracoes->toolTip(), "Ficheiro de Explorações");
    // Owner 1 was set twice but appears once: only a real change of owner is signalled.
    EXPECT_EQ(j->mudancas, (QList<qint32>{1, 2, 0}));
}

TEST_F(ProprietarioExploracaoTest, TheOnlyOwnerIsChosen)
{
    proprietario(5);
    exploracao(5, "UNICA");
    auto j = abrir();
    j->par->EscolherUnico();
    EXPECT_EQ(j->Proprietario->mValorNumero(), 5);
    EXPECT_EQ(coluna(j->Exploracao->mRecordSet(), "Exploracao"), QStringList{"UNICA"});

    // The second host is built after owner 6 exists, so its list holds two owners and
    // EscolherUnico leaves the box at 0.
    proprietario(6);
    auto k = abrir();
    k->par->EscolherUnico();
    EXPECT_EQ(k->Proprietario->mValorNumero(), 0);
}

TEST_F(ProprietarioExploracaoTest, CardsOpenOnTheChoiceAndTheListsAreReadAgainOnlyWhereAsked)
{
    proprietario(7);
    exploracao(7, "ORI");
    // In the second round, owners 7, 9 and 8 and holdings ORI, OUTRA and NOVA exist. So 3 rows are
    // seen when reloading, against 1 in the first round, which never reloads.
    for (bool recarregar : {false, true}) {
        auto j = abrir({.recarregarAposFicha = recarregar});
        j->Proprietario->setmValorNumero(7);
        j->Exploracao->setmValorCodigo("ORI");
        QString dono, marca;
        // naJanela is armed before the click, because the card opens modally and the click returns
        // only once it has closed.
        naJanela<fProprietario>([&](fProprietario& f) {
            dono = f.Numero->text();
            run("INSERT INTO Proprietarios (Numero, Nome) VALUES (?, 'Novo')", {recarregar ? 8 : 9});
            f.bSair->click();
        });
        j->bProprietarios->click();
        naJanela<fExploracao>([&](fExploracao& f) {
            marca = f.MarcaExp->text();
            run("INSERT INTO Exploracoes (Proprietario, Exploracao) VALUES (7, ?)", {recarregar ? "NOVA" : "OUTRA"});
            f.bSair->click();
        });
        j->bExploracoes->click();
        // Each card opened on the current choice: owner 7 and holding ORI.
        EXPECT_EQ(dono, "7");
        EXPECT_EQ(marca, "ORI");
        EXPECT_EQ(j->fichas, 2);
        // The second round starts with what the first one added.
        EXPECT_EQ(j->Proprietario->mRecordSet()->rowCount(), recarregar ? 3 : 1) << recarregar;
        EXPECT_EQ(j->Exploracao->mRecordSet()->rowCount(), recarregar ? 3 : 1) << recarregar;
        // The choices survive closing the cards, even when the lists were read again.
        EXPECT_EQ(j->Proprietario->mValorNumero(), 7);
        EXPECT_EQ(j->Exploracao->mValorCodigo(), "ORI");
    }
}

}  // namespace
