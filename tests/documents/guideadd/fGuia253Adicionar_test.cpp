// Lines added to a saved guide: the free rows, the columns by kind, the
// picker's room, the saves of each kind on real files, a failure at any
// posting step, and a colleague who adds a line, prints or deletes the
// guide while the window is open.
#include "documents/guideadd/fGuia253Adicionar.h"

#include "core/Settings.h"
#include "documents/guideadd/GravacaoLinhas253.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "platform/db/Connection.h"
#include "tests/support/OutroPosto.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

using msg::Answer;

namespace {

// Each guide is written directly to the tables, and the original model receives the same line
// numbers the editor is given as gOriginal.
class Adicionar : public Guias253Fixture {
protected:
    // A saved guide with lines on these numbers: an exit from ORI (AN01,
    // AN02 ... already gone with it) or an entry to DES.
    void guia(const QString& numero, int sentido, int saiPara, const QList<int>& linhas)
    {
        // An entry (sentido 0) comes from owner 5 at FMARCA into 8 at DES. An exit leaves 7 at ORI
        // for 8/DES when saiPara is 2, for 9/CLI9 when it is 1, and for owner 0 with no holding
        // otherwise; MAT1 is set only when saiPara is 0. So guia("A000002", 1, 1, ...) stores 9,
        // CLI9 and an empty abattoir.
        const bool entrada = sentido == 0;
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida, DtEntrada,"
                   " DestinoProp, DestinoExp, DestinoMatadouro, TranspNumero) VALUES"
                   " (?, ?, 0, ?, ?, ?, '2026-06-30', '2026-07-01', ?, ?, ?, 3)",
                   {numero, sentido, saiPara, entrada ? 5 : 7, entrada ? "FMARCA" : "ORI",
                    entrada || saiPara == 2 ? 8 : (saiPara == 1 ? 9 : 0),
                    entrada || saiPara == 2 ? "DES" : (saiPara == 1 ? "CLI9" : ""), saiPara == 0 ? "MAT1" : ""});
        for (int n : linhas) {
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)",
                       {numero, n, "OLD" + QString::number(n)});
            original.appendRow(new QStandardItem(QString::number(n)));
        }
    }

    std::unique_ptr<fGuia253Adicionar> abrir(const QString& numero, bool comOriginal = true)
    {
        auto j = std::make_unique<fGuia253Adicionar>();
        j->NumGuia = numero;
        // Without the original model the editor gets nullptr, the case in which the grid keeps all
        // 24 rows.
        j->gOriginal = comOriginal ? &original : nullptr;
        j->show();
        // Activating the window lets the grid's editors take the focus while typing.
        QApplication::setActiveWindow(j.get());
        return j;
    }

    static QList<int> numeros(const fGuia253Adicionar& j)
    {
        QList<int> r;
        // The model counts rows from 1, so the loop runs from 1 to linhas inclusive.
        for (int l = 1; l <= j.grelha()->modelo()->linhas(); ++l)
            r << j.grelha()->modelo()->numeroDaLinha(l);
        return r;
    }
    // A first entry row with every field its save asks for.
    static void entradaCompleta(GrelhaGuia253* g)
    {
        ASSERT_TRUE(digitar(g, 1, "Auricular", "NOVO1"));
        ASSERT_TRUE(digitar(g, 1, "DtNascimento", "01-02-2026"));
        ASSERT_TRUE(escolher(g, 1, "Sexo", 1));
        ASSERT_TRUE(digitar(g, 1, "AuricularMae", "MAE9"));
        // Breed and aptitude are set straight on the model instead of through an editor.
        g->modelo()->setValor(1, "Raca", 1);
        g->modelo()->setValor(1, "Aptidao", 1);
        ASSERT_TRUE(escolher(g, 1, "Parque", 1));
    }
    // Another workstation, on a connection of its own.
    static void colega(const QString& sql)
    {
        // A second connection on the same file path lets the change commit outside the window's
        // own connection, as another workstation's would.
        db::Connection c;
        c.open(Arranque::DBase().connection().path());
        c.executeScript(sql);
    }
    static QStringList visiveis(const fGuia253Adicionar& j)
    {
        QStringList r;
        // Column 0 is skipped; the remaining exit-grid columns are listed by key, in order, when
        // visible.
        for (int c = 1; c < j.gSaida->modelo()->columnCount(); ++c) {
            const QString chave = j.gSaida->modelo()->definicao(c).chave;
            if (j.gSaida->colunaVisivel(chave))
                r << chave;
        }
        return r;
    }

    QStandardItemModel original;
};

TEST_F(Adicionar, OneRowForEachFreeLineNumber)
{
    guia("A000001", 1, 0, {1, 2, 5});
    auto j = abrir("A000001");
    QList<int> esperados = {3, 4};
    for (int n = 6; n <= 24; ++n)
        esperados << n;
    EXPECT_EQ(numeros(*j), esperados);
    EXPECT_EQ(j->grelha()->model()->index(0, 0).data().toInt(), 3);
    EXPECT_EQ(j->registos->text(), "Animais: 0");
    EXPECT_TRUE(j->gSaida->isVisible());
    EXPECT_FALSE(j->gEntrada->isVisible());

    // Without the editor's lines the grid keeps all 24.
    auto sem = abrir("A000001", false);
    EXPECT_EQ(numeros(*sem).size(), 24);
}

TEST_F(Adicionar, TheHeaderAndTheColumnsFollowTheKindOfGuide)
{
    struct Caso {
        const char* numero;
        int sentido;
        int saiPara;
        const char* tipo;
        const char* destino;
        QStringList colunas;  // with the production control off
    };
    // Each exit kind shows its own destination type and number; the unknown kind 7 shows
    // "<indeterminado>" and the widest set of columns.
    for (const Caso& c : {Caso{"A000001", 1, 0, "Matadouro", "MAT1", {"Auricular"}},
                          Caso{"A000002", 1, 1, "Cliente Externo", "9", {"Auricular"}},
                          Caso{"A000003", 1, 2, "Exploração Interna", "8", {"Auricular", "ParqueDestino", "NumCasa", "Aptidao"}},
                          Caso{"A000004", 1, 7, "<indeterminado>", "0",
                               {"Auricular", "DataMorte", "ParqueDestino", "NumCasa", "Aptidao", "PesoEntrada", "GanhoDiario"}}}) {
        guia(c.numero, c.sentido, c.saiPara, {1});
        auto j = abrir(c.numero);
        EXPECT_EQ(j->TipoDestino->text(), c.tipo) << c.numero;
        EXPECT_EQ(j->DestinoNumero->text(), c.destino) << c.numero;
        EXPECT_EQ(visiveis(*j), c.colunas) << c.numero;
        EXPECT_TRUE(j->bSelAnimais->isVisible());
    }
    // An entry guide hides the destination type and the picker, and its pen list holds the
    // destination's two pens.
    guia("E000005", 0, 0, {1});
    auto e = abrir("E000005");
    EXPECT_EQ(e->Sentido->text(), "Entrada");
    EXPECT_FALSE(e->TipoDestino->isVisible());
    EXPECT_FALSE(e->bSelAnimais->isVisible());
    EXPECT_EQ(e->OrigemPropDes->text(), "Fornecedor");
    EXPECT_EQ(e->DestinoDesignacao->text(), "Bruno");
    EXPECT_EQ(e->gEntrada->modelo()->lista("Parque").size(), 2);  // the destination's pens
}

TEST_F(Adicionar, WithProductionControlAnInternalMoveShowsItsWeightsToo)
{
    GravarIni("Configuracao", "ControloProducao", "1");
    guia("A000001", 1, 2, {1});
    auto j = abrir("A000001");
    // With production control on, an internal move shows the weight and price columns before the
    // destination columns.
    EXPECT_EQ(visiveis(*j), (QStringList{"Auricular", "PesoCalculado", "PesoSaida", "PrecoKg", "PrecoFinal",
                                         "ValorProducao", "Resultado", "ParqueDestino", "NumCasa", "Aptidao",
                                         "PesoEntrada", "GanhoDiario"}));
    GravarIni("Configuracao", "ControloProducao", "0");
}

TEST_F(Adicionar, ARetentionRunningToTheExitDateOrLaterIsAsked)
{
    struct Caso {
        const char* fim;
        bool pergunta;
    };
    guia("A000001", 1, 0, {1});
    auto j = abrir("A000001");
    int linha = 0;
    // A retention ending on the exit date (30 June) or later asks; one ending the day before does
    // not. Answering No leaves the row's tag empty.
    for (const Caso& c : {Caso{"2026-06-30", true}, Caso{"2026-07-15", true}, Caso{"2026-06-29", false}}) {
        SCOPED_TRACE(c.fim);
        ++linha;
        // The retentions are emptied for each case, so only that case's animal is retained; each
        // case uses its own row.
        pasta.exec("DELETE FROM AnimaisRetencoes");
        pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Inicio, DtRetencao)"
                   " VALUES (7, ?, 2026, '2026-07-10', ?)",
                   {tag(linha), c.fim});
        if (c.pergunta)
            mensagens.expect("O animal < " + tag(linha) + " > encontra-se em período\r\nde retenção até ", Answer::No)
                .withTitle("Período de Retenção");
        ASSERT_TRUE(digitar(j->gSaida, linha, "Auricular", tag(linha)));
        EXPECT_EQ(j->gSaida->modelo()->auricular(linha).isEmpty(), c.pergunta);
        // Esc closes any editor left open, so the next case types into a fresh cell.
        if (auto* editor = qobject_cast<QLineEdit*>(j->gSaida->editorAberto()))
            QTest::keyClick(editor, Qt::Key_Escape);
    }
}

TEST_F(Adicionar, ThePickerGetsTheRowsLeftAndARefusedTagLeavesItsRowEmpty)
{
    guia("A000001", 1, 0, {1, 2});
    pasta.exec("UPDATE Animais SET Situacao = 3 WHERE Auricular = 'AN05'");
    auto j = abrir("A000001");
    ASSERT_TRUE(digitar(j->gSaida, 1, "Auricular", tag(3)));
    int maximo = -1;
    j->setSeleccionador([&](qint32 proprietario, const QString& exploracao, int m) {
        EXPECT_EQ(proprietario, 7);
        EXPECT_EQ(exploracao, "ORI");
        maximo = m;
        return QStringList{tag(4), "AN05", tag(6)};
    });
    mensagens.expect("").withTitle("Animal Inválido");
    j->bSelAnimais->click();
    EXPECT_EQ(maximo, 21);
    const ModeloGrelhaGuia253* m = j->gSaida->modelo();
    // The refused AN05 takes no row: the tags after it move up, the fourth row stays empty, and
    // the count reads 3.
    EXPECT_EQ((QStringList{m->auricular(1), m->auricular(2), m->auricular(3), m->auricular(4)}),
              (QStringList{tag(3), tag(4), tag(6), ""}));
    EXPECT_EQ(j->registos->text(), "Animais: 3");
}

TEST_F(Adicionar, ExitLinesAreSavedUnderTheirOwnNumbersForEachKind)
{
    struct Caso {
        const char* numero;
        int saiPara;
        const char* animal;  // Proprietario|Exploracao|Situacao after the save
    };
    for (const Caso& c : {Caso{"A000001", 0, "7|ORI|3"}, Caso{"A000002", 1, "7|ORI|2"}, Caso{"A000003", 2, "8|DES|1"}}) {
        SCOPED_TRACE(c.numero);
        // Each kind uses its own animal, tag(10 + saiPara), so the cases do not touch one another.
        const QString t = tag(10 + c.saiPara);
        guia(c.numero, 1, c.saiPara, {1, 2, 5});
        auto j = abrir(c.numero);
        ASSERT_TRUE(digitar(j->gSaida, 2, "Auricular", t));  // line 4
        j->bGravar->click();
        EXPECT_EQ(j->result(), QDialog::Accepted);
        EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L WHERE Numero = ? ORDER BY Linha", {c.numero}),
                  (QStringList{"1|OLD1", "2|OLD2", "4|" + t, "5|OLD5"}));
        // What becomes of the animal depends on the kind: kind 0 gives 7|ORI|3, kind 1 gives
        // 7|ORI|2, and the internal move hands it to 8|DES with Situacao 1.
        EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Situacao FROM Animais WHERE Auricular = ?", {t}),
                  QStringList{c.animal});
        EXPECT_EQ(pasta.valor("SELECT SaiDocumento FROM Livros WHERE Proprietario = 7 AND Auricular = ?", {t}).toString(),
                  c.numero);
    }
    // The move opened the animal's line in the destination's book.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Livros WHERE Proprietario = 8 AND Auricular = ?", {tag(12)}).toInt(), 1);
}

TEST_F(Adicionar, EntryLinesNeedEveryFieldAndCreateTheirAnimals)
{
    // Breed 1 is given aptitude 2, so choosing that breed must fill the aptitude cell with 2.
    pasta.exec("UPDATE TbRacas SET Aptidao = 2 WHERE Codigo = 1");
    guia("E000001", 0, 0, {1});
    auto j = abrir("E000001");
    GrelhaGuia253* g = j->gEntrada;
    ASSERT_TRUE(digitar(g, 1, "Auricular", " pt99"));
    EXPECT_EQ(g->modelo()->auricular(1), "PT99");  // trimmed: a blank is no other animal
    mensagens.expect("A linha <2> com a marca 'PT99'\r\ntem campo inválidos ou não preenchidos...\r\n\r\nGravação Cancelada!")
        .withTitle("Linha Inválida");
    j->bGravar->click();
    // A refused save leaves the dialog's result at 0, not Accepted.
    EXPECT_EQ(j->result(), 0);
    ASSERT_TRUE(digitar(g, 1, "DtNascimento", "01-02-2026"));
    ASSERT_TRUE(escolher(g, 1, "Sexo", 2));
    ASSERT_TRUE(digitar(g, 1, "AuricularMae", "MAE9"));
    ASSERT_TRUE(escolher(g, 1, "Raca", 1));
    ASSERT_TRUE(escolher(g, 1, "Parque", 2));
    EXPECT_EQ(g->modelo()->valor(1, "Aptidao").toInt(), 2);  // the breed's
    j->bGravar->click();
    EXPECT_EQ(j->result(), QDialog::Accepted);
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L WHERE Numero = 'E000001' ORDER BY Linha"),
              (QStringList{"1|OLD1", "2|PT99"}));
    EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Parque, Sexo, AuricularMae FROM Animais WHERE Auricular = 'PT99'"),
              QStringList{"8|DES|2|F|MAE9"});
}

TEST_F(Adicionar, AReadmittedAnimalKeepsItsParentsNames)
{
    guia("E000001", 0, 0, {});
    // A second pen is added for 8/DES, so choice 1 in the pen list is a real pen.
    pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (8, 'DES', 3, 'Outro')");
    auto j = abrir("E000001");
    // Answering Yes to "Animal Existe" fills the row from the animal already on file; the save
    // keeps its parents' names and sets Situacao 1.
    mensagens.expect("", Answer::Yes).withTitle("Animal Existe");
    ASSERT_TRUE(digitar(j->gEntrada, 1, "Auricular", "VEN1"));
    ASSERT_TRUE(escolher(j->gEntrada, 1, "Parque", 1));
    ASSERT_TRUE(digitar(j->gEntrada, 1, "DtNascimento", "01-03-2024"));
    j->bGravar->click();
    EXPECT_EQ(j->result(), QDialog::Accepted);
    EXPECT_EQ(pasta.linhas("SELECT Situacao, NomeMae, NomePai, Inseminacao FROM Animais WHERE Auricular = 'VEN1'"),
              QStringList{"1|Mimosa|Trovão|1"});
}

// The readmission fill writes the birth date day-month-year with dashes,
// whatever the workstation's short date; a date typed over it shows in the
// workstation's form again. Either way the cell holds the date itself.
TEST_F(Adicionar, TheReadmissionFillWritesTheBirthDateWithDashes)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    pasta.exec("UPDATE Animais SET DtNascimento = '2021-02-03' WHERE Auricular = 'VEN1'");
    guia("E000001", 0, 0, {});
    auto j = abrir("E000001");
    ModeloGrelhaGuia253* m = j->gEntrada->modelo();
    mensagens.expect("", Answer::Yes).withTitle("Animal Existe");
    ASSERT_TRUE(digitar(j->gEntrada, 1, "Auricular", "VEN1"));
    EXPECT_EQ(m->texto(1, "DtNascimento"), "03-02-2021");
    EXPECT_EQ(m->valor(1, "DtNascimento").toDate(), QDate(2021, 2, 3));
    ASSERT_TRUE(digitar(j->gEntrada, 1, "DtNascimento", "01-03-2024"));
    EXPECT_EQ(m->texto(1, "DtNascimento"), "01/03/2024");
    EXPECT_EQ(m->valor(1, "DtNascimento").toDate(), QDate(2024, 3, 1));
}

struct CasoFalhaAdicao {
    const char* nome;
    int saiPara;  // -1: an entry guide
    const char* gatilho;
    const char* titulo;
};

class FalhaAdicao : public Adicionar, public ::testing::WithParamInterface<CasoFalhaAdicao> {};

TEST_P(FalhaAdicao, LeavesEveryTableAsItWas)
{
    const CasoFalhaAdicao& c = GetParam();
    // A negative saiPara means an entry guide, filled in through the entry grid; any other value
    // is an exit filled with one tag.
    const bool entrada = c.saiPara < 0;
    guia("A000001", entrada ? 0 : 1, entrada ? 0 : c.saiPara, {1});
    auto j = abrir("A000001");
    if (entrada) {
        ASSERT_NO_FATAL_FAILURE(entradaCompleta(j->gEntrada));
    } else {
        ASSERT_TRUE(digitar(j->gSaida, 1, "Auricular", tag(2)));
    }
    // The trigger makes the chosen statement fail with RAISE(ABORT), so each instance breaks one
    // posting step.
    pasta.exec(QString("CREATE TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END").arg(c.gatilho));
    // Every touched table is captured before the save and must match after the failure, so nothing
    // of the earlier steps may remain.
    const QStringList antes = tudo();
    // Two messages are expected: the failing step's own title, then the cancellation, whose words
    // depend on the direction.
    mensagens.expect("").withTitle(c.titulo);
    mensagens.expect(entrada ? "A gravação das novas linhas foi Cancelada..." : "A gravação da Guia foi Cancelada...")
        .exactly().withTitle("Adicionar Linhas Guia Mod.253").withIcon(msg::Information);
    OutroPosto::SalvaAoMostrar livres;
    j->bGravar->click();
    EXPECT_EQ(livres.vistas(), 2);
    EXPECT_EQ(j->result(), 0);
    EXPECT_EQ(tudo(), antes);
    // After a failure, an exit guide's row still holds its tag; for an entry guide the exit grid
    // was never filled.
    EXPECT_EQ(j->gSaida->modelo()->auricular(1).isEmpty(), entrada);
}

INSTANTIATE_TEST_SUITE_P(
    Passos, FalhaAdicao,
    ::testing::Values(CasoFalhaAdicao{"lines", 0, "BEFORE INSERT ON Guias253L", "Criar Guia 253"},
                      CasoFalhaAdicao{"book_exit", 0, "BEFORE UPDATE ON Livros", "Gravar Saída do Livro (G.253)"},
                      CasoFalhaAdicao{"slaughtered", 0, "BEFORE UPDATE ON Animais", "Gravação de Abatidos (G.253)"},
                      CasoFalhaAdicao{"sold", 1, "BEFORE UPDATE ON Animais", "Gravação de Vendidos (G.253)"},
                      CasoFalhaAdicao{"moved", 2, "BEFORE UPDATE ON Animais", "Criação de Ficha Animal (G.253)"},
                      CasoFalhaAdicao{"destination_book", 2, "BEFORE INSERT ON Livros", "Abrir Entrada do Livro (G.253)"},
                      CasoFalhaAdicao{"entry_lines", -1, "BEFORE INSERT ON Guias253L", "Criar Guia 253"},
                      CasoFalhaAdicao{"new_animals", -1, "BEFORE INSERT ON Animais", "Criação de Ficha Animal (G.253)"},
                      CasoFalhaAdicao{"entry_book", -1, "BEFORE INSERT ON Livros", "Abrir Entrada do Livro (G.253)"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Adicionar, AColleaguesChangeSinceTheWindowOpenedRefusesTheSave)
{
    struct Caso {
        const char* nome;
        const char* sql;
        const char* texto;
        const char* titulo;
    };
    for (const Caso& c :
         {Caso{"printed", "UPDATE Guias253 SET Impressa = 1",
               "A Guia seleccionada já foi impressa!\r\nUma guia impressa não pode ser alterada...", "Guia Impressa"},
          Caso{"deleted", "DELETE FROM Guias253", "Já não existe uma guia com este número: A000001.",
               "Gravação de Guia"}}) {
        SCOPED_TRACE(c.nome);
        // The guides and the original model are emptied for each case, so both cases open the same
        // single-line guide.
        pasta.exec("DELETE FROM Guias253L");
        pasta.exec("DELETE FROM Guias253");
        original.clear();
        guia("A000001", 1, 0, {1});
        auto j = abrir("A000001");
        ASSERT_TRUE(digitar(j->gSaida, 1, "Auricular", tag(2)));
        // The colleague's change is committed after the window opened and before the save.
        colega(c.sql);
        const QStringList antes = tudo();
        mensagens.expect(c.texto).withTitle(c.titulo);
        // A printed guide is refused and then cancelled, two messages; a deleted guide shows only
        // its own message.
        if (QString(c.titulo) != "Gravação de Guia")
            mensagens.expect("A gravação da Guia foi Cancelada...");
        j->bGravar->click();
        EXPECT_EQ(j->result(), 0);
        EXPECT_EQ(tudo(), antes);
    }
}

// A colleague gave the guide a line of the same number after the window
// offered it: the append fails on the line's key, the posting says so, and
// the save is cancelled with the direction's words, the lock free at each.
TEST_F(Adicionar, ALineNumberTakenMeanwhileFailsOnItsKeyAndCancelsTheSave)
{
    struct Caso {
        const char* numero;
        int sentido;
        const char* cancelada;
    };
    for (const Caso& c : {Caso{"A000050", 1, "A gravação da Guia foi Cancelada..."},
                          Caso{"E000050", 0, "A gravação das novas linhas foi Cancelada..."}}) {
        SCOPED_TRACE(c.numero);
        guia(c.numero, c.sentido, 0, {1});
        auto j = abrir(c.numero);
        ASSERT_EQ(j->grelha()->modelo()->numeroDaLinha(1), 2);
        if (c.sentido == 0)
            ASSERT_NO_FATAL_FAILURE(entradaCompleta(j->gEntrada));
        else
            ASSERT_TRUE(digitar(j->gSaida, 1, "Auricular", tag(2)));
        colega(QString("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('%1', 2, 'OUTRO')").arg(c.numero));
        const QStringList antes = tudo();
        mensagens
            .expect(QString("Foi impossível gravar a Guia '%1'.\r\n\r\nErro: 3022\r\nAs alterações pedidas à tabela"
                            " não foram efectuadas porque criariam valores duplicados no índice ou na chave primária.")
                        .arg(c.numero))
            .exactly()
            .withTitle("Criar Guia 253")
            .withStyle(msg::OKOnly | msg::Exclamation);
        mensagens.expect(c.cancelada)
            .exactly()
            .withTitle("Adicionar Linhas Guia Mod.253")
            .withStyle(msg::OKOnly | msg::Information);
        OutroPosto::SalvaAoMostrar livres;
        j->bGravar->click();
        EXPECT_EQ(livres.vistas(), 2);
        EXPECT_EQ(mensagens.pending(), 0);
        EXPECT_EQ(j->result(), 0);
        // The failed append leaves every table as it was before the save.
        EXPECT_EQ(tudo(), antes);
    }
}

TEST_F(Adicionar, HeaderTestsOfEachDirectionKeepTheirOwnWords)
{
    using GravacaoLinhas253::Cabecalho;
    using GravacaoLinhas253::Foco;
    Cabecalho c;
    c.numero = "A123";
    c.origemProp = 7;
    c.origemExp = "ORI";
    c.tipoDestino = 2;
    c.destino = "8";
    // A holding of one blank is refused by the exit checks, while the entry checks let it pass.
    c.destinoExp = " ";
    c.dtSaida = QDate(2026, 6, 30);
    c.dtEntrada = QDate(2026, 7, 1);
    Foco foco;
    mensagens.expect("Exploração de destino inválida...").withTitle("Falta de Dados");
    EXPECT_FALSE(GravacaoLinhas253::VerificarSaida(c, 1, foco));
    // The entry save takes a mark of blanks, but not an invalid number.
    EXPECT_TRUE(GravacaoLinhas253::VerificarEntrada(c, 1, foco));
    // A number the guide windows accept passes (A1000000 included).
    c.numero = "A1000000";
    c.destinoExp = "DES";
    EXPECT_TRUE(GravacaoLinhas253::VerificarSaida(c, 1, foco));
    c.numero = "A0";
    mensagens.expect("Número de Guia inválido...").withTitle("Falta de Dados");
    // A0 is refused, and foco is set to Foco::Numero so the caller can send the focus back to the
    // number.
    EXPECT_FALSE(GravacaoLinhas253::VerificarSaida(c, 1, foco));
    EXPECT_EQ(foco, Foco::Numero);
    mensagens.expect("Número de Guia Inválido...").withTitle("Guia");
    const int beeps = mensagens.beeps();
    // The entry check refuses the same number with its own words and title and adds one beep.
    EXPECT_FALSE(GravacaoLinhas253::VerificarEntrada(c, 1, foco));
    EXPECT_EQ(mensagens.beeps(), beeps + 1);
    mensagens.expect("A guia não tem animais...").withTitle("Gravar Guia");
    // An exit guide with 0 animals is refused even when its header passes.
    EXPECT_FALSE(GravacaoLinhas253::VerificarSaida(c, 0, foco));
}

}  // namespace
