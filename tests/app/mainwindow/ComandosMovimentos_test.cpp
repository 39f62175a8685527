// The book upkeep windows as the program reaches them: the menu's two
// commands open theirs modally, the busy pointer gone once they show; the
// holding card's "Alterações" and the animal card's "Dados de Entrada"
// open theirs through the table of openers on what the card shows.
#include "app/mainwindow/ComandosMovimentos.h"

#include "app/mainwindow/Principal.h"
#include "app/start/RegistoJanelas.h"
#include "book/upkeep/fAnimalEntrada.h"
#include "book/upkeep/fExploracaoAlt.h"
#include "book/upkeep/fIniciais1.h"
#include "book/upkeep/fLivroHistorico.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

TEST(ComandosMovimentos, TheMenuCommandsOpenTheirWindows)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    QPointer<Principal> principal = new Principal;
    bool ocupado = true;
    QuandoModal<fLivroHistorico> historico([&](fLivroHistorico& f) {
        ocupado = QApplication::overrideCursor() != nullptr;
        f.reject();
    });
    principal->Executar("Ficheiros_PassaHistorico");
    EXPECT_TRUE(historico.visto());
    EXPECT_FALSE(ocupado);
    mensagens.expect("Depois de ter lido, pretende continuar?", msg::Answer::Yes);
    QuandoModal<fIniciais1> iniciais([](fIniciais1& f) { f.reject(); });
    principal->Executar("Movimentos_Iniciais");
    EXPECT_TRUE(iniciais.visto());
    delete principal;
}

TEST(ComandosMovimentos, TheCardsOpenTheirBookWindowsThroughTheOpeners)
{
    PastaGerada pasta;
    ScriptedMessages mensagens;
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QuandoModal<fExploracaoAlt> alteracoes([](fExploracaoAlt& f) {
        EXPECT_EQ(f.Proprietario, 3);
        EXPECT_EQ(f.Exploracao, "PT'01");
        f.reject();
    });
    JanelasDaExploracao::AbrirAlteracoesLivro(3, "PT'01");
    EXPECT_TRUE(alteracoes.visto());
    QuandoModal<fAnimalEntrada> entrada([](fAnimalEntrada& f) {
        EXPECT_EQ(f.MyAuricular, "PT9");
        f.reject();
    });
    JanelasAnimal::AbrirDadosEntrada("PT9", nullptr);
    EXPECT_TRUE(entrada.visto());
    EXPECT_EQ(mensagens.pending(), 0);
}

}  // namespace
