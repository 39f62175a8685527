// The Mod.255-B print window: the declaration shown, the agent restored
// from the workstation, the identification date against the birth, a real
// print marking the declaration printed, and every other way out a print
// not done.
#include "documents/guias255b/fImpGuia255b.h"

#include "core/Settings.h"
#include "data/posting/DadosGuias.h"
#include "documents/guias255b/ImprimirGuia255B.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/QuandoModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class JanelaImp255b : public ImpressaoFixture {
protected:
    void SetUp() override
    {
        ImpressaoFixture::SetUp();
        // Clears the window's stored section in the HXR user settings, so that an agent or copy
        // count saved by an earlier test is not restored into this one.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR")).remove(SeccaoGuias255b);
        // Each test starts from two saved declarations for owner 7 at holding ORI. B000007 has a
        // birth line (TipoMovimento 0, born 2026-06-28). B000008 has only an occurrence line
        // (TipoMovimento 1).
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB) VALUES"
                   " ('B000007', '2026-06-30', 7, 'ORI', 1), ('B000008', '2026-06-30', 7, 'ORI', 1)");
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo) VALUES"
                   " ('B000007', 0, 1, 'PT900000001', '2026-06-28', 'M')");
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtOcorrencia, Ocorrencia) VALUES"
                   " ('B000008', 1, 1, 'AN05', '2026-06-29', 2)");
    }
    // The window on a saved declaration, driven by accao once shown.
    bool executar(const QString& numero, const std::function<void(fImpGuia255b&)>& accao)
    {
        // The window lives on the stack, and exec blocks while QuandoModal runs accao on it. In
        // these tests Terminado is true after a print or confirmation succeeds, and false after
        // cancel, reject or a failed print.
        fImpGuia255b janela(numero);
        QuandoModal<fImpGuia255b> quando(accao);
        janela.exec();
        return janela.Terminado();
    }
    int impressa(const QString& numero)
    {
        // COALESCE makes a row whose Impressa was never set read as 0, the same as a row not
        // printed.
        return pasta.valor("SELECT COALESCE(Impressa, 0) FROM Guias255 WHERE Numero = ?", {numero}).toInt();
    }
};

TEST_F(JanelaImp255b, ShowsTheDeclarationAndPrintsAndMarksIt)
{
    // The number is given in lower case, but the window finds the declaration and shows it as
    // "B000007".
    const bool r = executar("b000007", [](fImpGuia255b& w) {
        EXPECT_EQ(w.Tipo->text(), "Mod.255-B/DGV");
        EXPECT_EQ(w.Numero->text(), "B000007");
        EXPECT_EQ(w.Detentor->text(), "7 - Ana");
        EXPECT_EQ(w.Exploracao->text(), "ORI");
        // With no stored settings, quality shows "Alta", the agent is unticked and organisation
        // option 3 is chosen.
        EXPECT_EQ(w.Qualidade->currentText(), "Alta");
        EXPECT_FALSE(w.cAgente->isChecked());
        EXPECT_TRUE(w.cOrganizacao[3]->isChecked());
        guardarImagem(w, "fImpGuia255b");
        w.bImprimir->click();
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(impressa("B000007"), 1);
    // The single click prints exactly one page and sets Impressa to 1.
    EXPECT_EQ(paginas().size(), 1u);
}

TEST_F(JanelaImp255b, CancelEscAndAFailedPrintAreNoPrint)
{
    // The cancel button and reject (the Esc path) both end with Terminado false and nothing
    // printed.
    EXPECT_FALSE(executar("B000007", [](fImpGuia255b& w) { w.bCancelar->click(); }));
    EXPECT_FALSE(executar("B000007", [](fImpGuia255b& w) { w.reject(); }));
    // With the stored copy count at 0 the print fails, a box titled "Imprimir Guia" is shown, and
    // the declaration stays unprinted.
    GravarSetting(SeccaoGuias255b, "Copias", "0");
    mensagens.expect("").withTitle("Imprimir Guia");
    EXPECT_FALSE(executar("B000007", [](fImpGuia255b& w) { w.bImprimir->click(); }));
    EXPECT_EQ(impressa("B000007"), 0);
}

TEST_F(JanelaImp255b, TheStoredAgentReturnsOnlyForADeclarationWithABirth)
{
    GravarSetting(SeccaoGuias255b, "Agente", "1");
    // The stored code " AG-1 " comes back trimmed to "AG-1".
    GravarSetting(SeccaoGuias255b, "AgenteCodigo", " AG-1 ");
    GravarSetting(SeccaoGuias255b, "AgenteNome", "Luís");
    GravarSetting(SeccaoGuias255b, "AgenteOrganizacao", "1");
    GravarSetting(SeccaoGuias255b, "AgenteDtIdentificacao", "29/06/2026");
    executar("B000007", [](fImpGuia255b& w) {
        EXPECT_TRUE(w.cAgente->isChecked());
        EXPECT_EQ(w.AgenteCodigo->text(), "AG-1");
        EXPECT_TRUE(w.cOrganizacao[1]->isChecked());
        EXPECT_EQ(w.AgenteDtIdent->date(), QDate(2026, 6, 29));
        w.bCancelar->click();
    });
    // An organisation index outside the options (7) falls back to option 3, the same as with no
    // setting.
    GravarSetting(SeccaoGuias255b, "AgenteOrganizacao", "7");
    executar("B000007", [](fImpGuia255b& w) {
        EXPECT_TRUE(w.cOrganizacao[3]->isChecked());
        w.bCancelar->click();
    });
    // No birth: unticked, and printing stores it so.
    executar("B000008", [](fImpGuia255b& w) {
        EXPECT_FALSE(w.cAgente->isChecked());
        EXPECT_FALSE(w.AgenteCodigo->isEnabled());
        w.bImprimir->click();
    });
    // Printing B000008 stores Agente as "0", because the agent box was unticked for a declaration
    // without a birth.
    EXPECT_EQ(LerSetting(SeccaoGuias255b, "Agente", "?"), "0");
}

TEST_F(JanelaImp255b, AnIdentificationBeforeTheBirthIsAskedAboutNoKeepsTheWindow)
{
    // The window is shown without exec, so the test can call bImprimir_Click itself and then check
    // that the window is still open.
    fImpGuia255b w("B000007");
    w.show();
    w.cAgente->click();
    w.AgenteDtIdent->setDate(QDate(2026, 6, 28));
    // The date text is checked against the birth of 2026-06-28. The same day is valid, and
    // 27/06/2026, one day earlier, is not.
    EXPECT_TRUE(w.DataIdentificacaoValida("28/06/2026"));
    EXPECT_FALSE(w.DataIdentificacaoValida("27/06/2026"));
    w.AgenteDtIdent->setDate(QDate(2026, 6, 27));
    // Answering No to this question ends the click with the window open, Impressa still 0, and
    // Agente never written (the read falls back to "?").
    mensagens.expect("ATENÇÃO:\r\nA Data de Identificação indicada é MENOR que a\r\ndata de nascimento do registo de"
                     " nascimento...\r\n\r\nConfirma esta data?",
                     msg::Answer::No)
        .exactly().withTitle("Dados Contraditórios").withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    w.bImprimir_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(impressa("B000007"), 0);
    EXPECT_EQ(LerSetting(SeccaoGuias255b, "Agente", "?"), "?");
}

TEST_F(JanelaImp255b, ADeclarationAboutToBeSavedIsOnlyConfirmed)
{
    // Unsaved data is passed by pointer, so the window shows d although B000009 has no row in
    // Guias255.
    Mod_Data::DadosGuia255 d;
    d.Numero = "B000009";
    d.DtEmissao = QDate(2026, 6, 30);
    d.Proprietario = 7;
    d.Exploracao = "ORI";
    fImpGuia255b janela("B000009", &d);
    QuandoModal<fImpGuia255b> quando([](fImpGuia255b& w) {
        EXPECT_EQ(w.Numero->text(), "B000009");
        EXPECT_EQ(w.Detentor->text(), "7 - Ana");
        w.bImprimir->click();
    });
    janela.exec();
    EXPECT_TRUE(janela.Terminado());
    // Nothing printed nor marked: its save prints it under the lock.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255 WHERE Numero = 'B000009'").toInt(), 0);
    // Confirming still stores the agent state, here "0".
    EXPECT_EQ(LerSetting(SeccaoGuias255b, "Agente", "?"), "0");
}

}  // namespace
