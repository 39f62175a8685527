// The four printed listings of occurrences and retention periods, page by
// page, against their golden files (HXR_UPDATE_GOLDEN=1 rewrites them).
#include "herd/occurrences/ConsultaOcorrencias.h"
#include "herd/occurrences/fOcorrenciasLista1.h"
#include "herd/retention/fAnimalRet.h"
#include "herd/retention/fRetencao.h"
#include "herd/retention/fRetencao2.h"

#include "controls/combo/ComboNum.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "core/ProgramState.h"
#include "platform/print/Devices.h"
#include "platform/print/PageDump.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QPushButton>

#include <optional>

namespace {

// Owner 7 holds OC01 to OC03, whose retentions span two years, beside rows of owner 8 for OUT1 and
// OC03.
class ListagensTest : public OcorrenciasFixture {
protected:
    void SetUp() override
    {
        OcorrenciasFixture::SetUp();
        // The printer and company fixtures are built after the base SetUp and reset in reverse
        // order before the base TearDown.
        impressoras_.emplace();
        empresa_.emplace();
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao,"
                   " NumGuia, DtGuia) VALUES ('OC01', '2026-06-10', 4, 7, 'ORI', 'G1', '2026-06-11'),"
                   " ('OC02', '2026-06-12', 4, 7, 'ORI', 'G1', '2026-06-11'), ('OC03', '2026-06-01', 2, 7, 'ORI',"
                   " '', NULL), ('OUT1', '2026-05-20', 2, 8, 'DES', 'G9', '2026-05-21')");
        pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao, Inicio) VALUES"
                   " (7, 'OC02', 2026, 'M', '2026-05-31', '2026-02-01'), (7, 'OC03', 2026, 'F', '2026-06-30',"
                   " '2026-01-01'), (7, 'OC03', 2024, 'F', '2024-06-30', '2024-01-01'),"
                   " (8, 'OC03', 2025, 'F', '2025-06-30', '2025-01-01')");
    }
    void TearDown() override
    {
        empresa_.reset();
        impressoras_.reset();
        OcorrenciasFixture::TearDown();
    }

    prn::Printer& impressora() { return impressoras_->impressora(); }
    // Dumps every page of the last printed document as text and compares it with the named golden
    // file.
    void golden(const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(impressora().lastDocument().pages),
                                     "tests/herd/retention/golden/" + nome);
    }

private:
    std::optional<ImpressoraTeste> impressoras_;
    std::optional<EmpresaTeste> empresa_;
};

TEST_F(ListagensTest, TheOccurrencesGroupedByType)
{
    // The query is created and its name set in sQueryBase before show(), which lets processEvents
    // load the window from it.
    ConsultaOcorrencias::CriarConsulta({});
    fOcorrenciasLista1 w(nullptr, impressora());
    w.sQueryBase = ConsultaOcorrencias::NomeConsulta();
    w.show();
    QApplication::processEvents();
    // Ocorrencia is moved to the first column so that grouping on one column groups by occurrence
    // type.
    w.Linhas()->setColPosition(w.Linhas()->ColIndex("Ocorrencia"), 0);
    w.Grelha->setGrupos(1);
    w.Linhas()->Outline(-1);  // every group open
    w.bListagem->click();
    golden("ocorrencias-por-tipo.txt");
}

TEST_F(ListagensTest, TheRetainedAnimalsOfTheYearShown)
{
    fRetencao w(nullptr, impressora());
    w.show();
    // Owner 7 is chosen before printing, and the listing asks for confirmation first.
    w.Proprietario->setmValorNumero(7);
    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    w.bListagem->click();
    golden("animais-em-retencao.txt");
}

TEST_F(ListagensTest, TheOwnersPeriods)
{
    fRetencao2 w(nullptr, impressora());
    // The owner is set before show(), and the events are processed before the click.
    w.nProprietario = 7;
    w.show();
    QApplication::processEvents();
    w.bListagem->click();
    golden("periodos-do-proprietario.txt");
}

TEST_F(ListagensTest, TheAnimalsPeriods)
{
    fAnimalRet w(nullptr, impressora());
    // The ear tag is given in lower case while the rows store OC03.
    w.valAuricular = "oc03";
    w.show();
    QApplication::processEvents();
    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    w.bListagem->click();
    golden("retencoes-do-animal.txt");
}

}  // namespace
