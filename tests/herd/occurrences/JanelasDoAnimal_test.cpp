// The animal card's occurrence and retention buttons reach the real windows
// through the table of openers, as the program registers them at start.
#include "app/start/RegistoJanelas.h"
#include "herd/occurrences/fOcorrencia.h"
#include "herd/retention/fAnimalRet.h"
#include "masters/animals/JanelasAnimal.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "masters/owners/DataComVisto.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"
#include "tests/support/QuandoModal.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

class JanelasDoAnimalTest : public OcorrenciasFixture {
protected:
    // The openers are registered in the fixture, so each test's AbrirOcorrencia and AbrirRetencoes
    // calls find their windows.
    ui::RegistoAbridores janelas = RegistoJanelas::Registar();
};

TEST_F(JanelasDoAnimalTest, ANewOccurrenceIsSavedAndConfirmed)
{
    JanelasAnimal::Ocorrencia o;
    o.ModoNovo = true;
    o.sAuricular = "OC01";
    o.sDtOcorrencia = QDate(2026, 6, 30);
    o.nProprietario = 7;
    o.sExploracao = "ORI";
    QString titulo, exploracao;
    // The lambda runs on the modal fOcorrencia while AbrirOcorrencia waits for it to close.
    QuandoModal<fOcorrencia> dialogo([&](fOcorrencia& d) {
        titulo = d.windowTitle();
        exploracao = d.Exploracao->mValorCodigo();
        d.bConfirmar->click();  // no type yet: a beep
        d.Ocorrencia->setmValorNumero(2);
        d.bConfirmar->click();
    });
    EXPECT_TRUE(JanelasAnimal::AbrirOcorrencia(o, nullptr));
    EXPECT_EQ(titulo, "NOVA Ocorrência");
    EXPECT_EQ(exploracao, "ORI");
    // Exactly one beep, from the first confirm without a type. The second confirm saves with type
    // 2.
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_EQ(ocorrencias(), QStringList{"OC01|2026-06-30|2|7|ORI||<null>|"});
}

TEST_F(JanelasDoAnimalTest, AnEditedOccurrenceGoneMeanwhileIsInsertedOnYes)
{
    pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao,"
               " NumGuia, DtGuia, Obs) VALUES ('OC01', '2026-05-02', 2, 7, 'ORI', 'G1', NULL, 'x')");
    JanelasAnimal::Ocorrencia o;
    o.sAuricular = "OC01";
    o.sDtOcorrencia = QDate(2026, 5, 2);
    o.nOcorrencia = 2;
    bool bloqueada = false, semData = false;
    QuandoModal<fOcorrencia> dialogo([&](fOcorrencia& d) {
        // In edit mode the tag is read-only, the type locked and the occurrence date disabled,
        // because they form the row's key.
        bloqueada = d.Auricular->isReadOnly() && d.Ocorrencia->Locked() && !d.DtOcorrencia->isEnabled();
        semData = !d.DtDocumento->Valor().isValid();
        d.Documento->setText("G2");
        // The row is deleted while the dialog is open. Answering No on the first confirm writes
        // nothing, and Yes on the second inserts it anew with G2 and the old observation.
        pasta.exec("DELETE FROM AnimaisOcorrencias");
        mensagens.expect("Pretende inserir como Novo?", msg::Answer::No)
            .withTitle("Editar Ocorrência")
            .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
        d.bConfirmar->click();
        mensagens.expect("Pretende inserir como Novo?", msg::Answer::Yes);
        d.bConfirmar->click();
    });
    EXPECT_TRUE(JanelasAnimal::AbrirOcorrencia(o, nullptr));
    EXPECT_TRUE(bloqueada);
    EXPECT_TRUE(semData);
    EXPECT_EQ(ocorrencias(), QStringList{"OC01|2026-05-02|2|7|ORI|G2|<null>|x"});
}

TEST_F(JanelasDoAnimalTest, LeavingWithoutSavingAnswersFalse)
{
    JanelasAnimal::Ocorrencia o;
    o.ModoNovo = true;
    o.sAuricular = "OC01";
    // Leaving with bSair makes the opener answer false and stores no row.
    QuandoModal<fOcorrencia> dialogo([](fOcorrencia& d) { d.bSair->click(); });
    EXPECT_FALSE(JanelasAnimal::AbrirOcorrencia(o, nullptr));
    EXPECT_TRUE(ocorrencias().isEmpty());
}

TEST_F(JanelasDoAnimalTest, TheRetentionButtonOpensTheConsultationWithoutItsOwnButton)
{
    bool escondido = false;
    QString auricular;
    QuandoModal<fAnimalRet> consulta([&](fAnimalRet& w) {
        // The tag button is hidden when the consultation is opened from the animal card with a
        // fixed tag.
        escondido = w.bAuricular->isHidden();
        auricular = w.Auricular->text();
        w.bSair->click();
    });
    JanelasAnimal::AbrirRetencoes("OC03", nullptr);
    ASSERT_TRUE(consulta.visto());
    EXPECT_TRUE(escondido);
    EXPECT_EQ(auricular, "OC03");
}

}  // namespace
