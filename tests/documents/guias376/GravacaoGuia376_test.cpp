// The carcass record's rules against a real data folder: the save's tests
// in order, what a new record posts, what an edit changes (and what it
// leaves), and the races with another workstation, each told with the
// files free and leaving nothing half done.
#include "documents/guias376/GravacaoGuia376.h"

#include "data/posting/GravarDocumento.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "tests/documents/guias376/Guias376Fixture.h"
#include "tests/support/OutroPosto.h"

namespace {

using Foco376 = GravacaoGuia376::Foco;
using Mod_Data::DadosGuia376;

// registo() gives a complete record numbered R000001 for animal AN01, owner 7, holding ORI. Its
// death is 2026-05-01 and its loading is 2026-05-03. registo("R000001", "AN02") builds the same
// record with another number and animal.
class Gravacao376 : public Guias376Fixture {};

// The prefix that each missing-data box puts before its own line.
const char* const FaltaDeDados376 = "Falta de Dados!\r\n\r\n";

struct CasoVerificacao376 {
    const char* nome;
    std::function<void(DadosGuia376&)> mudar;
    // Passed as VerificarRegisto's second argument. False stands for an animal field that was not
    // accepted, even with an ear tag filled in.
    bool animalAceite;
    const char* texto;  // "" none
    msg::Answer resposta;
    // passa is the expected result of VerificarRegisto, and foco is the field it should point to
    // afterwards.
    bool passa;
    Foco376 foco;
};

TEST_F(Gravacao376, TheTestsBeforeTheSaveInTheirOrder)
{
    // The cases follow the order of the tests. "no_owner_first" clears both the owner and the
    // number, yet only the owner box is shown, so the owner is checked before the number and the
    // first failure stops the checks.
    const QList<CasoVerificacao376> casos = {
        {"complete", [](DadosGuia376&) {}, true, "", msg::Answer::OK, true, Foco376::Nenhum},
        {"no_owner_first", [](DadosGuia376& d) { d.Proprietario = 0; d.Numero = ""; }, true,
         "Deve indicar o Proprietário!...", msg::Answer::OK, false, Foco376::Proprietario},
        {"blank_holding", [](DadosGuia376& d) { d.Exploracao = "  "; }, true, "Deve indicar a Exploração!...",
         msg::Answer::OK, false, Foco376::Exploracao},
        {"blank_number", [](DadosGuia376& d) { d.Numero = " "; }, true, "Deve indicar a Referência/Número!...",
         msg::Answer::OK, false, Foco376::Guia},
        {"no_animal", [](DadosGuia376& d) { d.Auricular = ""; }, true, "Deve indicar um animal válido!...",
         msg::Answer::OK, false, Foco376::Auricular},
        {"animal_blinking", [](DadosGuia376&) {}, false, "Deve indicar um animal válido!...", msg::Answer::OK, false,
         Foco376::Auricular},
        {"alternative_empty", [](DadosGuia376& d) { d.IdAlternativo = 1; }, true,
         "Deve indicar um número alternativo!...", msg::Answer::OK, false, Foco376::NumAlternativo},
        {"loading_earlier_hour_same_day", [](DadosGuia376& d) { d.DtCarga = d.DtMorte; d.HrCarga = QTime(1, 0); },
         true, "", msg::Answer::OK, true, Foco376::Nenhum},
    };
    for (const CasoVerificacao376& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh complete record, so one change never carries into the next
        // case.
        DadosGuia376 d = registo();
        c.mudar(d);
        // An empty texto makes *c.texto false, so no box is expected. pending() then confirms that
        // every expected box was actually shown.
        if (*c.texto)
            mensagens.expect(FaltaDeDados376 + QString::fromUtf8(c.texto))
                .exactly()
                .withTitle("Guias 376-B/DGV")
                .withStyle(msg::OKOnly | msg::Exclamation);
        // foco starts at Guia, so the passing cases prove that VerificarRegisto sets it to Nenhum.
        Foco376 foco = Foco376::Guia;
        EXPECT_EQ(GravacaoGuia376::VerificarRegisto(d, c.animalAceite, foco), c.passa);
        EXPECT_EQ(foco, c.foco);
        EXPECT_EQ(mensagens.pending(), 0);
    }
}

// A loading date a day before the death asks; No ends the save where it
// is, Yes goes on to the next test.
TEST_F(Gravacao376, ALoadingDayBeforeTheDeathIsAsked)
{
    DadosGuia376 d = registo();
    // The loading day becomes 2026-04-30, one day before the death. The empty alternative number
    // with IdAlternativo 1 is the next test, reached only after the question is answered.
    d.DtCarga = d.DtMorte.addDays(-1);
    d.IdAlternativo = 1;
    const QString pergunta = "Atenção!...\r\n\r\nA data de carga é anterior à data da morte...\r\n\r\nConfirma a operação?";
    mensagens.expect(pergunta, msg::Answer::No)
        .exactly()
        .withTitle("Guias 376-B/DGV")
        .withStyle(msg::YesNo | msg::Information | msg::DefaultButton1);
    Foco376 foco = Foco376::Guia;
    EXPECT_FALSE(GravacaoGuia376::VerificarRegisto(d, true, foco));
    // Answering No returns false and points at no field.
    EXPECT_EQ(foco, Foco376::Nenhum);
    // Answering Yes goes on to the alternative-number test, which fails and points at
    // NumAlternativo.
    mensagens.expect(pergunta, msg::Answer::Yes);
    mensagens.expect(FaltaDeDados376 + QString("Deve indicar um número alternativo!..."));
    EXPECT_FALSE(GravacaoGuia376::VerificarRegisto(d, true, foco));
    EXPECT_EQ(foco, Foco376::NumAlternativo);
}

TEST_F(Gravacao376, ANewRecordPostsTheDeathTheBookExitAndTheLastGuide)
{
    DadosGuia376 d = registo();
    d.Passaporte = 1;
    d.Motivo = "extraviado";
    ASSERT_TRUE(GravacaoGuia376::GravarNova(d));
    // IdAlternativo is stored as 0 with an empty alternative number. Passaporte and Motivo are
    // stored as given.
    EXPECT_EQ(pasta.linhas("SELECT Numero, Proprietario, Exploracao, DtComunicacao, CodINGA, DtMorte, Auricular,"
                           " LocalCarga, IdAlternativo, NumAlternativo, Passaporte, Motivo, DtCarga, Matricula,"
                           " DestinoCarga, Obs FROM Guias376"),
              QStringList{"R000001|7|ORI|2026-05-02|INGA7|2026-05-01|AN01|Curral|0||1|extraviado|2026-05-03|"
                          "AA-00-11|UTS|nota"});
    // A death occurrence (code 4) is dated on the death day, 2026-05-01, and carries the guide
    // number and its loading date, 2026-05-03.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, DtOcorrencia, Ocorrencia, NumGuia, DtGuia, Obs FROM AnimaisOcorrencias"),
              QStringList{"AN01|2026-05-01|4|R000001|2026-05-03|Guia Mod.376-B"});
    // The animal becomes Situacao 4 from the death date. It keeps R000001 as its last guide, of
    // type 376, dated by the loading.
    EXPECT_EQ(pasta.linhas("SELECT Situacao, DtSituacao, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia FROM Animais"
                           " WHERE Auricular = 'AN01'"),
              QStringList{"4|2026-05-01|R000001|376|2026-05-03"});
    // The book exit takes the loading date as the document date, and the death date as both the
    // exit and the death.
    EXPECT_EQ(pasta.linhas("SELECT SaiDocumento, SaiDocumentoData, SaiDataSaida, MorteData, MortoExploracao,"
                           " SaiDocumentoTipo FROM Livros WHERE Auricular = 'AN01'"),
              QStringList{"R000001|2026-05-03|2026-05-01|2026-05-01|1|376"});
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Livros WHERE SaiDocumentoTipo = 376").toInt(), 1);
}

// With the production control on and no daily calculations for the day of
// the death, the spreading asks; No undoes the whole save.
TEST_F(Gravacao376, DecliningTheSpreadingUndoesTheWholeSave)
{
    pasta.controloProducao(true);
    const QStringList antes = tudo376();
    // With no daily calculations for 2026-05-01, the spreading question is answered No, and then
    // the cancellation box follows.
    mensagens.expect(Mod_Data::AvisoSemCalculos(QDate(2026, 5, 1)), msg::Answer::No)
        .withTitle(Mod_Data::TituloDistribuicao());
    mensagens.expect("A gravação da Guia foi Cancelada...")
        .exactly()
        .withTitle("Gravar Guia Mod.376-B")
        .withStyle(msg::OKOnly | msg::Information);
    // SalvaAoMostrar counts the boxes shown while the files are free. Two means both boxes came
    // after the lock was given up.
    OutroPosto::SalvaAoMostrar livres;
    EXPECT_FALSE(GravacaoGuia376::GravarNova(registo()));
    // The snapshot of every 376-related table is unchanged, so the cancelled save left no partial
    // writes.
    EXPECT_EQ(tudo376(), antes);
    EXPECT_EQ(livres.vistas(), 2);
}

// sql is what the other workstation commits. mensagens and titulos pair up by index, one title per
// expected box.
struct CasoColega376 {
    const char* nome;
    const char* sql;
    QStringList mensagens;  // the texts, in order
    QStringList titulos;
};

class Colega376 : public Guias376Fixture, public ::testing::WithParamInterface<CasoColega376> {};

// What another workstation commits while this one waits for the lock
// refuses the save under it: nothing written, each box shown with the
// files free.
TEST_P(Colega376, RefusesTheNewRecordAndWritesNothing)
{
    const CasoColega376& c = GetParam();
    // Each text is expected with the title at the same index, so titulos must be at least as long
    // as mensagens.
    for (qsizetype i = 0; i < c.mensagens.size(); ++i)
        mensagens.expect(c.mensagens[i]).withTitle(c.titulos[i]);
    bool gravada = true;
    // colegaDuranteAGravacao commits c.sql from another workstation while GravarNova waits for the
    // lock.
    colegaDuranteAGravacao(c.sql, [&] {
        OutroPosto::SalvaAoMostrar livres;
        gravada = GravacaoGuia376::GravarNova(registo());
        // Every refusal box must be shown with the files free, none while the lock is held.
        EXPECT_EQ(livres.vistas(), c.mensagens.size());
    });
    EXPECT_FALSE(gravada);
    // The colleague's own change is all that differs.
    if (QString(c.nome) == "number_taken") {
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 1);
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisOcorrencias").toInt(), 0);
        EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'AN01'").toInt(), 1);
    } else {
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisOcorrencias").toInt(), 0);
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Livros WHERE SaiDocumentoTipo = 376").toInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Colega376,
    ::testing::Values(
        CasoColega376{"number_taken", "INSERT INTO Guias376 (Numero, Auricular) VALUES ('R000001', 'AN02')",
                      {"Já existe uma guia com este número: R000001."}, {"Gravação de Guia 376"}},
        CasoColega376{"animal_moved", "UPDATE Animais SET Exploracao = 'ORI2' WHERE Auricular = 'AN01'",
                      {"Existe um animal 'AN01' mas está registado", "A gravação da Guia foi Cancelada..."},
                      {"Fora de Efectivo", "Gravar Guia Mod.376-B"}},
        CasoColega376{"animal_dead", "UPDATE Animais SET Situacao = 4 WHERE Auricular = 'AN01'",
                      {"", "A gravação da Guia foi Cancelada..."}, {"Animal Inválido", "Gravar Guia Mod.376-B"}}),
    [](const ::testing::TestParamInfo<CasoColega376>& i) { return std::string(i.param.nome); });

// A number saved already is refused before the save begins.
TEST_F(Gravacao376, ANumberSavedAlreadyIsRefusedBeforeTheLock)
{
    ASSERT_TRUE(GravacaoGuia376::GravarNova(registo()));
    const QStringList antes = tudo376();
    mensagens.expect("Já existe uma guia com este número: R000001.").exactly().withTitle("Gravação de Guia 376");
    // A second record with the same number, for animal AN02, is refused by the early check with
    // one box. The tables stay as the first save left them.
    EXPECT_FALSE(GravacaoGuia376::GravarNova(registo("R000001", "AN02")));
    EXPECT_EQ(tudo376(), antes);
}

struct CasoEdicao376 {
    const char* nome;
    std::function<void(DadosGuia376&)> mudar;
    QStringList ocorrencias;
};

// What an edit changes: the record and its death occurrence; the animal,
// its book line and the log keep what the first save wrote.
TEST_F(Gravacao376, AnEditRewritesTheRecordAndItsDeathAlone)
{
    // In "unchanged_twice" a record saved again with no change still keeps a single occurrence.
    // The last case edits the reason and the alternative number, but the edit does not write them,
    // so both columns stay empty.
    const QList<CasoEdicao376> casos = {
        {"unchanged_twice", [](DadosGuia376&) {}, {"AN01|2026-05-01|4|R000001|2026-05-03"}},
        {"loading_date", [](DadosGuia376& d) { d.DtCarga = QDate(2026, 5, 4); },
         {"AN01|2026-05-01|4|R000001|2026-05-04"}},
        {"death_date", [](DadosGuia376& d) { d.DtMorte = QDate(2026, 4, 30); },
         {"AN01|2026-04-30|4|R000001|2026-05-03"}},
        {"locked_reason_and_alternative",
         [](DadosGuia376& d) {
             d.Motivo = "fica";
             d.NumAlternativo = "fica";
         },
         {"AN01|2026-05-01|4|R000001|2026-05-03"}},
    };
    for (const CasoEdicao376& c : casos) {
        SCOPED_TRACE(c.nome);
        // Resets the data folder so that each case starts from a first save of the same record.
        pasta.exec("DELETE FROM Guias376");
        pasta.exec("DELETE FROM AnimaisOcorrencias");
        pasta.exec("UPDATE Animais SET Situacao = 1 WHERE Auricular = 'AN01'");
        pasta.exec("UPDATE Livros SET SaiDocumento = NULL, SaiDocumentoTipo = 0 WHERE Auricular = 'AN01'");
        // A death of the animal recorded by another document stays.
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, NumGuia) VALUES"
                   " ('AN01', '2026-04-20', 4, 'OUTRA')");
        ASSERT_TRUE(GravacaoGuia376::GravarNova(registo()));
        // These snapshots are taken after the first save, so the edits below are compared against
        // what GravarNova wrote.
        const QStringList animal = pasta.linhas("SELECT * FROM Animais WHERE Auricular = 'AN01'");
        const QStringList livro = pasta.linhas("SELECT * FROM Livros WHERE Auricular = 'AN01'");
        DadosGuia376 d = registo();
        c.mudar(d);
        ASSERT_TRUE(GravacaoGuia376::GravarAlteracao(d));
        // A second identical edit still leaves one death occurrence for R000001, so rewriting it
        // does not add another.
        ASSERT_TRUE(GravacaoGuia376::GravarAlteracao(d));
        EXPECT_EQ(pasta.linhas("SELECT Auricular, DtOcorrencia, Ocorrencia, NumGuia, DtGuia FROM AnimaisOcorrencias"
                               " WHERE NumGuia = 'R000001'"),
                  c.ocorrencias);
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisOcorrencias WHERE NumGuia = 'OUTRA'").toInt(), 1);
        // The edit writes the new death and loading dates. The alternative number and reason read
        // back empty, even where the case set them to "fica".
        EXPECT_EQ(pasta.linhas("SELECT DtMorte, DtCarga, NumAlternativo, Motivo FROM Guias376"),
                  QStringList{d.DtMorte.toString(Qt::ISODate) + "|" + d.DtCarga.toString(Qt::ISODate) + "||"});
        EXPECT_EQ(pasta.linhas("SELECT * FROM Animais WHERE Auricular = 'AN01'"), animal);
        EXPECT_EQ(pasta.linhas("SELECT * FROM Livros WHERE Auricular = 'AN01'"), livro);
        // No edit writes to LivrosAlt.
        EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM LivrosAlt").toInt(), 0);
    }
}

// A record annulled elsewhere while its editor was open is not brought
// back by the editor's save.
TEST_F(Gravacao376, AnEditOfARecordAnnulledMeanwhileIsRefused)
{
    ASSERT_TRUE(GravacaoGuia376::GravarNova(registo()));
    DadosGuia376 d = registo();
    d.Obs = "corrigido";
    mensagens.expect("A guia com o número R000001 não existe...")
        .exactly()
        .withTitle("Guias 376-B/DGV")
        .withIcon(msg::Exclamation);
    bool gravada = true;
    // The colleague deletes the record while this edit waits for the lock.
    colegaDuranteAGravacao("DELETE FROM Guias376", [&] {
        OutroPosto::SalvaAoMostrar livres;
        gravada = GravacaoGuia376::GravarAlteracao(d);
    });
    EXPECT_FALSE(gravada);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
    // The refused edit neither brings the record back nor touches the occurrence from the first
    // save, which keeps its loading date of 2026-05-03.
    EXPECT_EQ(pasta.linhas("SELECT DtGuia FROM AnimaisOcorrencias"), QStringList{"2026-05-03"});
}

TEST_F(Gravacao376, TheReadGivesTheRecordAsSavedAndNullsAsNothing)
{
    DadosGuia376 d = registo();
    d.IdAlternativo = 1;
    d.NumAlternativo = "ALT9";
    ASSERT_TRUE(GravacaoGuia376::GravarNova(d));
    // A lower-case number still finds R000001, and the times read back as they were saved.
    const std::optional<DadosGuia376> lido = GravacaoGuia376::LerGuia376("r000001");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Numero, "R000001");
    EXPECT_EQ(lido->HrComunicacao, QTime(9, 15));
    EXPECT_EQ(lido->HrMorte, QTime(22, 5));
    EXPECT_EQ(lido->HrCarga, QTime(14, 0));
    EXPECT_EQ(lido->DtCarga, QDate(2026, 5, 3));
    EXPECT_EQ(lido->NumAlternativo, "ALT9");
    EXPECT_EQ(lido->IdAlternativo, 1);
    EXPECT_EQ(lido->Obs, "nota");
    // A row holding only a number reads with 0 for numeric fields and invalid dates and times for
    // null columns.
    pasta.exec("INSERT INTO Guias376 (Numero) VALUES ('V000001')");
    const std::optional<DadosGuia376> vazio = GravacaoGuia376::LerGuia376("V000001");
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->Proprietario, 0);
    EXPECT_FALSE(vazio->DtMorte.isValid());
    EXPECT_FALSE(vazio->HrMorte.isValid());
    EXPECT_EQ(vazio->Passaporte, 0);
    // An unknown number gives an empty optional.
    EXPECT_FALSE(GravacaoGuia376::LerGuia376("X000001"));
}

}  // namespace
