// The editing window of a saved Mod.255 declaration, offscreen, on real
// files: its saved lines shown locked with their marks, new lines added,
// the line commands and the openers they ask.
#include "documents/guias255/fEditaGuia255.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias255/JanelasGuia255.h"
#include "masters/animals/JanelasAnimal.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias255/Guias255Fixture.h"
#include "tests/support/Fotografia.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <memory>

using msg::Answer;

namespace {

class EditaGuia255 : public Guias255Fixture {
protected:
    // The base fixture's setup runs before any insert here, because these rows use its helpers and
    // the animals it provides.
    void SetUp() override
    {
        Guias255Fixture::SetUp();
        // Impressa = 0 leaves the declaration open to edits; the printed case sets it to 1
        // afterwards.
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, DtPeriodoInf, DtPeriodoSup,"
                   " Impressa, TipoB) VALUES ('D000001', '2026-06-30', 7, 'ORI', '2026-06-01', '2026-06-29', 0, 0)");
        for (const auto& [linha, t, sexo] : {std::tuple{0, "ZERO", "F"}, std::tuple{1, "VIT1", "f"},
                                             std::tuple{2, "VIT2", ""}, std::tuple{18, "VIT18", "M"},
                                             std::tuple{19, "VIT19", "M"}})
            pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo, AuricularMae,"
                       " Raca, Aptidao) VALUES ('D000001', 0, ?, ?, '2026-06-10', ?, 'AN01', 91, 71)",
                       {linha, t, sexo});
        for (const auto& [linha, codigo] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 3},
                                            std::pair{5, 5}, std::pair{17, 2}})
            pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtOcorrencia, Ocorrencia)"
                       " VALUES ('D000001', 1, ?, ?, '2026-06-20', ?)",
                       {linha, tag(linha), codigo});
        // VIT1 is still at owner 7, holding ORI, so its row can show present data such as pen and
        // house number.
        animal("VIT1", 7, "ORI", 1);
        // VIT2 stands in ORI2, so its row shows none of its present data.
        animal("VIT2", 7, "ORI2", 1);
        // These are the pen and house number the grid is expected to show in row 1.
        pasta.exec("UPDATE Animais SET Parque = 2, NumCasa = '31' WHERE Auricular = 'VIT1'");
        // VIT1's book line, closed since by an exit guide.
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDocumento, EntDocumentoTipo,"
                   " SaiDocumento, SaiDocumentoTipo, LinhaEliminada) VALUES (7, 'ORI', 40, 'VIT1', 'D000001', 255,"
                   " 'S000009', 253, 0)");
    }
    // Shows and activates the window so focus and editors behave as on screen. The caller owns the
    // window, so it stays alive for the whole test.
    std::unique_ptr<fEditaGuia255> abrir(const QString& numero = "D000001")
    {
        auto j = std::make_unique<fEditaGuia255>(numero);
        j->show();
        QApplication::setActiveWindow(j.get());
        return j;
    }
};

// Opening loads the header read-only and the owner locked. Saved lines go into the rows matching
// their line numbers and are marked as saved, and the counters are computed from those rows.
TEST_F(EditaGuia255, ShowsTheSavedLinesInTheirRowsLockedAndMarked)
{
    auto j = abrir();
    EXPECT_EQ(j->objectName(), "fEditaGuia255");
    EXPECT_FALSE(j->PrimeiraActivacao);
    EXPECT_EQ(j->Guia->text(), "D000001");
    EXPECT_TRUE(j->Guia->isReadOnly());
    EXPECT_TRUE(j->Proprietario->Locked());
    EXPECT_EQ(j->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(j->Livro->text(), "L7");
    EXPECT_EQ(j->DtGuia->date(), QDate(2026, 6, 30));
    EXPECT_TRUE(j->pImpressa->isHidden());
    EXPECT_EQ(j->bLimpar->text(), "Limpar Novos");
    // n is the births grid's model; o further down is the occurrences grid's.
    ModeloGrelhaGuia253& n = *j->Grelha->modelo();
    // Lines 0 and 19 have no row.
    EXPECT_EQ(j->nascimentos->text(), "Nascimentos: 3");
    EXPECT_EQ(n.auricular(18), "VIT18");
    EXPECT_EQ(n.valor(1, "Sexo").toInt(), LinhasEntrada253::Femea);
    EXPECT_EQ(n.texto(1, "Sexo"), "Fêmea");
    EXPECT_EQ(n.valor(2, "Sexo").toInt(), LinhasEntrada253::Macho);
    // The pen and house number come from VIT1's present record in Animais, not from the
    // declaration line.
    EXPECT_EQ(n.valor(1, "Parque").toInt(), 2);
    EXPECT_EQ(n.valor(1, "NumCasa").toString(), "31");
    // A calf now in another holding shows none of its present data.
    for (const char* c : {"Parque", "NumCasa", "PesoEntrada", "GanhoDiario", "ValorInicial"})
        EXPECT_FALSE(n.valor(2, c).isValid()) << c;
    EXPECT_TRUE(n.gravada(1));
    EXPECT_FALSE(n.gravada(7));
    // The later document is kept as number and model joined by "|"; the grid's tip renders it as
    // "S000009 Mod.253".
    EXPECT_EQ(n.dado(1, "Posterior"), "S000009|253");
    EXPECT_EQ(j->Grelha->DicaGuiaPosterior(1, "Posterior"), "S000009 Mod.253");
    EXPECT_EQ(n.dado(2, "Posterior"), "");
    EXPECT_EQ(j->Grelha->DicaGuiaPosterior(2, "Posterior"), "");
    // One tick per stored code; another code none.
    ModeloGrelhaGuia253& o = *j->gMortes->modelo();
    const char* marcas[] = {"Queda1", "Queda2", "Morte", "Desapareceu"};
    // Rows 1 to 5 carry codes 0, 1, 2, 3 and 5. Only column l-1 may be ticked, so row 5 (code 5)
    // expects no tick at all.
    for (int l = 1; l <= 5; ++l) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(o.valor(l, marcas[c]).toBool(), l - 1 == c) << l << marcas[c];
    }
    EXPECT_EQ(j->mortes->text(), "Mortos: 2");
    EXPECT_EQ(j->desaparecimentos->text(), "Desaparecidos: 1");
    EXPECT_EQ(j->quedas->text(), "Quedas de Brincos: 2");
    // Saved lines and the mark column take no typing; a free row does.
    EXPECT_FALSE(j->Grelha->editar(1, "Passaporte"));
    EXPECT_FALSE(j->Grelha->editar(7, "Posterior"));
    EXPECT_FALSE(j->gMortes->editar(3, "DtOcorrencia"));
    EXPECT_TRUE(j->Grelha->editar(7, "Auricular"));
}

// Row 1 (VIT1) has a later document: it may open that document but may not be deleted. Row 2 has
// none, so delete is enabled. Free row 7 enables no line button.
TEST_F(EditaGuia255, TheLineButtonsFollowTheCurrentRow)
{
    auto j = abrir();
    j->Grelha->irPara(1, "Auricular");
    EXPECT_TRUE(j->bFichaAnimal->isEnabled());
    EXPECT_TRUE(j->bGuiaSeguinte->isEnabled());
    EXPECT_FALSE(j->bEliminarLinha->isEnabled());
    j->Grelha->irPara(2, "Auricular");
    EXPECT_FALSE(j->bGuiaSeguinte->isEnabled());
    EXPECT_TRUE(j->bEliminarLinha->isEnabled());
    j->Grelha->irPara(7, "Auricular");
    for (QPushButton* b : {j->bFichaAnimal, j->bGuiaSeguinte, j->bEliminarLinha})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

// Once printed, the "printed" label shows, free rows refuse typing in both grids, and deleting a
// saved line is disabled.
TEST_F(EditaGuia255, APrintedDeclarationTakesNoEdit)
{
    pasta.exec("UPDATE Guias255 SET Impressa = 1");
    auto j = abrir();
    EXPECT_FALSE(j->pImpressa->isHidden());
    EXPECT_FALSE(j->Grelha->editar(7, "Auricular"));
    EXPECT_FALSE(j->gMortes->editar(9, "Auricular"));
    j->Grelha->irPara(2, "Auricular");
    EXPECT_FALSE(j->bEliminarLinha->isEnabled());
}

// New rows are saved under their own row number, not appended after the last saved line. After the
// save the window reloads and shows them as saved.
TEST_F(EditaGuia255, ABirthTypedInRowSevenIsSavedAsLineSevenAndComesBackSaved)
{
    auto j = abrir();
    GrelhaGuia253* g = j->Grelha;
    // The leading space is trimmed and the tag is uppercased, giving "PT7".
    ASSERT_TRUE(digitar(g, 7, "Auricular", " pt7"));
    EXPECT_EQ(g->modelo()->auricular(7), "PT7");
    ASSERT_TRUE(digitar(g, 7, "DtNascimento", "12062026"));
    ASSERT_TRUE(escolher(g, 7, "Sexo", LinhasEntrada253::Macho));
    ASSERT_TRUE(escolher(g, 7, "Raca", 91));
    ASSERT_TRUE(digitar(g, 7, "AuricularMae", "an02"));
    ASSERT_TRUE(escolher(g, 7, "Parque", 1));
    ASSERT_TRUE(digitar(j->gMortes, 9, "Auricular", "AN09"));
    ASSERT_TRUE(digitar(j->gMortes, 9, "DtOcorrencia", "13062026"));
    // Rows are 1-based in the helpers but 0-based in the Qt index, so index row 8 is occurrence
    // row 9.
    j->gMortes->modelo()->setData(j->gMortes->modelo()->index(8, j->gMortes->modelo()->coluna("Morte")), Qt::Checked,
                                  Qt::CheckStateRole);
    j->bGravar->click();
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular FROM Guias255L WHERE Linha IN (7, 9)"
                           " ORDER BY 1, 2"),
              (QStringList{"0|7|PT7", "1|9|AN09"}));
    // The 11 seeded lines plus the two new ones give 13.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255L").toInt(), 13);
    // Saving a ticked death sets the animal's Situacao to 4.
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'AN09'").toInt(), 4);
    EXPECT_EQ(j->Guia->text(), "D000001");
    EXPECT_TRUE(g->modelo()->gravada(7));
    EXPECT_TRUE(j->gMortes->modelo()->gravada(9));
    EXPECT_EQ(j->nascimentos->text(), "Nascimentos: 4");
    EXPECT_EQ(mensagens.pending(), 0);
}

// With no new line, a declaration with saved occurrences saves nothing and
// loads again; one whose saved lines are all births is refused.
TEST_F(EditaGuia255, ASaveWithNoNewLineGoesOnOnlyWithSavedOccurrences)
{
    // Runs twice: first with saved occurrences, then with only births left.
    for (const bool soNascimentos : {false, true}) {
        SCOPED_TRACE(soNascimentos);
        if (soNascimentos)
            pasta.exec("DELETE FROM Guias255L WHERE TipoMovimento = 1");
        auto j = abrir();
        // Another workstation adds a line meanwhile: a reload shows it.
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES ('D000001', 0, 9, 'VIT9')");
        // The snapshot shows that neither path writes anything to Guias255L.
        const QStringList antes = pasta.linhas("SELECT * FROM Guias255L ORDER BY 1, 2, 3");
        if (soNascimentos)
            mensagens.expect("A guia não tem animais...").exactly().withTitle("Gravar Guia").withStyle(
                msg::OKOnly | msg::Exclamation);
        j->bGravar->click();
        EXPECT_EQ(pasta.linhas("SELECT * FROM Guias255L ORDER BY 1, 2, 3"), antes);
        // With saved occurrences the save reloads and VIT9 appears. The births-only case is
        // refused with a message and a beep before any reload, so row 9 stays empty.
        EXPECT_EQ(j->Grelha->modelo()->auricular(9), soNascimentos ? "" : "VIT9");
        EXPECT_EQ(mensagens.beeps(), soNascimentos ? 1 : 0);
        EXPECT_EQ(mensagens.pending(), 0);
        pasta.exec("DELETE FROM Guias255L WHERE Linha = 9");
    }
}

// Limpar acts on the grid of the current tab and clears only unsaved rows. A saved row keeps its
// tag and its ticks.
TEST_F(EditaGuia255, ClearingSparesTheSavedLines)
{
    auto j = abrir();
    ASSERT_TRUE(digitar(j->Grelha, 7, "Auricular", "NOVO7"));
    mensagens.expect("Confirma a limpeza da Grelha de Nascimentos?", Answer::Yes).withTitle("Limpar Grelha");
    j->bLimpar->click();
    EXPECT_EQ(j->Grelha->modelo()->auricular(7), "");
    EXPECT_EQ(j->Grelha->modelo()->auricular(1), "VIT1");
    ASSERT_TRUE(digitar(j->gMortes, 9, "Auricular", "AN09"));
    // Index 1 is the occurrences tab, which makes the next Limpar ask about the occurrences grid.
    j->Tb1->setCurrentIndex(1);
    mensagens.expect("Confirma a limpeza da Grelha da Ocorrências?", Answer::Yes);
    j->bLimpar->click();
    EXPECT_EQ(j->gMortes->modelo()->auricular(9), "");
    EXPECT_EQ(j->gMortes->modelo()->auricular(3), "AN03");
    EXPECT_TRUE(j->gMortes->modelo()->valor(3, "Morte").toBool());
    EXPECT_EQ(mensagens.pending(), 0);
}

// The registered opener records each request instead of annulling. A "No" sends nothing. Each
// "Yes" passes the number, the line and the movement type of the current grid: 0 for births, 1 for
// occurrences.
TEST_F(EditaGuia255, EliminarLinhaAnnulsTheCurrentLineWithItsMovementTypeAndReloads)
{
    QList<std::tuple<QString, qint32, qint32>> pedidos;
    ui::RegistoAbridores registo;
    registo.registar(JanelasGuia255::AnularLinhaGuia255, [&](const QString& n, qint32 l, qint32 t, QWidget*) {
        pedidos.append({n, l, t});
        return true;
    });
    auto j = abrir();
    j->Grelha->irPara(2, "Auricular");
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", Answer::No)
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    j->bEliminarLinha->click();
    EXPECT_TRUE(pedidos.isEmpty());
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", Answer::Yes);
    j->bEliminarLinha->click();
    j->Tb1->setCurrentIndex(1);
    j->gMortes->irPara(4, "Auricular");
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", Answer::Yes);
    j->bEliminarLinha->click();
    EXPECT_EQ(pedidos, (QList<std::tuple<QString, qint32, qint32>>{{"D000001", 2, 0}, {"D000001", 4, 1}}));
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EditaGuia255, TheLastSavedLineIsNeverAnnulledAloneWhateverIsTyped)
{
    pasta.exec("DELETE FROM Guias255L WHERE NOT (TipoMovimento = 0 AND Linha = 2)");
    auto j = abrir();
    ASSERT_TRUE(digitar(j->Grelha, 7, "Auricular", "NOVO7"));
    j->Grelha->irPara(2, "Auricular");
    mensagens.expect("Não poderá anular a última linha da Guia...").withTitle("Anulação de Linhas");
    j->bEliminarLinha->click();
    EXPECT_EQ(mensagens.pending(), 0);
}

// The later-document button passes the model 253 and number S000009 from row 1 to the guide
// opener, and the current row stays at 1. The number correction renames both tables; the window
// takes the returned number in uppercase and reloads under it.
TEST_F(EditaGuia255, TheLaterDocumentTheCardAndTheNewNumberGoThroughTheirOpeners)
{
    QList<std::pair<qint32, QString>> editadas;
    ui::RegistoAbridores registo;
    registo.registar(JanelasAnimal::EditarGuia, [&](qint32 tipo, const QString& numero, QWidget*) {
        editadas.append({tipo, numero});
    });
    registo.registar(JanelasCorreccao::CorrigirNumGuia255, [&](const QString& antigo, QWidget*) {
        EXPECT_EQ(antigo, "D000001");
        pasta.exec("UPDATE Guias255 SET Numero = 'E000002'");
        pasta.exec("UPDATE Guias255L SET Numero = 'E000002'");
        // Returned in lowercase to show that the window uppercases the new number before showing
        // and storing it.
        return QString("e000002");
    });
    auto j = abrir();
    j->Grelha->irPara(1, "Auricular");
    j->bGuiaSeguinte->click();
    EXPECT_EQ(editadas, (QList<std::pair<qint32, QString>>{{253, "S000009"}}));
    EXPECT_EQ(j->Grelha->modelo()->linhaActual(), 1);
    j->bCorrigirNumGuia->click();
    EXPECT_EQ(j->Guia->text(), "E000002");
    EXPECT_EQ(j->NumeroGuia, "E000002");
    EXPECT_EQ(j->Grelha->modelo()->auricular(1), "VIT1");
}

// The window closes only when the annul opener returns true. A confirmed "Yes" whose annul fails
// leaves it open.
TEST_F(EditaGuia255, EliminarGuiaClosesTheWindowOnlyOnceAnnulled)
{
    bool resposta = false;
    ui::RegistoAbridores registo;
    registo.registar(JanelasGuia255::AnularGuia255, [&](const QString& n, QWidget*) {
        EXPECT_EQ(n, "D000001");
        return resposta;
    });
    auto j = abrir();
    mensagens.expect("Confirma a eliminação da Guia?", Answer::Yes).withTitle("Eliminar Guia");
    j->bEliminarGuia->click();
    EXPECT_TRUE(j->isVisible());
    resposta = true;
    mensagens.expect("Confirma a eliminação da Guia?", Answer::Yes);
    j->bEliminarGuia->click();
    EXPECT_FALSE(j->isVisible());
}

TEST_F(EditaGuia255, TwoEditorsAddingTheSameLineSaveOnlyTheFirst)
{
    auto a = abrir();
    auto b = abrir();
    for (auto* j : {a.get(), b.get()}) {
        ASSERT_TRUE(digitar(j->gMortes, 9, "Auricular", j == a.get() ? "AN09" : "AN10"));
        ASSERT_TRUE(digitar(j->gMortes, 9, "DtOcorrencia", "13062026"));
        j->gMortes->modelo()->setData(j->gMortes->modelo()->index(8, j->gMortes->modelo()->coluna("Morte")),
                                      Qt::Checked, Qt::CheckStateRole);
    }
    a->bGravar->click();
    const QStringList antes = pasta.linhas("SELECT * FROM Guias255L ORDER BY 1, 2, 3");
    // The line number taken meanwhile is told as such, not as the engine's
    // duplicate key.
    mensagens.expect("A linha <9> de ocorrências da Guia <D000001>\r\njá foi gravada entretanto...\r\n\r\n"
                     "Volte a abrir a Guia para a ver.")
        .exactly()
        .withTitle("Linha Já Gravada")
        .withStyle(msg::OKOnly | msg::Exclamation);
    mensagens.expect("A gravação da Guia foi Cancelada...");
    b->bGravar->click();
    EXPECT_EQ(pasta.linhas("SELECT * FROM Guias255L ORDER BY 1, 2, 3"), antes);
    // AN10 keeps Situacao 1, which shows the cancel also skipped the animal update. Its row stays
    // typed in window b.
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'AN10'").toInt(), 1);
    EXPECT_EQ(b->gMortes->modelo()->auricular(9), "AN10");
}

// Production control is on so the cost columns show in the saved image, with row 1 current.
TEST_F(EditaGuia255, Picture)
{
    pasta.controloProducao(true);
    auto j = abrir();
    j->resize(1000, 600);
    j->Grelha->irPara(1, "Auricular");
    guardarImagem(*j, "fEditaGuia255");
}

}  // namespace
