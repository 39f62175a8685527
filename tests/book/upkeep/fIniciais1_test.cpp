// The initial entries window against a real data folder: lines typed into
// the grid through its one check step, saved each in a write transaction of
// its own (a refused line leaving the others saved and the grid as typed),
// numbered past other animals' entries, and its dialogue as the user meets
// it.
#include "book/upkeep/fIniciais1.h"

#include "book/upkeep/LancamentosIniciais.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/FormatoNumero.h"
#include "data/posting/GravarDocumento.h"
#include "documents/guias253/GrelhaGuia253.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/support/Fotografia.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using msg::Answer;
using V = GrelhaFlex::Validacao;

// Adds breed 90, aptitude 91 and park 3 on the holding, the codes preencher types, so a line
// filled by it passes every cell check.
class Iniciais1 : public LivroFixture {
protected:
    void SetUp() override
    {
        LivroFixture::SetUp();
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (90, 'Raça Noventa')");
        pasta.exec("INSERT INTO TbAptidao (Codigo, Designacao) VALUES (91, 'Aptidão Noventa')");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (?, ?, 3, 'Sobreiro')",
                   {dono, marca()});
    }

    // The window shown on the fixture's holding.
    std::unique_ptr<fIniciais1> abrir()
    {
        // The window is shown before the owner and holding are chosen, as a user would choose
        // them; choosing them loads the holding's lines and may ask questions.
        auto f = std::make_unique<fIniciais1>();
        f->show();
        f->Proprietario->setmValorNumero(dono);
        f->Exploracao->setmValorCodigo(marca());
        return f;
    }

    // Runs one cell through the grid's single check step and answers whether the value was
    // accepted or refused.
    static V escrever(fIniciais1& f, int linha, const QString& chave, QString texto)
    {
        return f.Grelha->confirmar(linha, chave, texto);
    }

    // A whole line, every required cell given unless left out.
    static void preencher(fIniciais1& f, int n, const QString& auricular, const QStringList& semCampos = {})
    {
        // ASSERT_EQ in a helper only leaves the helper: the calling test goes on, with the failure
        // recorded.
        ASSERT_EQ(escrever(f, n, "Auricular", auricular), V::Aceite);
        // Sex 2 is saved to the book as F, and a date typed as 01-02-2020 as 2020-02-01, as
        // TheBookLine... and the first test read back.
        const QList<QPair<QString, QString>> celulas = {
            {"Sexo", "2"}, {"DtNascimento", "01-02-2020"}, {"Raca", "90"}, {"Aptidao", "91"}, {"Parque", "3"},
            {"Guia", "G1"}, {"DtEntrada", "03-04-2021"}, {"ExpOrigem", "ORIGEM"}};
        for (const auto& [chave, texto] : celulas) {
            // A cell named in semCampos is left blank, which makes the line fail the required-cell
            // check at save.
            if (!semCampos.contains(chave)) {
                ASSERT_EQ(escrever(f, n, chave, texto), V::Aceite) << chave.toStdString();
            }
        }
    }

    // Puts an entry straight into GuiasIniciais under a chosen line number, standing for an animal
    // entered earlier.
    void entrada(qint32 numero, const QString& auricular)
    {
        pasta.exec("INSERT INTO GuiasIniciais (Proprietario, Exploracao, Linha, Auricular, Sexo, Raca) VALUES (?, ?, ?, "
                   "?, 'M', 90)",
                   {dono, marca(), numero, auricular});
    }

    // One "line|tag" string per saved entry of the holding, by line number.
    QStringList entradas()
    {
        return pasta.linhas("SELECT Linha, Auricular FROM GuiasIniciais WHERE Exploracao = ? ORDER BY Linha",
                            {marca()});
    }
};

TEST_F(Iniciais1, ALineWithoutItsBreedIsLeftAsTypedWhileTheOthersAreSaved)
{
    ScriptedMessages mensagens;
    auto f = abrir();
    EXPECT_TRUE(f->EdicaoPermitida);
    preencher(*f, 1, "ES001");
    preencher(*f, 2, "ES002", {"Raca"});
    preencher(*f, 3, "ES003");
    // Typing a line locks the owner chooser, so the holding cannot change under unsaved lines.
    EXPECT_TRUE(f->Proprietario->Locked());
    // Three typed lines plus the empty line kept at the end for typing.
    EXPECT_EQ(f->linhas()->linhas(), 4);
    EXPECT_EQ(f->registos->text(), "Registos: 3");
    // The message names the missing field and the line it belongs to.
    mensagens.expect("Campo: Raça\r\nLinha: 2\r\n\r\nO campo indicado não está devidamente preenchido...")
        .exactly()
        .withTitle("Campos Não Preenchidos")
        .withStyle(msg::OKOnly | msg::Exclamation);
    f->bGravar->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(entradas(), (QStringList{"1|ES001", "3|ES003"}));
    // Not reloaded: the saved lines are painted and closed, the refused one
    // waits, the choosers stay locked.
    EXPECT_EQ(f->estado(1), fIniciais1::EstadoLinha::Guardada);
    EXPECT_EQ(f->estado(2), fIniciais1::EstadoLinha::Iniciada);
    EXPECT_TRUE(f->linhas()->gravada(3));
    EXPECT_TRUE(f->Exploracao->Locked());
    EXPECT_FALSE(f->Grelha->editar(1, "NomeAnimal"));
    EXPECT_FALSE(f->linhas()->setData(f->linhas()->index(0, f->linhas()->coluna("Inseminacao")), Qt::Checked,
                                      Qt::CheckStateRole));

    ASSERT_EQ(escrever(*f, 2, "Raca", "90"), V::Aceite);
    f->bGravar->click();
    EXPECT_EQ(entradas(), (QStringList{"1|ES001", "2|ES002", "3|ES003"}));
    // With no line left waiting, the window reloads and unlocks the choosers.
    EXPECT_FALSE(f->Proprietario->Locked());
    EXPECT_EQ(f->linhas()->linhas(), 4);  // reloaded, with a new empty line
    // The new empty line takes the next number after the three saved lines.
    EXPECT_EQ(f->linhas()->numeroDaLinha(4), 4);
    // The book stores the breed's designation rather than its code, type 999, and the origin typed
    // as ExpOrigem in EntExploracao.
    EXPECT_EQ(pasta.valor("SELECT Sexo || '|' || DtNascimento || '|' || EntDocumentoTipo || '|' || EntExploracao "
                          "|| '|' || Raca FROM Livros WHERE Auricular = 'ES002'")
                  .toString(),
              "F|2020-02-01|999|ORIGEM|Raça Noventa");
    // Saving also creates the animal's record with Situacao 1.
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'ES003'").toInt(), 1);
}

TEST_F(Iniciais1, EveryMissingCellIsToldInOrder)
{
    ScriptedMessages mensagens;
    auto f = abrir();
    ASSERT_EQ(escrever(*f, 1, "Auricular", "ES009"), V::Aceite);
    // Only the tag is typed; each required cell is told in a message of its own, in this order.
    // Guia, DtEntrada and ExpOrigem are not among them.
    for (const char* campo : {"Sexo", "Dt.Nascimento", "Raça", "Aptidão", "Parque"})
        mensagens.expect(QString("Campo: ") + campo + "\r\nLinha: 1\r\n");
    f->bGravar->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_TRUE(entradas().isEmpty());
}

// Production control decides whether PesoOrigem and PrecoCompra are shown; values set straight
// into the model are saved only when shown, and 0 is saved otherwise.
TEST_F(Iniciais1, HiddenValueCellsSaveZeroAndShownOnesTheirValue)
{
    ScriptedMessages mensagens;
    for (const bool controlo : {false, true}) {
        pasta.controloProducao(controlo);
        // Each round uses its own tag, so the animal saved in the first round does not make the
        // second line's tag refused as already on file.
        pasta.exec("DELETE FROM GuiasIniciais");
        auto f = abrir();
        EXPECT_EQ(f->Grelha->colunaVisivel("PesoOrigem"), controlo);
        preencher(*f, 1, controlo ? "ES011" : "ES010");
        f->linhas()->setValor(1, "PesoOrigem", 123.5);
        f->linhas()->setValor(1, "PrecoCompra", 99.0);
        f->bGravar->click();
        EXPECT_EQ(pasta.linhas("SELECT PesoOrigem, PrecoCompra FROM GuiasIniciais"),
                  QStringList{controlo ? "123.5|99" : "0|0"});
    }
}

// Entries 1, 2 and 4 belong to other animals, so the window's new line is numbered 5, past the
// highest.
TEST_F(Iniciais1, ANewLineIsSavedPastAnotherAnimalsEntryOfItsNumber)
{
    entrada(1, "VELHO1");
    entrada(2, "VELHO2");
    entrada(4, "VELHO4");
    ScriptedMessages mensagens;
    auto f = abrir();
    EXPECT_EQ(f->linhas()->linhas(), 4);
    EXPECT_EQ(f->linhas()->numeroDaLinha(4), 5);
    preencher(*f, 4, "ES004");
    // A line after the new one, which failing keeps the grid as it is.
    ASSERT_EQ(escrever(*f, 5, "Auricular", "ES005"), V::Aceite);
    mensagens.expect("Campo: Sexo");
    mensagens.expect("Campo: Dt.Nascimento");
    mensagens.expect("Campo: Raça");
    mensagens.expect("Campo: Aptidão");
    mensagens.expect("Campo: Parque");
    f->bGravar->click();
    EXPECT_EQ(entradas(), (QStringList{"1|VELHO1", "2|VELHO2", "4|VELHO4", "5|ES004"}));
    // After the save the line shows the number it was saved under.
    EXPECT_EQ(f->linhas()->numeroDaLinha(4), 5);  // the number saved
}

// The book's highest line is 3 and the history's is 9, so the new book line is 10: one past the
// higher of the two.
TEST_F(Iniciais1, TheBookLineFollowsTheHighestOfBookAndHistory)
{
    linha(3, "ANTIGO3", {{"EntDocumentoTipo", 999}});
    linha(9, "ANTIGO9", {}, "LivrosHST");
    ScriptedMessages mensagens;
    auto f = abrir();
    preencher(*f, 1, "ES020");
    f->bGravar->click();
    EXPECT_EQ(valor("SELECT Linha FROM Livros WHERE Auricular = 'ES020'").toInt(), 10);
}

TEST_F(Iniciais1, AFailedBookWriteLeavesNoEntryNorRecordAndTheNextLineGoesOn)
{
    pasta.exec("CREATE TRIGGER recusa BEFORE INSERT ON Livros WHEN NEW.Auricular = 'ES030' BEGIN SELECT "
               "RAISE(ABORT, 'recusado'); END");
    ScriptedMessages mensagens;
    auto f = abrir();
    preencher(*f, 1, "ES030");
    preencher(*f, 2, "ES031");
    mensagens.expect("Foi impossível abrir o movimento no Livro.").withTitle("Abrir Entrada do Livro (G.999)");
    mensagens.expect("A gravação da Linha 1 foi Cancelada...")
        .exactly()
        .withTitle("Gravar Mov.Iniciais")
        .withStyle(msg::OKOnly | msg::Information);
    f->bGravar->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(entradas(), QStringList{"2|ES031"});
    EXPECT_FALSE(valor("SELECT 1 FROM Animais WHERE Auricular = 'ES030'").isValid());
    EXPECT_EQ(f->estado(1), fIniciais1::EstadoLinha::Iniciada);
    // The refused line still waits in the grid, so the owner chooser stays locked.
    EXPECT_TRUE(f->Proprietario->Locked());
}

TEST_F(Iniciais1, ATagPostedElsewhereSinceItWasTypedIsRefusedUnderTheLock)
{
    ScriptedMessages mensagens;
    auto f = abrir();
    preencher(*f, 1, "ES040");
    preencher(*f, 2, "ES041");
    // The tag is put on another holding after the lines were typed, so only the check made at save
    // time can catch it.
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES ('ES040', 1, 'OUTRA', 1)");
    mensagens.expect("Já existe registado um animal com a marca 'ES040'\r\nna Exploração 'OUTRA'")
        .withTitle("Animal Existe");
    mensagens.expect("A gravação da Linha 1 foi Cancelada...");
    f->bGravar->click();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(entradas(), QStringList{"2|ES041"});
    // The refusal leaves the other holding's animal as it was.
    EXPECT_EQ(valor("SELECT Exploracao FROM Animais WHERE Auricular = 'ES040'").toString(), "OUTRA");
}

// Both lines ask for number 1 directly, without the window; the second save must take the next
// free number, 2.
TEST_F(Iniciais1, TwoSavesOfOneNumberTakeDistinctNumbers)
{
    ScriptedMessages mensagens;
    for (const char* auricular : {"ES050", "ES051"}) {
        LancamentosIniciais::Linha l;
        l.numero = 1;
        l.auricular = auricular;
        l.sexo = 1;
        l.raca = 90;
        qint32 gravada = 0;
        ASSERT_TRUE(LancamentosIniciais::GravarLinha(LancamentosIniciais::LancamentoInicial(dono, marca(), l, false),
                                                     1, gravada));
    }
    EXPECT_EQ(entradas(), (QStringList{"1|ES050", "2|ES051"}));
}

TEST_F(Iniciais1, TheCellChecks)
{
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Sexo, Nome) VALUES "
               "('ESMAE', ?, ?, 1, 'F', 'Mimosa'), ('ESTOURO', ?, ?, 1, 'M', 'Bravo')",
               {dono, marca(), dono, marca()});
    pasta.exec("INSERT INTO TbAscendentes (SIA, Nome, Sexo) VALUES ('ESTOURO', 'Touro IA', 'M')");
    ScriptedMessages mensagens;
    auto f = abrir();
    // The tag is trimmed and upper-cased before it is stored.
    EXPECT_EQ(escrever(*f, 1, "Auricular", " es060 "), V::Aceite);
    EXPECT_EQ(f->linhas()->auricular(1), "ES060");
    // Another line's tag in other letters, then one on file.
    mensagens.expect("A marca auricular 'ES060' já foi utilizada nesta guia...").withTitle("Auricular Repetido");
    // A tag already typed on another line is refused even in other letters: "Es060" matches
    // "ES060".
    EXPECT_EQ(escrever(*f, 2, "Auricular", "Es060"), V::Recusada);
    mensagens.expect("Já existe registado um animal com a marca 'ESMAE'").withTitle("Animal Existe");
    EXPECT_EQ(escrever(*f, 2, "Auricular", "ESMAE"), V::Recusada);
    // Dates: blank is empty, a bad one beeps.
    EXPECT_EQ(escrever(*f, 1, "DtNascimento", "  -  -    "), V::Aceite);
    EXPECT_FALSE(f->linhas()->valor(1, "DtNascimento").isValid());
    // An impossible date is refused with a beep and no message.
    EXPECT_EQ(escrever(*f, 1, "DtNascimento", "31-02-2020"), V::Recusada);
    EXPECT_EQ(mensagens.beeps(), 1);
    // Weights: numbers only, shown grouped with three decimals.
    EXPECT_EQ(escrever(*f, 1, "PesoOrigem", ""), V::Recusada);
    EXPECT_EQ(escrever(*f, 1, "PesoOrigem", QLocale().toString(1234.5)), V::Aceite);
    EXPECT_EQ(f->linhas()->numero(1, "PesoOrigem"), 1234.5);
    // The stored weight is shown with three decimals in the locale's format.
    EXPECT_EQ(f->linhas()->texto(1, "PesoOrigem"), QLocale().toString(1234.5, 'f', 3));
    // The sire's name by the insemination tick.
    EXPECT_EQ(escrever(*f, 1, "AuricularPai", "estouro"), V::Aceite);
    EXPECT_EQ(f->linhas()->valor(1, "NomePai").toString(), "Bravo");
    f->linhas()->setData(f->linhas()->index(0, f->linhas()->coluna("Inseminacao")), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(escrever(*f, 1, "AuricularPai", "ESTOURO"), V::Aceite);
    EXPECT_EQ(f->linhas()->valor(1, "NomePai").toString(), "Touro IA");
    EXPECT_EQ(mensagens.pending(), 0);
}

// A weight typed into the cell's editor is kept as its value, whatever the
// locale groups; opening the editor again and leaving it keeps it too, and
// the save writes it.
TEST_F(Iniciais1, TypedWeightsAreKeptAndSavedUnderEveryLocale)
{
    // Production control shows PesoOrigem, so its editor can be typed into.
    pasta.controloProducao(true);
    ScriptedMessages mensagens;
    int n = 0;
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const PesoDigitado& p : PesosDigitados) {
            // The tags ES200, ES201 and on change every round, so no animal saved earlier blocks
            // the line.
            const QString tag = QString("ES2%1").arg(n++, 2, 10, QChar('0'));
            const QString texto = p.texto();
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            pasta.exec("DELETE FROM GuiasIniciais");
            auto f = abrir();
            preencher(*f, 1, tag);
            // digitar types into the cell's editor; the editor is expected closed afterwards,
            // meaning the text was accepted.
            ASSERT_TRUE(digitar(f->Grelha, 1, "PesoOrigem", texto));
            EXPECT_EQ(f->Grelha->editorAberto(), nullptr);
            EXPECT_EQ(f->linhas()->numero(1, "PesoOrigem"), p.valor);
            // Whatever the locale's grouping, the shown text is the value reformatted with
            // "#,#0.000".
            EXPECT_EQ(f->linhas()->texto(1, "PesoOrigem"), FormatoNumero::Formatar(p.valor, "#,#0.000"));
            // Opening the editor on the shown text and pressing Return must read the value back
            // unchanged, not re-parse it under other grouping.
            ASSERT_TRUE(f->Grelha->editar(1, "PesoOrigem"));
            QTest::keyClick(f->Grelha->editorAberto(), Qt::Key_Return);
            EXPECT_EQ(f->Grelha->editorAberto(), nullptr);
            EXPECT_EQ(f->linhas()->numero(1, "PesoOrigem"), p.valor);
            f->bGravar->click();
            // The value is saved as QString::number writes it.
            EXPECT_EQ(pasta.linhas("SELECT PesoOrigem FROM GuiasIniciais"),
                      QStringList{QString::number(p.valor)});
        }
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

// Hostile texts: refused (with a message where the value is too large), the
// typed line and its saved entry unchanged; a name no longer than its field.
TEST_F(Iniciais1, HostileValuesAreRefusedAndChangeNothing)
{
    pasta.controloProducao(true);
    ScriptedMessages mensagens;
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        pasta.exec("DELETE FROM GuiasIniciais");
        pasta.exec("DELETE FROM Animais WHERE Auricular = 'ES300'");
        pasta.exec("DELETE FROM Livros WHERE Auricular = 'ES300'");
        auto f = abrir();
        preencher(*f, 1, "ES300");
        // A weight is set first, so any change made by a refused text would show.
        ASSERT_EQ(escrever(*f, 1, "PesoOrigem", FormatoNumero::ParaEditar(250.123)), V::Aceite);
        for (const char* chave : {"PesoOrigem", "PrecoCompra"}) {
            for (const NumeroHostil& h : NumerosHostis) {
                SCOPED_TRACE(std::string(local) + " " + chave + " " + h.texto);
                // Only texts marked grande expect the "Valor Inválido" message; the others are
                // refused silently.
                if (h.grande)
                    mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                ASSERT_TRUE(digitar(f->Grelha, 1, chave, QString::fromUtf8(h.texto)));
                ASSERT_NE(f->Grelha->editorAberto(), nullptr);
                // The refused text leaves the editor open; Escape closes it without storing
                // anything.
                QTest::keyClick(f->Grelha->editorAberto(), Qt::Key_Escape);
                EXPECT_EQ(f->linhas()->numero(1, "PesoOrigem"), 250.123);
                // PrecoCompra was never given, so it must stay without a value.
                EXPECT_FALSE(f->linhas()->valor(1, "PrecoCompra").isValid());
            }
        }
        const QString longo(300, u'n');
        ASSERT_TRUE(digitar(f->Grelha, 1, "NomeAnimal", longo));
        // A 300-character name is cut to the field's 20 characters.
        EXPECT_EQ(f->linhas()->valor(1, "NomeAnimal").toString(), longo.left(20));
        f->bGravar->click();
        // The join checks that the saved entry and the animal record hold the kept weight and the
        // cut name.
        EXPECT_EQ(pasta.linhas("SELECT g.PesoOrigem, a.Nome FROM GuiasIniciais g JOIN Animais a USING (Auricular)"),
                  QStringList{"250.123|" + longo.left(20)});
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Iniciais1, TheDamQuestionAndTheMaleRefusal)
{
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Sexo) VALUES "
               "('ESMAE', ?, ?, 1, 'F'), ('ESMACHO', ?, ?, 1, 'M')",
               {dono, marca(), dono, marca()});
    ScriptedMessages mensagens;
    auto f = abrir();
    ASSERT_EQ(escrever(*f, 1, "Auricular", "ES070"), V::Aceite);
    // A dam not on file is accepted without a question.
    EXPECT_EQ(escrever(*f, 1, "AuricularMae", "ESNOVA"), V::Aceite);  // not on file: silent
    // A dam on file brings a Yes/No question: No refuses the cell, Yes accepts it.
    mensagens.expect("O animal ESMAE não pode ser a mãe, uma vez que", Answer::No)
        .withStyle(msg::YesNo | msg::Information | msg::DefaultButton1);
    EXPECT_EQ(escrever(*f, 1, "AuricularMae", "ESMAE"), V::Recusada);
    mensagens.expect("O animal ESMAE não pode ser a mãe, uma vez que", Answer::Yes);
    EXPECT_EQ(escrever(*f, 1, "AuricularMae", "ESMAE"), V::Aceite);
    mensagens.expect("O animal ESMACHO não pode ser a mãe, uma vez que", Answer::Yes);
    // For a male on file, even a Yes is followed by a refusal because it is a male.
    mensagens.expect("uma vez que é um MACHO...").withTitle("Auricular da Mãe");
    EXPECT_EQ(escrever(*f, 1, "AuricularMae", "ESMACHO"), V::Recusada);
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Iniciais1, TheDialogue)
{
    // A book line of type 253 makes choosing the holding ask whether to go on.
    linha(1, "DOC1", {{"EntDocumentoTipo", 253}});
    entrada(1, "VELHO1");
    ScriptedMessages mensagens;
    auto f = std::make_unique<fIniciais1>();
    f->show();
    // Until a holding is chosen nothing can be typed.
    EXPECT_FALSE(f->EdicaoPermitida);
    EXPECT_FALSE(f->Grelha->editar(1, "Auricular"));
    f->Proprietario->setmValorNumero(dono);
    // A book with a document line asks; No closes editing and the save.
    mensagens.expect("Já existem lançadas neste livro guias do tipo 253/DGV ou 255/DGV.", Answer::No)
        .withTitle("Guias 253/255 Lançadas")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f->Exploracao->setmValorCodigo(marca());
    EXPECT_EQ(f->Livro->text(), "L-1");
    EXPECT_FALSE(f->EdicaoPermitida);
    EXPECT_FALSE(f->bGravar->isEnabled());
    EXPECT_FALSE(f->Grelha->editar(2, "Auricular"));
    // The existing entry VELHO1 and one empty line.
    EXPECT_EQ(f->linhas()->linhas(), 2);
    // The same holding in other letters reloads nothing and asks nothing.
    f->Exploracao->setmValorCodigo(marca().toLower());
    EXPECT_EQ(mensagens.pending(), 0);

    // Answered Yes, lines can be typed; "Limpar Guia" drops them when
    // confirmed, keeping the saved ones.
    f->Proprietario->setmValorNumero(0);
    f->Proprietario->setmValorNumero(dono);
    mensagens.expect("Depois de ter lido, pretende continuar com os lançamentos?", Answer::Yes);
    f->Exploracao->setmValorCodigo(marca());
    EXPECT_TRUE(f->bGravar->isEnabled());
    preencher(*f, 2, "ES080");
    EXPECT_TRUE(f->Exploracao->Locked());
    // Answered No, Limpar keeps the typed line.
    mensagens.expect("Confirma a limpeza dos novos lançamentos?", Answer::No)
        .exactly()
        .withTitle("Limpar Guia")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f->bLimpar->click();
    EXPECT_EQ(f->linhas()->auricular(2), "ES080");
    mensagens.expect("Confirma a limpeza dos novos lançamentos?", Answer::Yes);
    // Answered Yes, it drops the unsaved lines, keeps the saved VELHO1 and unlocks the holding.
    f->bLimpar->click();
    EXPECT_EQ(f->linhas()->linhas(), 2);
    EXPECT_EQ(f->linhas()->auricular(1), "VELHO1");
    EXPECT_TRUE(f->linhas()->auricular(2).isEmpty());
    EXPECT_FALSE(f->Exploracao->Locked());
    // Emptying a started line's tag clears it and keeps its number.
    preencher(*f, 2, "ES081");
    ASSERT_EQ(escrever(*f, 2, "Auricular", ""), V::Aceite);
    EXPECT_TRUE(f->linhas()->valor(2, "Raca").isNull());
    EXPECT_EQ(f->linhas()->numeroDaLinha(2), 2);
    // Another owner empties the holding, the book number and the grid.
    f->BloquearProprietarioExploracao(false);
    // Another owner clears the holding, the book number and every line.
    f->Proprietario->setmValorNumero(1);
    EXPECT_TRUE(f->Exploracao->mValorCodigo().isEmpty());
    EXPECT_TRUE(f->Livro->text().isEmpty());
    EXPECT_EQ(f->linhas()->linhas(), 1);
    // A save without a holding only beeps.
    preencher(*f, 1, "ES082");
    const int antes = mensagens.beeps();
    f->bGravar->click();
    EXPECT_EQ(mensagens.beeps(), antes + 1);
    EXPECT_EQ(mensagens.pending(), 0);
}

// The window with one saved entry and one typed line, kept as an image.
TEST_F(Iniciais1, Screenshot)
{
    entrada(1, "VELHO1");
    ScriptedMessages mensagens;
    auto f = abrir();
    preencher(*f, 2, "ES090");
    guardarImagem(*f, "fIniciais1");
}

}  // namespace
