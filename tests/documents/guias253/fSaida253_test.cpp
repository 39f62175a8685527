// The exit guide window driven as a user drives it, offscreen.
#include "documents/guias253/fSaida253.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/FormatoNumero.h"
#include "core/Settings.h"
#include "documents/guias253/DataComMarca.h"
#include "documents/guias253/ImpressaoGuia253.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "documents/picker/fGuiasSelAnimais.h"
#include "masters/owners/fExploracao.h"
#include "masters/owners/fProprietario.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <memory>

using msg::Answer;

namespace {

class Saida : public Guias253Fixture {
protected:
    // Both print settings start at "0", so each window opens with known print boxes unless a test
    // writes them again.
    void SetUp() override
    {
        Guias253Fixture::SetUp();
        // The workstation's settings outlive a test.
        GravarSetting("ConfiguracaoLocal", "ImprimeGuia253", "0");
        GravarSetting("ConfiguracaoLocal", "ImprimeGuia253Saida", "0");
    }
    std::unique_ptr<fSaida253> abrir()
    {
        auto j = std::make_unique<fSaida253>();
        j->show();
        QApplication::setActiveWindow(j.get());
        return j;
    }
    // Production control on, AN01 typed on the first line.
    std::unique_ptr<fSaida253> comAnimal()
    {
        pasta.controloProducao(true);
        auto j = abrir();
        origem(*j);
        EXPECT_TRUE(digitar(j->Grelha, 1, "Auricular", "AN01"));
        return j;
    }
    // Keys of the columns not hidden, in model order; column 0 is skipped.
    static QStringList visiveis(fSaida253& j)
    {
        QStringList r;
        for (int c = 1; c < j.linhas()->columnCount(); ++c) {
            if (!j.Grelha->isColumnHidden(c))
                r << j.linhas()->definicao(c).chave;
        }
        return r;
    }
    static QStringList tags(fSaida253& j)
    {
        QStringList r;
        for (int l = 1; l <= 8; ++l)
            r << j.linhas()->auricular(l);
        return r;
    }
    // Origin ORI of owner 7.
    static void origem(fSaida253& j)
    {
        j.Proprietario->setmValorNumero(7);
        j.Exploracao->setmValorCodigo("ORI");
    }
};

TEST_F(Saida, OpensAsANewGuideWithTheOriginFrameAnd24NumberedLines)
{
    // ImprimeGuia253 "1" opens with cImprimir ticked; ImprimeGuia253Saida "0" leaves cGuiaSaida
    // clear.
    GravarSetting("ConfiguracaoLocal", "ImprimeGuia253", "1");
    GravarSetting("ConfiguracaoLocal", "ImprimeGuia253Saida", "0");
    auto j = abrir();
    EXPECT_EQ(j->windowTitle(), "Saídas de Animais (Mod.253/DGV)");
    for (const char* nome : {"Guia", "Pais", "SaiPara", "Certificado", "DtCertificado", "cImprimir", "cGuiaSaida",
                             "bGravar", "bSair", "Tb", "Tb1", "Grelha", "bColunas", "bLimpar", "bSelAnimais",
                             "Image2", "Label4", "Estado", "registos", "sangue", "Proprietario", "bProprietarios",
                             "Exploracao", "bExploracoes", "Livro", "DtSaida", "Matadouro", "bMatadouros",
                             "MatContribuinte", "MatMorada", "DtEntradaMat", "Transportador", "bTransportadores",
                             "TranspContrib", "TranspMatricula", "TranspAprovacao", "Cliente", "bClientes",
                             "CliContribuinte", "CliMarca", "CliMorada", "DtEntradaCli", "DestProprietario",
                             "bDestProprietarios", "DestExploracao", "bDestExploracoes", "bDestCarregaParques",
                             "DestLivro", "DtEntradaDest"})
        EXPECT_NE(j->findChild<QWidget*>(nome), nullptr) << nome;
    // A new guide's defaults: number A000000, Portugal, kind Matadouro, no certificate date, and
    // today as exit date.
    EXPECT_EQ(j->Guia->text(), "A000000");
    EXPECT_EQ(j->Pais->currentText(), "0 - Portugal");
    EXPECT_EQ(j->SaiPara->currentText(), "Matadouro");
    EXPECT_FALSE(j->DtCertificado->data().isValid());
    EXPECT_EQ(j->DtSaida->date(), Relogio::Hoje());
    EXPECT_TRUE(j->cImprimir->isChecked());
    EXPECT_FALSE(j->cGuiaSaida->isChecked());
    EXPECT_EQ(j->linhas()->rowCount(), 24);
    EXPECT_EQ(j->linhas()->data(j->linhas()->index(23, 0)).toInt(), 24);
    // Only frame 0 shows on opening; frames 1 to 4 stay hidden.
    EXPECT_TRUE(j->Fr[0]->isVisible());
    for (int f = 1; f < 5; ++f)
        EXPECT_FALSE(j->Fr[f]->isVisible()) << f;
    EXPECT_EQ(j->registos->text(), "Animais: 0");
    EXPECT_EQ(j->sangue->text(), "Verificação de Consanguinidade (Desactivada) ");
    EXPECT_GE(j->minimumWidth(), 8775 / 15);
    EXPECT_GE(j->minimumHeight(), 5850 / 15);
    // The second tab follows the destination kind.
    j->Tb->setCurrentIndex(1);
    EXPECT_TRUE(j->Fr[1]->isVisible());
    // Kind 2 swaps the second tab's frame from 1 to 4.
    j->SaiPara->setCurrentIndex(2);
    EXPECT_TRUE(j->Fr[4]->isVisible());
    EXPECT_FALSE(j->Fr[1]->isVisible());
}

TEST_F(Saida, ColumnsFollowKindAndProductionControl)
{
    const QStringList precos = {"PesoCalculado", "PesoSaida", "PrecoKg", "PrecoFinal", "ValorProducao", "Resultado"};
    for (const bool producao : {false, true}) {
        pasta.controloProducao(producao);
        auto j = abrir();
        // All three kinds run in the same window, so each change of kind must also hide the
        // columns of the kind before.
        for (int tipo : {0, 1, 2}) {
            SCOPED_TRACE(QString("production %1, kind %2").arg(producao).arg(tipo).toStdString());
            j->SaiPara->setCurrentIndex(tipo);
            // With production on and kind 2, the list is: Auricular, the six price columns,
            // ParqueDestino, NumCasa, Aptidao, PesoEntrada and GanhoDiario, twelve in all.
            QStringList esperadas = {"Auricular"};
            if (producao)
                esperadas += precos;
            if (tipo == 2)
                esperadas << "ParqueDestino" << "NumCasa" << "Aptidao";
            if (tipo == 2 && producao)
                esperadas << "PesoEntrada" << "GanhoDiario";
            EXPECT_EQ(visiveis(*j), esperadas);
            // The consanguinity label shows only for kind 2.
            EXPECT_EQ(j->sangue->isVisible(), tipo == 2);
        }
    }
}

TEST_F(Saida, TheNumberBoxNormalisesOrBeepsAndKeepsTheFocus)
{
    auto j = abrir();
    struct Caso {
        const char* digitado;
        const char* mostrado;
    };
    // A valid number is rewritten on leaving the box. An invalid one is left as typed, beeps once
    // and takes the focus back. "A10000000" ends as "A1000000" with no beep, though Normalizar
    // refuses the nine-character text.
    for (const Caso c : {Caso{"a1234", "A001234"}, Caso{"b1234567", "B1234567"}, Caso{"A0", nullptr},
                         Caso{"A10000000", "A1000000"}, Caso{"1234", nullptr}, Caso{"", nullptr}}) {
        SCOPED_TRACE(c.digitado);
        // One per case, so beeps() counts only this case.
        ScriptedMessages m;
        j->Guia->setFocus();
        QApplication::processEvents();
        // Focus is set before the text and moved away after it, each time with processEvents, so
        // the check runs on leaving the box.
        j->Guia->setText(c.digitado);
        j->Certificado->setFocus();  // leaving the box
        QApplication::processEvents();
        if (c.mostrado) {
            EXPECT_EQ(j->Guia->text(), c.mostrado);
            EXPECT_EQ(m.beeps(), 0);
        } else {
            EXPECT_EQ(j->Guia->text(), c.digitado);
            EXPECT_EQ(m.beeps(), 1);
            EXPECT_EQ(QApplication::focusWidget(), j->Guia);
        }
    }
}

TEST_F(Saida, ATypedTagIsCheckedOnceOnEnterAndARefusalKeepsTheEditor)
{
    auto j = abrir();
    origem(*j);
    GrelhaGuia253* g = j->Grelha;
    EXPECT_FALSE(g->editar(1, "PesoSaida"));  // a line begins with its tag
    // OUT1 belongs to another holding; its message carries the title "Fora de Efectivo".
    mensagens.expect("Existe um animal 'OUT1'").withTitle("Fora de Efectivo");
    ASSERT_TRUE(digitar(g, 1, "Auricular", " OUT1"));
    // A refusal keeps the editor open with the trimmed text and writes nothing to the line.
    EXPECT_NE(g->editorAberto(), nullptr);
    EXPECT_EQ(editorTexto(g), "OUT1");
    EXPECT_EQ(j->linhas()->auricular(1), "");
    // Another cell taking the focus says nothing and drops the edit.
    g->setCurrentIndex(j->linhas()->index(4, 1));
    QApplication::processEvents();
    // The edit is dropped without a second check: still one message shown.
    EXPECT_EQ(g->editorAberto(), nullptr);
    EXPECT_EQ(mensagens.shown().size(), 1);

    // Esc cancels.
    ASSERT_TRUE(digitar(g, 1, "Auricular", "AN01", Qt::Key_Escape));
    EXPECT_EQ(j->linhas()->auricular(1), "");
    // " an01 " is accepted on Enter, trimmed and upper-cased. One animal is counted, and owner and
    // holding lock while the guide has a line.
    ASSERT_TRUE(digitar(g, 1, "Auricular", " an01 "));
    EXPECT_EQ(g->editorAberto(), nullptr);
    EXPECT_EQ(j->linhas()->auricular(1), "AN01");
    EXPECT_EQ(j->registos->text(), "Animais: 1");
    EXPECT_TRUE(j->Proprietario->Locked());
    EXPECT_TRUE(j->Exploracao->Locked());

    mensagens.expect("A marca auricular < AN01 > já foi utilizada nesta guia...").exactly();
    ASSERT_TRUE(digitar(g, 2, "Auricular", "an01"));
    EXPECT_EQ(editorTexto(g), "");  // emptied after a repetition
    // Esc closes the emptied editor, so the next step starts with none open.
    QTest::keyClick(g->editorAberto(), Qt::Key_Escape);

    // PrecoFinal and Resultado are worked out, never typed.
    EXPECT_FALSE(g->editar(1, "PrecoFinal"));
    EXPECT_FALSE(g->editar(1, "Resultado"));
    // Emptying the tag empties the line.
    ASSERT_TRUE(digitar(g, 1, "Auricular", ""));
    EXPECT_EQ(j->registos->text(), "Animais: 0");
    // With no tag left, the origin unlocks.
    EXPECT_FALSE(j->Proprietario->Locked());
}

TEST_F(Saida, WeightsAndPricesAreValuesShownInTheLocale)
{
    pasta.controloProducao(true);
    // With PrecoCompra at 5000, the result below is negative at 2 per kg and not at 5 per kg.
    pasta.exec("UPDATE Animais SET PrecoCompra = 5000 WHERE Auricular = 'AN01'");
    auto j = abrir();
    origem(*j);
    GrelhaGuia253* g = j->Grelha;
    ASSERT_TRUE(digitar(g, 1, "Auricular", "AN01"));
    // The typed "1234,5" is kept as the value 1234.5 and shown grouped with a no-break space and
    // three decimals.
    ASSERT_TRUE(digitar(g, 1, "PesoSaida", "1234,5"));
    EXPECT_EQ(j->linhas()->texto(1, "PesoSaida"), "1\u00a0234,500");
    EXPECT_DOUBLE_EQ(j->linhas()->numero(1, "PesoSaida"), 1234.5);
    ASSERT_TRUE(digitar(g, 1, "PrecoKg", "2"));
    EXPECT_EQ(j->linhas()->texto(1, "PrecoKg"), "2,00");
    // PrecoFinal is 1234.5 × 2 = 2469, shown with two decimals; PesoEntrada takes the exit weight.
    EXPECT_EQ(j->linhas()->texto(1, "PrecoFinal"), "2\u00a0469,00");
    EXPECT_DOUBLE_EQ(j->linhas()->numero(1, "PesoEntrada"), 1234.5);
    // Negative, shown red and bold. At 5 per kg the final price is 6172.5 and the result is no
    // longer negative.
    EXPECT_TRUE(j->linhas()->negativo(1, "Resultado"));
    const QModelIndex resultado = j->linhas()->index(0, j->linhas()->coluna("Resultado"));
    EXPECT_EQ(resultado.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(resultado.data(Qt::FontRole).value<QFont>().bold());
    ASSERT_TRUE(digitar(g, 1, "PrecoKg", "5"));
    EXPECT_FALSE(j->linhas()->negativo(1, "Resultado"));
    // Not a number, or empty: refused without a word, the editor kept.
    for (const char* t : {"abc", ""}) {
        ASSERT_TRUE(digitar(g, 1, "PesoSaida", t));
        EXPECT_NE(g->editorAberto(), nullptr) << t;
        QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
        // The earlier weight survives each refused text.
        EXPECT_DOUBLE_EQ(j->linhas()->numero(1, "PesoSaida"), 1234.5);
    }
}

// A typed weight is kept as its value and only shown grouped: the shown
// text is never read back, so neither leaving the cell nor opening its
// editor again loses a weight of four digits or more.
TEST_F(Saida, TypedWeightsKeepTheirValueUnderEveryLocale)
{
    for (const char* local : LocaisDosNumeros) {
        // Each locale is set for this pass only, and a new window is built under it.
        const LocalTeste emUso(local);
        auto j = comAnimal();
        GrelhaGuia253* g = j->Grelha;
        for (const PesoDigitado& p : PesosDigitados) {
            const QString texto = p.texto();
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            ASSERT_TRUE(digitar(g, 1, "PesoSaida", texto));
            // An accepted weight closes the editor.
            EXPECT_EQ(g->editorAberto(), nullptr);
            EXPECT_EQ(j->linhas()->numero(1, "PesoSaida"), p.valor);
            EXPECT_EQ(j->linhas()->texto(1, "PesoSaida"), FormatoNumero::Formatar(p.valor, "#,#0.000"));
            EXPECT_EQ(j->linhas()->numero(1, "PesoEntrada"), p.valor);
            // Reopening shows the value in ParaEditar's form, not the grouped text; Return then
            // takes it back unchanged.
            ASSERT_TRUE(g->editar(1, "PesoSaida"));
            EXPECT_EQ(editorTexto(g), FormatoNumero::ParaEditar(p.valor));
            QTest::keyClick(g->editorAberto(), Qt::Key_Return);
            EXPECT_EQ(j->linhas()->numero(1, "PesoSaida"), p.valor);
        }
    }
}

// Hostile texts in a number cell: refused, too large ones with a message,
// the line's values unchanged.
TEST_F(Saida, HostileNumbersAreRefusedAndChangeNothing)
{
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        auto j = comAnimal();
        GrelhaGuia253* g = j->Grelha;
        // The baseline 250.123 goes in through confirmar in the locale's editing form, so each
        // hostile text is checked against a known weight.
        QString peso = FormatoNumero::ParaEditar(250.123);
        ASSERT_EQ(g->confirmar(1, "PesoSaida", peso), GrelhaGuia253::Validacao::Aceite);
        for (const char* chave : {"PesoSaida", "PrecoKg"}) {
            for (const NumeroHostil& h : NumerosHostis) {
                SCOPED_TRACE(std::string(local) + " " + chave + " " + h.texto);
                // Only texts flagged grande are expected to show MensagemNumeroGrande; the others
                // are refused without a word.
                if (h.grande)
                    mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                ASSERT_TRUE(digitar(g, 1, chave, QString::fromUtf8(h.texto)));
                // Each refusal keeps the editor open; Esc closes it before the next text.
                ASSERT_NE(g->editorAberto(), nullptr);
                QTest::keyClick(g->editorAberto(), Qt::Key_Escape);
                EXPECT_EQ(j->linhas()->numero(1, "PesoSaida"), 250.123);
                // PrecoKg was never set, and stays unset after every refusal.
                EXPECT_FALSE(j->linhas()->valor(1, "PrecoKg").isValid());
            }
        }
    }
    // Every expected "too large" message was shown.
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Saida, TheCurrentLineHasTheMarkerAndTheCurrentHeadingIsBlueAndBold)
{
    auto j = abrir();
    ModeloGrelhaGuia253* m = j->linhas();
    // Row 4, the fifth line, is made current.
    j->Grelha->setCurrentIndex(m->index(4, m->coluna("Auricular")));
    // The fixed column, drawn by the vertical header: it does not scroll.
    EXPECT_FALSE(m->headerData(4, Qt::Vertical, Qt::DecorationRole).isNull());
    // Only the current row carries the marker.
    EXPECT_TRUE(m->headerData(0, Qt::Vertical, Qt::DecorationRole).isNull());
    EXPECT_EQ(m->headerData(23, Qt::Vertical, Qt::DisplayRole).toInt(), 24);
    EXPECT_TRUE(j->Grelha->verticalHeader()->isVisible());
    EXPECT_EQ(j->Grelha->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    const int c = m->coluna("Auricular");
    // The current column's heading is blue and bold; the next heading is not bold.
    EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_TRUE(m->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m->headerData(c + 1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(j->Grelha->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(Saida, InternalMovesNumberHousesAndCopyThePenFromTheLineAbove)
{
    livro("Livros", 8, "DES", 120, "OUT1");
    auto j = abrir();
    origem(*j);
    // Kind 2 with destination owner 8 and holding DES fills DestLivro with L8 and offers two
    // destination pens.
    j->SaiPara->setCurrentIndex(2);
    j->DestProprietario->setmValorNumero(8);
    j->DestExploracao->setmValorCodigo("DES");
    EXPECT_EQ(j->DestLivro->text(), "L8");
    EXPECT_EQ(j->linhas()->lista("ParqueDestino").size(), 2);
    GrelhaGuia253* g = j->Grelha;
    ASSERT_TRUE(digitar(g, 1, "Auricular", "AN01"));
    ASSERT_TRUE(escolher(g, 1, "ParqueDestino", 2));
    EXPECT_EQ(j->linhas()->texto(1, "ParqueDestino"), "Estábulo");
    ASSERT_TRUE(digitar(g, 3, "Auricular", "AN03"));
    EXPECT_EQ(j->linhas()->texto(3, "NumCasa"), "123");
    EXPECT_EQ(j->linhas()->valor(3, "ParqueDestino").toInt(), 0);  // line 2 is empty
    ASSERT_TRUE(digitar(g, 2, "Auricular", "AN02"));
    EXPECT_EQ(j->linhas()->valor(2, "ParqueDestino").toInt(), 2);
    EXPECT_EQ(j->linhas()->texto(2, "Aptidao"), "Leite");
}

TEST_F(Saida, ThePickerGetsTheRoomLeftAndItsTagsFillTheFreeLines)
{
    auto j = abrir();
    origem(*j);
    int pedido = -1;
    QStringList escolhidos;
    // Stands in for the picker: it checks that it opens on the origin and records the room it was
    // given.
    j->setSeleccionador([&](qint32 prop, const QString& exp, int maximo) {
        EXPECT_EQ(prop, 7);
        EXPECT_EQ(exp, "ORI");
        pedido = maximo;
        return escolhidos;
    });
    ASSERT_TRUE(digitar(j->Grelha, 1, "Auricular", tag(1)));
    ASSERT_TRUE(digitar(j->Grelha, 3, "Auricular", tag(3)));
    // A refused one (OUT1) never reaches a line: the next tag takes it.
    mensagens.expect("Existe um animal 'OUT1'");
    escolhidos = {tag(10), "OUT1", tag(11), tag(12), tag(13), tag(14)};
    j->bSelAnimais->click();
    EXPECT_EQ(pedido, 22);
    EXPECT_EQ(tags(*j), (QStringList{"AN01", "AN10", "AN03", "AN11", "AN12", "AN13", "AN14", ""}));

    for (int n = 15; n < 18; ++n)
        ASSERT_TRUE(digitar(j->Grelha, n - 7, "Auricular", tag(n)));
    escolhidos.clear();
    for (int n = 18; n <= 30; ++n)
        escolhidos << tag(n);
    j->bSelAnimais->click();
    EXPECT_EQ(pedido, 14);  // 10 tags present
    // 10 present + 13 chosen = 23.
    EXPECT_EQ(j->registos->text(), "Animais: 23");
    escolhidos = {tag(2), tag(4)};
    j->bSelAnimais->click();
    EXPECT_EQ(pedido, 1);
    EXPECT_EQ(j->linhas()->auricular(24), "AN02");  // the second is dropped without a word
    pedido = -1;
    const int beeps = mensagens.beeps();
    // A full guide beeps and never calls the picker.
    j->bSelAnimais->click();
    EXPECT_EQ(pedido, -1);
    EXPECT_EQ(mensagens.beeps(), beeps + 1);
}

// "Sel.Animais" opens the holding's picker with the room left; five marks
// fill lines 2 and 4 to 7 when 1 and 3 are taken.
TEST_F(Saida, SelAnimaisTakesTheMarksOfThePicker)
{
    auto j = abrir();
    origem(*j);
    ASSERT_TRUE(digitar(j->Grelha, 1, "Auricular", tag(1)));
    ASSERT_TRUE(digitar(j->Grelha, 3, "Auricular", tag(3)));
    int maximo = -1;
    // A timer owned by the window polls every 5 ms for the picker while click() waits on it, and
    // acts once the picker is modal and Pronta.
    auto* relogio = new QTimer(j.get());
    QObject::connect(relogio, &QTimer::timeout, [&] {
        auto* w = qobject_cast<fGuiasSelAnimais*>(QApplication::activeModalWidget());
        if (!w || !w->Pronta())
            return;
        // Stopped first, so the handler acts only once.
        relogio->stop();
        maximo = w->nMarcacoes;
        int marcadas = 0;
        // Marks the first five animals other than AN01 and AN03, which are already on lines.
        for (int l = 0; l < w->Modelo().rowCount() && marcadas < 5; ++l) {
            const QString t = w->Modelo().Animal(l).Auricular;
            if (t != tag(1) && t != tag(3)) {
                w->Modelo().Marcar(l, true);
                ++marcadas;
            }
        }
        w->bConfirmar->click();
    });
    relogio->start(5);
    j->bSelAnimais->click();
    // nMarcacoes holds the room given, 24 - 2 = 22.
    EXPECT_EQ(maximo, 22);
    EXPECT_EQ(j->registos->text(), "Animais: 7");
    const QStringList t = tags(*j);
    for (int l : {2, 4, 5, 6, 7})
        EXPECT_FALSE(t[l - 1].isEmpty()) << l;
    EXPECT_TRUE(t[7].isEmpty());
}

TEST_F(Saida, LimparGuiaAsksWithNoAsDefault)
{
    auto j = abrir();
    origem(*j);
    j->bLimpar->click();  // nothing to clear: no question
    ASSERT_TRUE(digitar(j->Grelha, 2, "Auricular", tag(2)));
    // Default button 2 makes No the default once the grid has a tag.
    mensagens.expect("Confirma a limpeza da Grelha da Guia?", Answer::No)
        .exactly().withTitle("Limpar Grelha").withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    j->bLimpar->click();
    // No keeps the lines.
    EXPECT_EQ(j->linhas()->auricular(2), "AN02");
    mensagens.expect("Confirma a limpeza", Answer::Yes);
    j->bLimpar->click();
    EXPECT_EQ(j->linhas()->auricular(2), "");
    EXPECT_EQ(j->registos->text(), "Animais: 0");
    EXPECT_FALSE(j->Exploracao->Locked());
    EXPECT_EQ(j->Grelha->currentIndex(), j->linhas()->index(0, 1));
}

TEST_F(Saida, ASaveFromTheWindowPostsStoresTheLastValuesAndStartsANewGuide)
{
    auto j = abrir();
    origem(*j);
    // MAT1 has no tax number, so MatContribuinte stays empty.
    j->Matadouro->setmValorCodigo("MAT1");
    EXPECT_EQ(j->MatContribuinte->text(), "");
    j->Transportador->setmValorNumero(3);
    j->cImprimir->setChecked(false);
    ASSERT_TRUE(digitar(j->Grelha, 2, "Auricular", tag(2)));
    ASSERT_TRUE(digitar(j->Grelha, 5, "Auricular", tag(5)));
    // The number as typed, the box never left: saved in its stored form.
    j->Guia->setText("a42");
    j->bGravar->click();
    // Number A000042, kind 0, slaughterhouse MAT1, transporter 3; the lines keep grid numbers 2
    // and 5.
    EXPECT_EQ(pasta.linhas("SELECT Numero, SaiPara, DestinoMatadouro, TranspNumero FROM Guias253"),
              QStringList{"A000042|0|MAT1|3"});
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L ORDER BY Linha"), (QStringList{"2|AN02", "5|AN05"}));
    // A new guide starts with the origin owner kept, and the origin holding, slaughterhouse and
    // kind are stored under the user's name.
    EXPECT_EQ(j->Guia->text(), "A000000");
    EXPECT_EQ(j->registos->text(), "Animais: 0");
    EXPECT_EQ(j->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Saida253_ExpOrigem", "?"), "ORI");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Saida253_Matadouro", "?"), "MAT1");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Saida253_SaiPara", "?"), "0");

    // Reopened, the last guide's parties come back.
    j.reset();
    auto outra = abrir();
    EXPECT_EQ(outra->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(outra->Livro->text(), "L7");
    EXPECT_EQ(outra->Matadouro->mValorCodigo(), "MAT1");
    EXPECT_EQ(outra->Transportador->mValorNumero(), 3);
}

TEST_F(Saida, AFailedSaveKeepsTheLinesAndTheOriginLocked)
{
    // An existing A000042 makes "A42" a repeat once normalised.
    pasta.exec("INSERT INTO Guias253 (Numero, Sentido) VALUES ('A000042', 1)");
    auto j = abrir();
    origem(*j);
    j->Matadouro->setmValorCodigo("MAT1");
    j->cImprimir->setChecked(false);
    ASSERT_TRUE(digitar(j->Grelha, 1, "Auricular", tag(1)));
    j->Guia->setText("A42");
    mensagens.expect("Já existe uma guia com este número: A000042.").exactly().withTitle("Gravação de Guia");
    j->bGravar->click();
    // The refused save keeps the line and the locks and stores no setting: the key still reads the
    // default "?".
    EXPECT_EQ(j->linhas()->auricular(1), "AN01");
    EXPECT_TRUE(j->Proprietario->Locked());
    EXPECT_TRUE(j->Exploracao->Locked());
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Saida253_ExpOrigem", "?"), "?");
}

TEST_F(Saida, TheCardButtonsOpenTheOwnerAndHoldingCardsOnTheOriginChosen)
{
    auto j = abrir();
    origem(*j);
    QString dono, marca;
    // Runs when the owner card opens modally: it reads the number shown and closes the card.
    QuandoModal<fProprietario> fichaDono([&](fProprietario& f) {
        dono = f.Numero->text();
        f.bSair->click();
    });
    j->bProprietarios->click();
    QuandoModal<fExploracao> fichaExploracao([&](fExploracao& f) {
        marca = f.MarcaExp->text();
        f.bSair->click();
    });
    j->bExploracoes->click();
    // Each card opened on the origin's owner 7 and holding ORI.
    EXPECT_EQ(dono, "7");
    EXPECT_EQ(marca, "ORI");
    // Closing a card gives the boxes back their own values.
    EXPECT_EQ(j->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "ORI");
}

TEST_F(Saida, PrintChoicesAreStoredOnlyBySair)
{
    {
        auto j = abrir();
        j->cGuiaSaida->setChecked(true);
        // Closing the window by close() stores nothing.
        j->close();
    }
    EXPECT_EQ(LerSetting("ConfiguracaoLocal", "ImprimeGuia253Saida", "?"), "0");
    auto j = abrir();
    j->cGuiaSaida->setChecked(true);
    // bSair stores both print boxes: the ticked cGuiaSaida gives "1", and cImprimir, which opened
    // clear from the "0" setting, gives "0".
    j->bSair->click();
    EXPECT_EQ(LerSetting("ConfiguracaoLocal", "ImprimeGuia253Saida", "?"), "1");
    EXPECT_EQ(LerSetting("ConfiguracaoLocal", "ImprimeGuia253", "?"), "0");
}

}  // namespace
