/*
 * Tests the annulment of Mod.255 declarations and Mod.376-B records, called directly through
 * EditarGuia and through the clsEditarGuia controller's Eliminar, EliminarLinha and Editar. Each
 * test seeds a generated data folder through the fixture's helpers, runs one annulment, and reads
 * Livros, LivrosAlt and Animais back as pipe-joined rows to compare with expected strings.
 * Refusals and failures are checked against a dump of the whole database taken before the call,
 * while ScriptedMessages fixes which boxes may appear and with what title and style. OutroPosto
 * helpers stand in for another workstation, to check that boxes show with the write lock free and
 * that a concurrent annulment is noticed.
 */
#include "documents/editarguia/AnularGuia255.h"
#include "documents/editarguia/AnularGuia376.h"
#include "documents/editarguia/JanelasEdicao.h"
#include "documents/editarguia/clsEditarGuia.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Connection.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

// kDecl keys Guias255, Guias255L and the declaration's book lines. kRecolha does the same for
// Guias376 and its one book line.
const QString kDecl = QStringLiteral("D000001");
const QString kRecolha = QStringLiteral("R000001");
// A calf born, an animal dead, one missing, one that lost its first ear tag
// and one its second.
const QString kVitelo = QStringLiteral("PT100000001");
const QString kMorto = QStringLiteral("PT100000002");
const QString kDesaparecido = QStringLiteral("PT100000003");
const QString kQueda = QStringLiteral("PT100000004");
const QString kQueda2 = QStringLiteral("PT100000005");

// pasta holds the database that every helper reads and writes. mensagens answers and records each
// box that the code under test shows.
class AnularDeclaracaoTeste : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // Dumps the database through the program's own connection, so a snapshot taken before a
    // refused call can be compared string for string after it.
    QString despejo() { return gerador::despejar(Arranque::Dados().connection()); }
    // Takes the first column of the first row as an int, so it is meant for COUNT queries.
    int contar(const QString& sql, const QVariantList& v = {}) { return pasta.valor(sql, v).toInt(); }
    // Relogio's current day in ISO form, the value an annulment writes into DtControlo.
    QString hoje() const { return Relogio::Hoje().toString(Qt::ISODate); }

    // The declaration as its save leaves it: the calf's entry line, the two
    // closed exits, the occurrences recorded.
    void declaracao()
    {
        // TipoB 0 is the header that Editar sends to the Mod.255 editor rather than the -B one.
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB)"
                   " VALUES (?, '2026-06-01', 1, 'EXP', 0)",
                   {kDecl});
        const struct {
            int tipo, linha;
            QString auricular;
            int ocorrencia;
        } linhas[] = {{0, 1, kVitelo, 0},   {1, 1, kMorto, 2}, {1, 2, kDesaparecido, 3},
                      {1, 3, kQueda, 0}, {1, 4, kQueda2, 1}};
        for (const auto& l : linhas)
            pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, Ocorrencia) VALUES (?, ?, ?, ?, ?)",
                       {kDecl, l.tipo, l.linha, l.auricular, l.ocorrencia});
        // Each animal gets its own Situacao. After a whole annulment the dead and missing animals
        // are back at 1, while the two ear-tag animals keep 3 and 5.
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES (?, 1, 'EXP', 1),"
                   " (?, 1, 'EXP', 4), (?, 1, 'EXP', 6), (?, 1, 'EXP', 3), (?, 1, 'EXP', 5)",
                   {kVitelo, kMorto, kDesaparecido, kQueda, kQueda2});
        // The calf's daily posting, which annulling the birth must delete (the count is checked as
        // 0).
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular) VALUES (1, 'EXP', 1, '2026-06-02', ?)", {kVitelo});
        // The calf's book line, entered by the declaration (EntDocumentoTipo 255) and still open
        // (SaiDocumentoTipo 0).
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDocumento, EntDocumentoTipo,"
                   " SaiDocumentoTipo, LinhaEliminada) VALUES (1, 'EXP', 1, ?, ?, 255, 0, 0)",
                   {kVitelo, kDecl});
        // LinhaEliminada is NULL here but 0 on the other lines. The reopened line is expected with
        // 0, so the annulment writes it rather than keeping it.
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoData,"
                   " SaiDataSaida, SaiDocumentoTipo, MorteData, MortoExploracao, LinhaEliminada)"
                   " VALUES (1, 'EXP', 2, ?, ?, '2026-06-01', '2026-05-30', 255, '2026-05-30', 1, NULL)",
                   {kMorto, kDecl});
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoData,"
                   " SaiDataSaida, SaiDocumentoTipo, Desaparecido, LinhaEliminada)"
                   " VALUES (1, 'EXP', 3, ?, ?, '2026-06-01', '2026-05-31', 255, 1, 0)",
                   {kDesaparecido, kDecl});
        // An occurrence tied to the declaration by NumGuia. Every test that checks it expects it
        // to survive.
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, NumGuia)"
                   " VALUES (?, '2026-05-30', 4, ?)",
                   {kMorto, kDecl});
    }
    // The Mod.376-B record of a death and the book line it closed.
    void recolha(const QString& auricular = kMorto)
    {
        // Only the Guias376 row takes the auricular argument. The animal row and the book line
        // closed by the record (type 376, SaiExploracao 'X') always use kMorto.
        pasta.exec("INSERT INTO Guias376 (Numero, Proprietario, Exploracao, Auricular, DtMorte)"
                   " VALUES (?, 1, 'EXP', ?, '2026-05-30')",
                   {kRecolha, auricular});
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES (?, 1, 'EXP', 4)",
                   {kMorto});
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoData,"
                   " SaiDataSaida, SaiDocumentoTipo, MorteData, MortoExploracao, SaiExploracao, LinhaEliminada)"
                   " VALUES (1, 'EXP', 2, ?, ?, '2026-06-01', '2026-05-30', 376, '2026-05-30', 1, 'X', 0)",
                   {kMorto, kRecolha});
    }
    // One row per book line in line order, covering every column an annulment touches. An empty
    // field is an empty string and <null> is SQL NULL, as the expectations show.
    QStringList livro()
    {
        return pasta.linhas("SELECT Linha, SaiDocumento, SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo,"
                            " SaiExploracao, MorteData, LinhaEliminada, Desaparecido, MortoExploracao,"
                            " LinhaEliminadaMotivo FROM Livros ORDER BY Linha");
    }
    QStringList registo()
    {
        // Log rows in insertion order (ID), as Linha|Campo|Obs.
        return pasta.linhas("SELECT Linha, Campo, Obs FROM LivrosAlt ORDER BY ID");
    }
    // The six log rows expected for one reopened exit line, one per field in this order, all
    // carrying the same Obs. For example, seis(2, o) starts "2|SaiDocumento|o" and ends
    // "2|DataMorte|o".
    QStringList seis(int linha, const QString& obs)
    {
        QStringList r;
        for (const char* c : {"SaiDocumento", "SaiDocumentoData", "SaiDataSaida", "SaiExpDestino", "SaiMatadouro",
                              "DataMorte"})
            r << QString::number(linha) + "|" + c + "|" + obs;
        return r;
    }
    QStringList animais() { return pasta.linhas("SELECT Auricular, Situacao, DtControlo FROM Animais ORDER BY Auricular"); }
};

}  // namespace

// Births take their calves and mark their lines; deaths and disappearances
// reopen theirs, six log rows each; an ear-tag loss leaves the animal's
// situation and gives it today's control date; the occurrences stay.
TEST_F(AnularDeclaracaoTeste, AWholeDeclarationPutsEachKindOfLineBack)
{
    declaracao();
    // With TipoGuia 255 the controller's Eliminar annuls the whole declaration named by
    // NumeroGuia.
    clsEditarGuia guia;
    guia.TipoGuia = 255;
    guia.NumeroGuia = kDecl;
    ASSERT_TRUE(guia.Eliminar());
    // A reopened exit: SaiDocumento and SaiExploracao empty, dates and MorteData NULL, type 0, and
    // the three flags 0.
    const QString reaberta = "||<null>|<null>|0||<null>|0|0|0|<null>";
    // The birth line is not reopened. It is marked eliminated (1) with a reason naming the
    // declaration and "(Entrada)".
    EXPECT_EQ(livro(), (QStringList{"1|<null>|<null>|<null>|0|<null>|<null>|1|<null>|<null>|Guia " + kDecl +
                                        " (Entrada) anulada.",
                                    "2" + reaberta, "3" + reaberta}));
    const QString obs = "Guia " + kDecl + " anulada.";
    EXPECT_EQ(registo(), seis(2, obs) + seis(3, obs));
    // The calf is absent because annulling the birth deletes its animal row. The ear-tag animals
    // keep their situations but still get today's DtControlo.
    EXPECT_EQ(animais(), (QStringList{kMorto + "|1|" + hoje(), kDesaparecido + "|1|" + hoje(), kQueda + "|3|" + hoje(),
                                      kQueda2 + "|5|" + hoje()}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AnimaisLancamentosDiarios"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AnimaisOcorrencias"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias255") + contar("SELECT COUNT(*) FROM Guias255L"), 0);
    // A successful annulment shows no box at all.
    EXPECT_EQ(mensagens.shown().size(), 0);
}

TEST_F(AnularDeclaracaoTeste, RefusalsComeInOrderAndChangeNothing)
{
    declaracao();
    // A history row for the dead animal's exit. Together with the calf's later exit below, both
    // refusal conditions hold at once.
    pasta.exec("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoTipo)"
               " VALUES (1, 'EXP', 99, ?, ?, 255)",
               {kMorto, kDecl});
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?", {kVitelo});
    const QString antes = despejo();
    // An unknown number is refused before anything else is read.
    mensagens.expect("A guia com o número D000009 não existe...").exactly().withTitle("Eliminar Guia").withStyle(
        msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(EditarGuia::AnularGuia255("D000009"));
    mensagens.expect("A Guia <" + kDecl + "> não pode ser anulada porque é\r\n"
                                          "composta por animais com movimentos posteriores...")
        .exactly()
        .withTitle("Eliminar Guia");
    // With a later movement and a history row both present, the later-movement refusal comes
    // first.
    EXPECT_FALSE(EditarGuia::AnularGuia255(kDecl));
    // Clearing the calf's later exit lets the history test be reached.
    pasta.exec("UPDATE Livros SET SaiDocumento = '', SaiDocumentoTipo = 0 WHERE Auricular = ?", {kVitelo});
    mensagens.expect("A Guia <" + kDecl + "> não pode ser anulada por todos ou parte dos\r\n"
                                          "seus movimentos constam do Histórico de Livros de Existências!...")
        .exactly()
        .withTitle("Eliminar Guia");
    EXPECT_FALSE(EditarGuia::AnularGuia255(kDecl));
    // The later exit is put back so the dump matches the one taken while it was set.
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?", {kVitelo});
    EXPECT_EQ(despejo(), antes);
}

// Lines are told by number and movement type; each kind put back alone.
TEST_F(AnularDeclaracaoTeste, LinesGoOneByOneByNumberAndMovementType)
{
    declaracao();
    mensagens.expect("A guia com o número D000009 não existe...").withTitle("Eliminar Linha (Guia255)");
    // Checked against the same scripted box as the line above.
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia255("D000009", 1, 0));
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia255(kDecl, 2, 0));  // births have no line 2

    ASSERT_TRUE(EditarGuia::AnularLinhaGuia255(kDecl, 1, 1));
    EXPECT_EQ(registo(), seis(2, "Linha 1 da Guia " + kDecl + " anulada."));
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = ?", {kMorto}).toInt(), 1);
    // An old DtControlo shows that the next annulment rewrites it to today.
    pasta.exec("UPDATE Animais SET DtControlo = '2020-01-01'");
    ASSERT_TRUE(EditarGuia::AnularLinhaGuia255(kDecl, 3, 1));
    EXPECT_EQ(pasta.linhas("SELECT Situacao, DtControlo FROM Animais WHERE Auricular = ?", {kQueda}),
              QStringList{"3|" + hoje()});
    ASSERT_TRUE(EditarGuia::AnularLinhaGuia255(kDecl, 1, 0));
    EXPECT_EQ(pasta.valor("SELECT LinhaEliminadaMotivo FROM Livros WHERE Auricular = ?", {kVitelo}).toString(),
              "Linha 1 da Guia " + kDecl + " (Entrada) anulada.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE Auricular = ?", {kVitelo}), 0);
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento || '/' || Linha FROM Guias255L ORDER BY Linha"),
              (QStringList{"1/2", "1/4"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias255"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AnimaisOcorrencias"), 1);

    pasta.exec("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoTipo)"
               " VALUES (1, 'EXP', 99, ?, ?, 255)",
               {kDesaparecido, kDecl});
    mensagens.expect("A linha tem movimentos em Histórico de Livros de Existências...").exactly().withTitle(
        "Eliminar Linha");
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia255(kDecl, 2, 1));
}

TEST_F(AnularDeclaracaoTeste, ABirthWhoseCalfLeftSinceIsRefused)
{
    declaracao();
    // The calf left by a later Mod.253 exit, so its birth line can no longer be taken back.
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?", {kVitelo});
    mensagens.expect("A linha tem movimentos posteriores e não pode ser anulada...").exactly().withTitle(
        "Movimentos Posteriores");
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia255(kDecl, 1, 0));
    // The refusal leaves the calf's animal row in place.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE Auricular = ?", {kVitelo}), 1);
}

// A failure at the last animal or at a log row leaves every table as it
// was, and its box shows only once the lock is free.
TEST_F(AnularDeclaracaoTeste, AFailureUndoesEverythingAndIsShownWithTheLockFree)
{
    // Each case pairs a trigger that aborts one statement with the title of the box the annulment
    // must show for it.
    const struct {
        const char* gatilho;
        const char* titulo;
    } casos[] = {
        {"CREATE TRIGGER falha BEFORE UPDATE ON Animais WHEN NEW.Auricular = 'PT100000003'"
         " BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Colocar Animal Livre Prática"},
        {"CREATE TRIGGER falha BEFORE INSERT ON LivrosAlt WHEN NEW.Campo = 'SaiMatadouro'"
         " BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Gravar Alteração no Livro"},
        {"CREATE TRIGGER falha BEFORE DELETE ON Guias255L BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Eliminar Guia"},
    };
    // Seeded once: each failing attempt must leave everything untouched, so the same declaration
    // serves all three cases and finally succeeds.
    declaracao();
    for (const auto& c : casos) {
        pasta.exec(c.gatilho);
        const QString antes = despejo();
        mensagens.expect("recusado").withTitle(c.titulo);
        {
            // Counts the boxes shown while another connection could write. One view means the
            // error box came after the lock was released.
            OutroPosto::SalvaAoMostrar outro;
            EXPECT_FALSE(EditarGuia::AnularGuia255(kDecl)) << c.titulo;
            EXPECT_EQ(outro.vistas(), 1);
        }
        EXPECT_EQ(despejo(), antes) << c.titulo;
        // The trigger is dropped so the next case fails only on its own. The last call proves the
        // triggers were the only obstacle.
        pasta.exec("DROP TRIGGER falha");
    }
    EXPECT_TRUE(EditarGuia::AnularGuia255(kDecl));
}

TEST_F(AnularDeclaracaoTeste, ARecordReopensItsDeathOnceAndLogsIt)
{
    recolha();
    clsEditarGuia guia;
    guia.TipoGuia = 376;
    guia.NumeroGuia = kRecolha;
    // With TipoGuia 376, Eliminar annuls the Mod.376-B record.
    ASSERT_TRUE(guia.Eliminar());
    EXPECT_EQ(livro(), QStringList{"2||<null>|<null>|0||<null>|0|0|0|<null>"});
    // The record's reason says "(376-B)" where a declaration's says nothing.
    EXPECT_EQ(registo(), seis(2, "Guia " + kRecolha + " (376-B) anulada."));
    EXPECT_EQ(animais(), QStringList{kMorto + "|1|" + hoje()});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias376"), 0);
    // A record has no lines to annul one by one, so EliminarLinha answers false.
    EXPECT_EQ(guia.EliminarLinha(1, 0), false);
    // The record is gone, so a second Eliminar finds no document and says so.
    mensagens.expect("A guia com o número " + kRecolha + " não existe...").exactly().withTitle("Eliminar Guia");
    EXPECT_FALSE(guia.Eliminar());
}

TEST_F(AnularDeclaracaoTeste, ARecordInTheHistoryOrWithoutEarTagIsRefused)
{
    recolha();
    // A history row carrying the record's number makes the annulment refuse.
    pasta.exec("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoTipo)"
               " VALUES (1, 'EXP', 99, ?, ?, 376)",
               {kMorto, kRecolha});
    const QString antes = despejo();
    mensagens.expect("seus movimentos constam do Histórico de Livros de Existências!...").withTitle("Eliminar Guia");
    EXPECT_FALSE(EditarGuia::AnularGuia376(kRecolha));
    // With the ear tag cleared, the refusal names the missing ear tag even though the history row
    // is still there.
    pasta.exec("UPDATE Guias376 SET Auricular = NULL");
    mensagens.expect("não tem marca auricular").withTitle("Eliminar Guia");
    EXPECT_FALSE(EditarGuia::AnularGuia376(kRecolha));
    // The ear tag is restored so the dump can equal the snapshot.
    pasta.exec("UPDATE Guias376 SET Auricular = ?", {kMorto});
    EXPECT_EQ(despejo(), antes);
}

// Any other model, or line 0, answers false without a word or a read.
TEST_F(AnularDeclaracaoTeste, TheControllerAnswersOtherModelsAndLineZeroSilently)
{
    declaracao();
    const QString antes = despejo();
    // A 376 controller is only asked for a line, because its Eliminar on this number would show a
    // box.
    for (const qint32 tipo : {0, 999, 376}) {
        clsEditarGuia guia;
        guia.TipoGuia = tipo;
        guia.NumeroGuia = kDecl;
        EXPECT_FALSE(guia.EliminarLinha(1, 1)) << tipo;
        if (tipo != 376) {
            EXPECT_FALSE(guia.Eliminar()) << tipo;
            // Editar for an unknown model opens nothing and shows nothing.
            guia.Editar();
        }
    }
    for (const qint32 tipo : {253, 255}) {
        clsEditarGuia guia;
        guia.TipoGuia = tipo;
        guia.NumeroGuia = QStringLiteral("X'; DROP TABLE Livros; --");
        EXPECT_FALSE(guia.EliminarLinha(0, 0)) << tipo;
    }
    EXPECT_EQ(despejo(), antes);
    EXPECT_EQ(mensagens.shown().size(), 0);
}

// Another workstation annuls the same declaration while this one waits for
// the write lock: this one finds it gone, says so once, and writes nothing.
TEST_F(AnularDeclaracaoTeste, ADeclarationAnnulledTwiceAtOnceGoesOnce)
{
    declaracao();
    bool anulada = true;
    // The first function runs on another workstation's connection while the second waits for the
    // write lock. The other side deletes the declaration and writes log ID 1.
    OutroPosto::EscreverEntretanto(
        [](db::Connection& outro) {
            outro.execute("DELETE FROM Guias255 WHERE Numero = ?", {kDecl});
            outro.execute("DELETE FROM Guias255L WHERE Numero = ?", {kDecl});
            outro.execute("INSERT INTO LivrosAlt (ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao)"
                          " VALUES (1, 1, 'EXP', 2, 'x', '2026-06-10')");
        },
        [&] {
            mensagens.expect("A guia com o número " + kDecl + " não existe...").exactly().withTitle("Eliminar Guia");
            anulada = EditarGuia::AnularGuia255(kDecl);
        });
    // The declaration is found gone: false, no log row of its own, and all five animals untouched.
    EXPECT_FALSE(anulada);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LivrosAlt"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais"), 5);
    // The next log row takes the next free ID.
    clsEditarGuia guia;
    // A second declaration with a single exit line for the dead animal, whose book line is pointed
    // at it.
    pasta.exec("INSERT INTO Guias255 (Numero, Proprietario, Exploracao) VALUES ('D000005', 1, 'EXP')");
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, Ocorrencia) VALUES"
               " ('D000005', 1, 1, ?, 2)",
               {kMorto});
    pasta.exec("UPDATE Livros SET SaiDocumento = 'D000005' WHERE Auricular = ?", {kMorto});
    EXPECT_TRUE(EditarGuia::AnularGuia255("D000005"));
    // The existing row has ID 1, and the six new rows take IDs 2 to 7, so IDs continue from the
    // highest row present.
    EXPECT_EQ(pasta.linhas("SELECT ID FROM LivrosAlt ORDER BY ID"), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
}

// A declaration opens in the editor of its model: -B by its TipoB, any
// other (0, empty, no row) in the Mod.255 editor; a record in its own.
TEST_F(AnularDeclaracaoTeste, EditarOpensTheEditorOfTheDocumentsModel)
{
    // Headers with TipoB 1, 0 and NULL. D9 has no row at all.
    pasta.exec("INSERT INTO Guias255 (Numero, TipoB) VALUES ('D1', 1), ('D0', 0), ('DN', NULL)");
    QStringList abertos;
    ui::RegistoAbridores registo;
    // Builds an opener that appends "window:number" for each editor Editar opens.
    const auto anotar = [&](const char* janela) {
        return [&abertos, janela](clsEditarGuia& c, QWidget*) { abertos << QString(janela) + ":" + c.NumeroGuia; };
    };
    registo.registar(JanelasEdicao::EditaGuia255, anotar("255"));
    registo.registar(JanelasEdicao::EditaGuia255b, anotar("255b"));
    registo.registar(JanelasEdicao::EditaGuia376B, anotar("376"));
    const std::pair<qint32, const char*> casos[] = {{255, "D1"}, {255, "D0"}, {255, "DN"}, {255, "D9"}, {376, "R1"}};
    for (const auto& [tipo, numero] : casos) {
        clsEditarGuia guia;
        guia.TipoGuia = tipo;
        guia.NumeroGuia = numero;
        guia.Editar();
    }
    // Only TipoB 1 opens the -B editor. 0, NULL and a missing header all open the Mod.255 one.
    EXPECT_EQ(abertos, (QStringList{"255b:D1", "255:D0", "255:DN", "255:D9", "376:R1"}));
}
