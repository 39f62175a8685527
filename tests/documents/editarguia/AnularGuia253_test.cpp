/*
 * Tests annulling a 253-model guide, whole or one line at a time, against a generated data folder,
 * and what each leaves in the animals, the books, the change log and the guide tables. The fixture
 * saves a guide as its window saves it, then reads back the log, the origin's exit columns and the
 * destination's deletion marks. An exit reopens the origin lines, logs six cells per line and puts
 * the animals back; an entry deletes its animals and marks the destination lines without log.
 * Other cases cover the order of refusals, rollback with the message shown once the write lock is
 * free, another workstation committing meanwhile, and how log dates are written.
 */
#include "documents/editarguia/AnularGuia253.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/posting/GravarDocumento.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Every date on the test guide; the date test expects it in the log as 10/06/2026.
const QDate diaAnulacao(2026, 6, 10);
const QString kGuia = QStringLiteral("S000001");
// Two animals give each guide two lines, so a reopened exit logs 2 × 6 = 12 rows.
const QStringList kAnimais = {"PT000000001", "PT000000002"};

Mod_Data::DadosGuia253 guiaAnular(int sentido, int saiPara, const QString& numero = kGuia,
                                  qint32 origemProp = 1, const QString& origemExp = "ORIG", qint32 destinoProp = 2,
                                  const QString& destinoExp = "DEST")
{
    Mod_Data::DadosGuia253 d;
    d.Numero = numero;
    d.DtGuia = diaAnulacao;
    d.DtSaida = diaAnulacao;
    d.Sentido = sentido;
    d.SaiPara = saiPara;
    d.OrigemProp = origemProp;
    d.OrigemExp = origemExp;
    d.DestinoProp = destinoProp;
    d.DestinoExp = destinoExp;
    d.DestinoMatadouro = "MAT1";
    d.EntDataEntrada = diaAnulacao;
    for (int i = 0; i < kAnimais.size(); ++i) {
        // Lines are numbered from 1 to match the book lines gravar inserts and the line numbers
        // passed to AnularLinhaGuia253.
        d.Linhas[i].Linha = i + 1;
        d.Linhas[i].Auricular = kAnimais[i];
        d.Linhas[i].Parque = 1;
        // Exit pen 7 is the pen gravar gives the animals; an annulled exit sends them back there
        // (the "|7" expected in the first test).
        d.Linhas[i].ParqueSaida = 7;
    }
    return d;
}

class AnularGuia253Teste : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // A dump of the whole database, compared before and after a refused call to show nothing
    // changed.
    QString despejo() { return gerador::despejar(Arranque::Dados().connection()); }
    int contar(const QString& sql, const QVariantList& v = {}) { return pasta.valor(sql, v).toInt(); }

    // The guide's animals in the origin, each with its open line and its
    // pen 7, then the guide saved as its window saves it.
    void gravar(const Mod_Data::DadosGuia253& d)
    {
        // Only an exit needs the animals and their open origin lines beforehand; saving an entry
        // creates its two animals, which the entry tests then see deleted or kept.
        if (d.Sentido == 1) {
            db::Transaction t(Arranque::Dados().connection());
            for (int i = 0; i < kAnimais.size(); ++i) {
                pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque)"
                           " VALUES (?, 1, 'ORIG', 1, 7)",
                           {kAnimais[i]});
                // SaiDocumentoTipo 0 and LinhaEliminada 0 leave each line open, with no exit yet,
                // so the exit can be posted on it.
                pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo,"
                           " LinhaEliminada) VALUES (1, 'ORIG', ?, ?, 0, 0)",
                           {i + 1, kAnimais[i]});
            }
            t.commit();
        }
        ASSERT_EQ(Mod_Data::GravarGuia253(d, true), Mod_Data::ResultadoGravacao::Gravado);
    }
    // Log rows in insertion order (by ID), as
    // Proprietario|Exploracao|Linha|Campo|ValorAnt|ValorPos|Utilizador|Obs.
    QStringList registo()
    {
        return pasta.linhas("SELECT Proprietario, Exploracao, Linha, Campo, ValorAnt, ValorPos, Utilizador, Obs"
                            " FROM LivrosAlt ORDER BY ID");
    }
    QStringList saidasOrigem()
    {
        return pasta.linhas("SELECT Linha, SaiDocumento, SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo,"
                            " SaiCliente, SaiInterno, SaiExploracao, SaiMatadouro, MorteData, LinhaEliminada,"
                            " Desaparecido, MortoExploracao, DtControlo FROM Livros WHERE Exploracao = 'ORIG'"
                            " ORDER BY Linha");
    }
    QStringList marcasDestino()
    {
        // LinhaEliminadaDt is reduced to 1 or 0 because its stamp cannot be predicted.
        return pasta.linhas("SELECT Auricular, LinhaEliminada, LinhaEliminadaMotivo, LinhaEliminadaUser,"
                            " LinhaEliminadaDt IS NOT NULL, DtControlo FROM Livros WHERE Exploracao = 'DEST'"
                            " ORDER BY Linha");
    }
    // The six logged cells of one reopened line, in their order.
    QStringList seisLinhas(int linha, const QString& obs, const QString& destino)
    {
        const QString base = QString("1|ORIG|%1|").arg(linha);
        const QString fim = "|" + Arranque::NomeUtilizador + "|" + obs;
        QStringList r;
        // The order matters, since registo reads the log by ID.
        for (const auto& [campo, antes] : {std::pair<QString, QString>{"SaiDocumento", kGuia},
                                           {"SaiDocumentoData", "*"},
                                           {"SaiDataSaida", "*"},
                                           {"SaiExpDestino", destino},
                                           {"SaiMatadouro", "*"},
                                           {"DataMorte", "*"}})
            r << base + campo + "|" + antes + "|" + fim;
        return r;
    }
    // The log with the dates and the slaughterhouse left out ("*"), which
    // the posting of the exit decides.
    QStringList registoSemDatas()
    {
        QStringList r;
        for (QString l : registo()) {
            QStringList p = l.split('|');
            // p[3] is Campo and p[4] ValorAnt; every old value except the document number and the
            // destination holding becomes "*".
            if (p[3] != "SaiDocumento" && p[3] != "SaiExpDestino")
                p[4] = "*";
            r << p.join('|');
        }
        return r;
    }
};

}  // namespace

TEST_F(AnularGuia253Teste, AnExitIsReopenedLoggedAndItsAnimalsPutBackByDestination)
{
    const QString hoje = Relogio::Hoje().toString(Qt::ISODate);
    // After the line number: empty document, null dates, type, client and internal 0, empty
    // holding and slaughterhouse, null death date, not deleted, not missing, not dead, checked
    // today.
    const QString reaberta = "||<null>|<null>|0|0|0|||<null>|0|0|0|" + hoje;
    const struct {
        int saiPara;
        int marcadas;
    } casos[] = {{0, 0}, {1, 0}, {2, 2}};
    for (const auto& c : casos) {
        // The guide tables are not cleared: each annulment has already deleted the guide and its
        // lines (checked below).
        for (const char* t : {"Animais", "Livros", "LivrosAlt"})
            pasta.exec(QString("DELETE FROM ") + t);
        gravar(guiaAnular(1, c.saiPara));
        // Situation 3 shows whether the annulment resets it: kept for saiPara 2, back to 1
        // otherwise.
        pasta.exec("UPDATE Animais SET Situacao = 3");
        pasta.exec("UPDATE Livros SET LinhaEliminada = NULL WHERE Exploracao = 'ORIG' AND Linha = 2");
        ASSERT_TRUE(EditarGuia::AnularGuia253(kGuia)) << c.saiPara;

        EXPECT_EQ(saidasOrigem(), (QStringList{"1" + reaberta, "2" + reaberta})) << c.saiPara;
        const QString obs = "Guia " + kGuia + " anulada.";
        const QString destino = c.saiPara == 2 ? "DEST" : "";
        EXPECT_EQ(registoSemDatas(), seisLinhas(1, obs, destino) + seisLinhas(2, obs, destino)) << c.saiPara;
        // Each logged cell is its own row: 12 distinct IDs.
        EXPECT_EQ(contar("SELECT COUNT(DISTINCT ID) FROM LivrosAlt"), 12);
        // An animal given back to its owner keeps its situation and goes
        // back to the pen it left, not the destination's; a sale is undone
        // to situation 1.
        const QString fim = c.saiPara == 2 ? "3|7" : "1|7";
        EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Situacao, Parque FROM Animais ORDER BY Auricular"),
                  (QStringList{"1|ORIG|" + fim, "1|ORIG|" + fim}))
            << c.saiPara;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE DtControlo = ?", {hoje}), 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE Exploracao = 'DEST' AND LinhaEliminada = 1"
                         " AND LinhaEliminadaMotivo = ?",
                         {"Guia " + kGuia + " (Entrada) anulada."}),
                  c.marcadas);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253") + contar("SELECT COUNT(*) FROM Guias253L"), 0);
        EXPECT_EQ(mensagens.shown().size(), 0);
    }
}

TEST_F(AnularGuia253Teste, AnEntryDeletesItsAnimalsAndMarksItsLinesWithoutLog)
{
    gravar(guiaAnular(0, 0));
    // This occurrence survives the deletion of its animal: the count stays 1.
    pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia) VALUES (?, '2026-06-11', 1)",
               {kAnimais[0]});
    ASSERT_TRUE(EditarGuia::AnularGuia253(kGuia));
    // Deleted flag, motive, user, stamp present and today's check date.
    const QString marca = "|1|Guia " + kGuia + " (Entrada) anulada.|" + Arranque::NomeUtilizador + "|1|" +
                          Relogio::Hoje().toString(Qt::ISODate);
    EXPECT_EQ(marcasDestino(), (QStringList{kAnimais[0] + marca, kAnimais[1] + marca}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LivrosAlt"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AnimaisOcorrencias"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253") + contar("SELECT COUNT(*) FROM Guias253L"), 0);
}

// The refusals in their order, each one leaving every table as it was.
TEST_F(AnularGuia253Teste, RefusalsComeInOrderAndChangeNothing)
{
    gravar(guiaAnular(0, 0));
    const QString naoExiste = "A guia com o número S000009 não existe...";
    const QString posteriores = "A Guia <" + kGuia + "> não pode ser anulada porque é\r\n"
                                "composta por animais com movimentos posteriores...";
    const QString historico = "A Guia <" + kGuia + "> não pode ser anulada por todos ou parte dos\r\n"
                              "seus movimentos constam do Histórico de Livros de Existências!...";
    // A history row on the destination with the guide as entry document, the refusal left once the
    // later exit is gone.
    pasta.exec("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular, EntDocumento, EntDocumentoTipo)"
               " VALUES (2, 'DEST', 99, ?, ?, 253)",
               {kAnimais[1], kGuia});
    // A later exit of the second animal on another guide; it is refused before the history is
    // looked at.
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?",
               {kAnimais[1]});
    const QString antes = despejo();
    mensagens.expect(naoExiste).exactly().withTitle("Eliminar Guia").withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(EditarGuia::AnularGuia253("S000009"));
    mensagens.expect(posteriores).exactly().withTitle("Eliminar Guia");
    EXPECT_FALSE(EditarGuia::AnularGuia253(kGuia));
    // Without the later exit, the history row is the only cause left.
    pasta.exec("UPDATE Livros SET SaiDocumento = '', SaiDocumentoTipo = 0 WHERE Auricular = ?", {kAnimais[1]});
    mensagens.expect(historico).exactly().withTitle("Eliminar Guia");
    EXPECT_FALSE(EditarGuia::AnularGuia253(kGuia));
    // The exit is put back because the dump before was taken with it there.
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?",
               {kAnimais[1]});
    EXPECT_EQ(despejo(), antes);
}

TEST_F(AnularGuia253Teste, ALineGoesAloneOnceAndItsRefusalsHaveTheirOwnTexts)
{
    gravar(guiaAnular(1, 1));
    mensagens.expect("A guia com o número S000009 não existe...").withTitle("Eliminar Linha (Guia253)");
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia253("S000009", 1));
    // A line number the guide does not have is refused too.
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia253(kGuia, 5));

    ASSERT_TRUE(EditarGuia::AnularLinhaGuia253(kGuia, 1));
    // The same line a second time is refused, as it is gone from Guias253L.
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia253(kGuia, 1));
    EXPECT_EQ(pasta.linhas("SELECT Linha FROM Guias253L"), QStringList{"2"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253"), 1);
    EXPECT_EQ(pasta.linhas("SELECT DISTINCT Linha || '|' || Obs FROM LivrosAlt"),
              QStringList{"1|Linha 1 da Guia " + kGuia + " anulada."});
    EXPECT_EQ(pasta.linhas("SELECT Auricular FROM Livros WHERE SaiDocumentoTipo = 253"), QStringList{kAnimais[1]});

    // History on the origin for the remaining line's animal gives the line refusal's history text.
    pasta.exec("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular, SaiDocumento, SaiDocumentoTipo)"
               " VALUES (1, 'ORIG', 99, ?, ?, 253)",
               {kAnimais[1], kGuia});
    mensagens.expect("A linha tem movimentos em Histórico de Livros de Existências...")
        .exactly()
        .withTitle("Eliminar Linha");
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia253(kGuia, 2));
}

TEST_F(AnularGuia253Teste, AnEntryLineWhoseAnimalLeftSinceIsRefused)
{
    gravar(guiaAnular(0, 0));
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?",
               {kAnimais[0]});
    // This refusal's title differs from the history one above ("Eliminar Linha").
    mensagens.expect("A linha tem movimentos posteriores e não pode ser anulada...").exactly().withTitle("Anular Linha");
    EXPECT_FALSE(EditarGuia::AnularLinhaGuia253(kGuia, 1));
    ASSERT_TRUE(EditarGuia::AnularLinhaGuia253(kGuia, 2));
    EXPECT_EQ(pasta.linhas("SELECT Auricular FROM Animais"), QStringList{kAnimais[0]});
    EXPECT_EQ(pasta.linhas("SELECT LinhaEliminadaMotivo FROM Livros WHERE LinhaEliminada = 1"),
              QStringList{"Linha 2 da Guia " + kGuia + " (Entrada) anulada."});
}

// A failure at the last animal, or at a log row, undoes everything, and its
// box comes only once the write lock is free again.
TEST_F(AnularGuia253Teste, AFailureUndoesEverythingAndIsShownWithTheLockFree)
{
    // Each trigger aborts at the last step of its kind: the second animal's update, or DataMorte,
    // the sixth logged cell of a line.
    const struct {
        const char* gatilho;
        const char* titulo;
    } casos[] = {
        {"CREATE TRIGGER falha BEFORE UPDATE ON Animais WHEN NEW.Auricular = 'PT000000002'"
         " BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Colocar Animal Livre Prática"},
        {"CREATE TRIGGER falha BEFORE INSERT ON LivrosAlt WHEN NEW.Campo = 'DataMorte'"
         " BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Gravar Alteração no Livro"},
    };
    gravar(guiaAnular(1, 0));
    for (const auto& c : casos) {
        pasta.exec(c.gatilho);
        const QString antes = despejo();
        mensagens.expect("recusado").withTitle(c.titulo);
        {
            // outro.vistas() must read 1 before this scope ends; the heading ties the box to the
            // write lock being free.
            OutroPosto::SalvaAoMostrar outro;
            EXPECT_FALSE(EditarGuia::AnularGuia253(kGuia)) << c.titulo;
            EXPECT_EQ(outro.vistas(), 1);
        }
        // The abort rolled back every change, reopened lines and animals included.
        EXPECT_EQ(despejo(), antes) << c.titulo;
        // Dropped so the next case, and the final annulment, run without it.
        pasta.exec("DROP TRIGGER falha");
    }
    // After both failures the guide can still be annulled, so neither left anything half done.
    EXPECT_TRUE(EditarGuia::AnularGuia253(kGuia));
}

// Another workstation holds the write lock while it takes an animal of the
// guide out of its holding; the annulment waits for the lock and must see
// that exit, committed meanwhile, and refuse.
TEST_F(AnularGuia253Teste, AnExitCommittedWhileTheAnnulmentWaitsRefusesIt)
{
    gravar(guiaAnular(0, 0));
    // Starts true so that the check proves the call itself returned false.
    bool anulada = true;
    OutroPosto::EscreverEntretanto(
        [](db::Connection& outro) {
            outro.execute("UPDATE Livros SET SaiDocumento = 'S000002', SaiDocumentoTipo = 253 WHERE Auricular = ?",
                          {kAnimais[1]});
        },
        [&] {
            mensagens.expect("movimentos posteriores").withTitle("Eliminar Guia");
            anulada = EditarGuia::AnularGuia253(kGuia);
        });
    EXPECT_FALSE(anulada);
    // The refusal kept both animals and both guide lines.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L"), 2);
}

// The reopened line's dates go into the log as the workstation writes dates,
// the year in four digits, not as the book stores them.
TEST_F(AnularGuia253Teste, TheLogWritesTheReopenedDatesAsTheWorkstationDoes)
{
    // A default-built QLocale copies the current default, restored at the end.
    const QLocale anterior;
    // Portuguese dates are written dd/MM/yyyy, as the expected log values show.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    gravar(guiaAnular(1, 0));
    pasta.exec("UPDATE Livros SET MorteData = '2026-06-09' WHERE Exploracao = 'ORIG' AND Linha = 1");
    ASSERT_TRUE(EditarGuia::AnularGuia253(kGuia));
    EXPECT_EQ(pasta.linhas("SELECT Campo, ValorAnt FROM LivrosAlt WHERE Linha = 1 AND Campo IN"
                           " ('SaiDocumentoData', 'SaiDataSaida', 'DataMorte') ORDER BY ID"),
              (QStringList{"SaiDocumentoData|10/06/2026", "SaiDataSaida|10/06/2026", "DataMorte|09/06/2026"}));
    QLocale::setDefault(anterior);
}
