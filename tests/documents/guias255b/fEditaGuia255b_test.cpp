// The editing window of a saved Mod.255-B declaration, offscreen, on a
// declaration posted for real: its birth locked and its occurrence lines
// marked, what it adds and nothing more, the annulments, the renumbering,
// the print and the later document, and what another workstation did
// meanwhile.
#include "documents/guias255b/fEditaGuia255b.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/posting/GravarDocumento.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "documents/editarguia/JanelasEdicao.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias255b/GravacaoGuia255b.h"
#include "documents/guias255b/PainelNascimento.h"
#include "documents/guideprint/clsImprimirGuia.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guias255b/Guias255bFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/OutroPosto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <memory>
#include <string_view>

using msg::Answer;

namespace {

// The tag of the calf every fully posted declaration in this file carries.
const QString calf = QStringLiteral("PT900000001");

class EditaGuia255b : public Guias255bFixture {
protected:
    // Before any window opens, check-digit validation is turned off and the controller is pointed
    // at declaration B000001 of type 255.
    void SetUp() override
    {
        Guias255bFixture::SetUp();
        GravarIni("Configuracao", "ValidarCD", "0");
        controlador.NumeroGuia = "B000001";
        controlador.TipoGuia = 255;
    }
    // The window is destroyed before the base fixture tears down, while the data it was showing is
    // still in place.
    void TearDown() override
    {
        janela.reset();
        Guias255bFixture::TearDown();
    }

    // The declaration posted as the new window posts it: the calf (when
    // asked) and the occurrences given as (line, tag, code).
    void guardar(bool comVitelo, const QList<std::tuple<int, QString, qint32>>& ocorrencias,
                 const QString& numero = "B000001")
    {
        // One birth slot and six occurrence slots are built whatever is passed. Unused slots stay
        // default-built, and so does the birth slot when no calf is asked for.
        Mod_Data::DadosGuia255 d;
        d.Numero = numero;
        d.DtEmissao = QDate(2026, 6, 30);
        d.Proprietario = 7;
        d.Exploracao = "ORI";
        d.TipoB = 1;
        d.Nascimentos = QList<Mod_Data::DadosGuia255Nascimento>(1);
        d.Saidas = QList<Mod_Data::DadosGuia255Saida>(6);
        if (comVitelo) {
            d.Nascimentos[0] = vitelo(calf);
            d.Nascimentos[0].Linha = 1;
        }
        for (qsizetype i = 0; i < ocorrencias.size(); ++i) {
            const auto& [linha, t, codigo] = ocorrencias.at(i);
            d.Saidas[i] = {linha, t, QDate(2026, 6, 29), codigo};
        }
        // Posts through Mod_Data::GravarGuia255 with true as second argument. The test stops
        // unless the result is Gravado.
        ASSERT_EQ(Mod_Data::GravarGuia255(d, true), Mod_Data::ResultadoGravacao::Gravado);
    }
    void guardarTudo() { guardar(true, {{1, tag(5), Mod_Data::Morte}, {2, tag(6), Mod_Data::PerdaBrinco1}}); }

    // Each call replaces the previous window. cClasse is set before show(), and the checks that
    // follow expect the declaration already loaded once show and activation return.
    fEditaGuia255b& abrir()
    {
        janela = std::make_unique<fEditaGuia255b>();
        janela->cClasse = &controlador;
        janela->show();
        QApplication::setActiveWindow(janela.get());
        return *janela;
    }
    // A new occurrence typed into a free row.
    static void ocorrencia(fEditaGuia255b& j, int linha, const QString& t, const char* marca = "Morte")
    {
        ASSERT_TRUE(digitar(j.gMortes, linha, "Auricular", t));
        ASSERT_TRUE(digitar(j.gMortes, linha, "DtOcorrencia", "29062026"));
        ModeloGrelhaGuia253& m = *j.gMortes->modelo();
        m.setData(m.index(linha - 1, m.coluna(marca)), Qt::Checked, Qt::CheckStateRole);
    }
    QStringList linhas()
    {
        return pasta.linhas("SELECT Numero, TipoMovimento, Linha, Auricular FROM Guias255L ORDER BY 1, 2, 3");
    }
    // A snapshot of the five tables a save can touch, used to prove a refused or empty save wrote
    // nothing.
    QStringList tudo255b()
    {
        QStringList r;
        for (const char* t : {"Guias255", "Guias255L", "Animais", "Livros", "AnimaisOcorrencias"})
            r << pasta.linhas(QString("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(t));
        return r;
    }
    // The book line the declaration opened for the calf, closed by a later
    // document of that model.
    void calfSaiu(qint32 modelo, const QString& documento = "S000009")
    {
        pasta.exec("UPDATE Livros SET SaiDocumento = ?, SaiDocumentoTipo = ? WHERE Auricular = ?",
                   {documento, modelo, calf});
    }

    clsEditarGuia controlador;
    std::unique_ptr<fEditaGuia255b> janela;
};

// A saved declaration opens with the number read-only, owner locked, the birth loaded and locked,
// and no printed mark. The empty PosteriorTag, hidden later-document label and disabled
// GuiaSeguinte button mean no later document touched the calf.
TEST_F(EditaGuia255b, ShowsTheSavedBirthLockedAndTheOccurrencesMarked)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    PainelNascimento& p = *j.Painel;
    EXPECT_EQ(j.windowTitle(), "Declaração de Nascimento (Mod.255-B/DGV)");
    EXPECT_FALSE(j.PrimeiraActivacao);
    EXPECT_EQ(j.Guia->text(), "B000001");
    EXPECT_TRUE(j.Guia->isReadOnly());
    EXPECT_TRUE(j.Proprietario->Locked());
    EXPECT_EQ(j.Proprietario->mValorNumero(), 7);
    EXPECT_EQ(j.Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(j.Livro->text(), "L7");
    EXPECT_EQ(j.DtDeclaracao->date(), QDate(2026, 6, 30));
    EXPECT_TRUE(j.pImpressa->isHidden());
    // The birth as stored, the calf's pen and house number from its record.
    EXPECT_TRUE(j.NascimentoCarregado());
    EXPECT_EQ(p.Auricular->text(), calf);
    EXPECT_EQ(p.Sexo->currentText(), "Fêmea");
    EXPECT_EQ(p.DtNascimento->date(), QDate(2026, 6, 28));
    EXPECT_EQ(p.TipoNascimento->currentText(), "1 - Simples");
    EXPECT_EQ(p.Raca->currentText(), "Mirandesa");
    EXPECT_EQ(p.Aptidao->currentText(), "1 - Carne");
    EXPECT_EQ(p.Cor->currentText(), "Castanha");
    // The weight is shown with three decimals in the Portuguese form.
    EXPECT_EQ(p.Peso->text(), "38,460");
    EXPECT_EQ(p.AuricularMae->text(), "AN01");
    EXPECT_EQ(p.Parque->currentText(), "Curral");
    EXPECT_EQ(p.NumCasa->text(), "31");
    EXPECT_FALSE(p.TE->isChecked());
    EXPECT_EQ(p.Dadora->text(), "");
    // Locked.
    EXPECT_TRUE(p.Auricular->isReadOnly());
    EXPECT_TRUE(p.AuricularMae->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{p.Sexo, p.Raca, p.Parque, p.DtNascimento, p.TE, p.bFemeas})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Still the calf's last document.
    EXPECT_TRUE(j.Posterior->isVisible());
    EXPECT_EQ(j.PosteriorTag, "");
    EXPECT_TRUE(j.lGuiaSeguinte[0]->isHidden());
    EXPECT_FALSE(j.bGuiaSeguinteN->isEnabled());
    for (QPushButton* b : {j.bEliminarLinhaN, j.bFichaAnimalN, j.bCorrigirNumGuia})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The occurrences in the rows of their lines, locked.
    ModeloGrelhaGuia253& m = *j.gMortes->modelo();
    EXPECT_EQ(m.auricular(1), tag(5));
    EXPECT_TRUE(m.valor(1, "Morte").toBool());
    EXPECT_TRUE(m.valor(2, "Queda1").toBool());
    EXPECT_FALSE(m.valor(2, "Morte").toBool());
    EXPECT_TRUE(m.gravada(1));
    EXPECT_FALSE(m.gravada(3));
    EXPECT_EQ(m.dado(1, "Posterior"), "");
    EXPECT_FALSE(j.gMortes->editar(1, "DtOcorrencia"));
    EXPECT_FALSE(j.gMortes->editar(3, "Posterior"));
    EXPECT_TRUE(j.gMortes->editar(3, "Auricular"));
    EXPECT_EQ(j.registos->text(), "Animais: 2");
    EXPECT_EQ(j.mortes->text(), "Mortos: 1");
    EXPECT_EQ(j.quedas->text(), "Q.Brincos: 1");
    EXPECT_EQ(mensagens.pending(), 0);
}

// For models 253, 255 and 376 the later document is shown as "number  Mod.model" with two spaces,
// and PosteriorTag holds "number|model". Annulling the birth is then disabled.
TEST_F(EditaGuia255b, TheCalfsLaterDocumentIsNamedByItsModel)
{
    guardarTudo();
    struct Caso {
        qint32 modelo;
        const char* rotulo;
    };
    for (const Caso& c : {Caso{253, "S000009  Mod.253"}, Caso{255, "S000009  Mod.255"}, Caso{376, "S000009  Mod.376"}}) {
        SCOPED_TRACE(c.modelo);
        calfSaiu(c.modelo);
        fEditaGuia255b& j = abrir();
        EXPECT_EQ(j.PosteriorTag, "S000009|" + QString::number(c.modelo));
        EXPECT_EQ(j.lGuiaSeguinte[1]->text(), c.rotulo);
        EXPECT_TRUE(j.lGuiaSeguinte[0]->isVisible());
        EXPECT_TRUE(j.bGuiaSeguinteN->isEnabled());
        EXPECT_FALSE(j.bEliminarLinhaN->isEnabled());
        // Only a beep.
        j.bEliminarLinhaN->setEnabled(true);
        const int antes = mensagens.beeps();
        j.bEliminarLinhaN->click();
        EXPECT_EQ(mensagens.beeps(), antes + 1);
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

// Impressa 1 shows the printed mark and disables annulling the birth and renumbering. On the
// occurrence tab the animal's record can still be opened but the line cannot be annulled.
TEST_F(EditaGuia255b, APrintedDeclarationLocksItsAnnulmentsAndRenumbering)
{
    guardarTudo();
    pasta.exec("UPDATE Guias255 SET Impressa = 1");
    fEditaGuia255b& j = abrir();
    EXPECT_FALSE(j.pImpressa->isHidden());
    EXPECT_FALSE(j.bEliminarLinhaN->isEnabled());
    EXPECT_FALSE(j.bCorrigirNumGuia->isEnabled());
    j.Tb->setCurrentIndex(1);
    j.gMortes->irPara(1, "Auricular");
    EXPECT_TRUE(j.bFichaAnimal->isEnabled());
    EXPECT_FALSE(j.bEliminarLinha->isEnabled());
}

// Row 1 was opened by this declaration and closed by a 376 record, so its later document can be
// opened but the line not annulled. Row 2 was closed by a document not following this one, so it
// can be annulled with no later document to open. Empty row 3 enables nothing. GuiaSeguinte on row
// 1 opens the registered 376 editor with R000003 and leaves the current row at 1.
TEST_F(EditaGuia255b, TheLineButtonsFollowTheCurrentRowAndGuiaSeguinteOpensTheRowsLaterDocument)
{
    guardarTudo();
    // AN05's book line as if this declaration had opened it and a record
    // closed it since; AN06's closed too, but opened by another document.
    pasta.exec("UPDATE Livros SET EntDocumento = 'B000001', EntDocumentoTipo = 255, SaiDocumento = 'R000003',"
               " SaiDocumentoTipo = 376 WHERE Auricular = ?",
               {tag(5)});
    pasta.exec("UPDATE Livros SET SaiDocumento = 'S000009', SaiDocumentoTipo = 253 WHERE Auricular = ?", {tag(6)});
    QStringList editados;
    ui::RegistoAbridores registo;
    registo.registar(JanelasEdicao::EditaGuia376B, [&](clsEditarGuia& c, QWidget*) { editados << c.NumeroGuia; });
    fEditaGuia255b& j = abrir();
    j.Tb->setCurrentIndex(1);
    struct Caso {
        int linha;
        bool ficha, seguinte, eliminar;
    };
    for (const Caso& c : {Caso{1, true, true, false}, Caso{2, true, false, true}, Caso{3, false, false, false}}) {
        SCOPED_TRACE(c.linha);
        j.gMortes->irPara(c.linha, "Auricular");
        EXPECT_EQ(j.bFichaAnimal->isEnabled(), c.ficha);
        EXPECT_EQ(j.bGuiaSeguinte->isEnabled(), c.seguinte);
        EXPECT_EQ(j.bEliminarLinha->isEnabled(), c.eliminar);
    }
    j.gMortes->irPara(1, "Auricular");
    j.bGuiaSeguinte->click();
    EXPECT_EQ(editados, QStringList{"R000003"});
    EXPECT_EQ(j.gMortes->modelo()->linhaActual(), 1);
}

// Only the new row 3 is posted: AN07 goes to Situacao 4 with one occurrence record. Every other
// animal is unchanged, and the Obs typed into the loaded birth is neither stored nor kept on
// screen after the reload.
TEST_F(EditaGuia255b, AddsOnlyTheNewRowAndShowsItBackSaved)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    const QString animaisAntes = pasta.linhas("SELECT * FROM Animais WHERE Auricular <> ? ORDER BY 1", {tag(7)}).join(';');
    // A loaded birth changed on screen is not posted again.
    j.Painel->Obs->setText("outra");
    ocorrencia(j, 3, tag(7));
    j.bGravar->click();
    EXPECT_EQ(linhas(), (QStringList{"B000001|0|1|" + calf, "B000001|1|1|AN05", "B000001|1|2|AN06",
                                     "B000001|1|3|AN07"}));
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = ?", {tag(7)}).toInt(), 4);
    EXPECT_EQ(pasta.linhas("SELECT * FROM Animais WHERE Auricular <> ? ORDER BY 1", {tag(7)}).join(';'), animaisAntes);
    EXPECT_EQ(pasta.valor("SELECT Obs FROM Guias255L WHERE TipoMovimento = 0").toString(), "");
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisOcorrencias WHERE Auricular = ?", {tag(7)}).toInt(), 1);
    // Shown again as stored.
    EXPECT_EQ(j.Guia->text(), "B000001");
    EXPECT_TRUE(j.gMortes->modelo()->gravada(3));
    EXPECT_EQ(j.Painel->Obs->text(), "");
    EXPECT_EQ(j.registos->text(), "Animais: 3");
    EXPECT_EQ(mensagens.pending(), 0);
}

// The picker gets the declaration's owner and holding and 3 as its limit. Its tags fill the free
// rows after the saved ones. Clearing the grid empties only the unsaved rows.
TEST_F(EditaGuia255b, ThePickerFillsTheFreeRowsAndClearingSparesTheSavedOnes)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    int maximo = -1;
    j.setSeleccionador([&](qint32 proprietario, const QString& exploracao, int m) {
        EXPECT_EQ(proprietario, 7);
        EXPECT_EQ(exploracao, "ORI");
        maximo = m;
        return QStringList{tag(7), tag(8)};
    });
    j.bSeleccionar->click();
    EXPECT_EQ(maximo, 3);
    ModeloGrelhaGuia253& m = *j.gMortes->modelo();
    EXPECT_EQ(m.auricular(3), tag(7));
    EXPECT_EQ(m.auricular(4), tag(8));
    EXPECT_EQ(j.registos->text(), "Animais: 4");
    j.bLimparGrelha->click();
    EXPECT_EQ(m.auricular(3), "");
    EXPECT_EQ(m.auricular(4), "");
    EXPECT_EQ(m.auricular(1), tag(5));
    EXPECT_TRUE(m.valor(1, "Morte").toBool());
    EXPECT_EQ(j.registos->text(), "Animais: 2");
    EXPECT_EQ(mensagens.pending(), 0);
}

// A save with nothing new returns true and leaves all five tables as they were.
TEST_F(EditaGuia255b, NothingNewCommitsNothingAndTrue)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    const QStringList antes = tudo255b();
    EXPECT_TRUE(j.GravarGuia());
    EXPECT_EQ(tudo255b(), antes);
    EXPECT_EQ(mensagens.pending(), 0);
}

// With no saved birth the panel opens editable with its defaults, Macho and 0,000. A tag alone is
// refused as incomplete before anything is written.
TEST_F(EditaGuia255b, ADeclarationWithoutBirthTakesANewCalfAsLineOne)
{
    guardar(false, {{1, tag(5), Mod_Data::Morte}});
    fEditaGuia255b& j = abrir();
    PainelNascimento& p = *j.Painel;
    EXPECT_FALSE(j.NascimentoCarregado());
    EXPECT_FALSE(j.Posterior->isVisible());
    EXPECT_FALSE(j.bFichaAnimalN->isEnabled());
    EXPECT_FALSE(p.Auricular->isReadOnly());
    EXPECT_EQ(p.Auricular->styleSheet(), "background-color: #C0FFFF;");
    EXPECT_EQ(p.Sexo->currentText(), "Macho");
    EXPECT_EQ(p.Peso->text(), "0,000");
    // An incomplete calf is refused before anything is written.
    p.Auricular->setText("PT900000002");
    mensagens.expect("Os dados relativos ao nascimento").withTitle("Dados Incorrectos");
    j.bGravar->click();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255L").toInt(), 1);
    p.DtNascimento->setDate(QDate(2026, 6, 28));
    p.Raca->setCurrentIndex(p.Raca->findText("Mirandesa"));
    p.Cor->setCurrentIndex(p.Cor->findText("Castanha"));
    p.AuricularMae->setText("AN01");
    p.Parque->setCurrentIndex(0);
    j.bGravar->click();
    EXPECT_EQ(linhas(), (QStringList{"B000001|0|1|PT900000002", "B000001|1|1|AN05"}));
    EXPECT_EQ(pasta.valor("SELECT Proprietario FROM Animais WHERE Auricular = 'PT900000002'").toInt(), 7);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Livros WHERE Auricular = 'PT900000002' AND EntDocumento = 'B000001'")
                  .toInt(),
              1);
    EXPECT_TRUE(j.NascimentoCarregado());
    EXPECT_TRUE(p.Auricular->isReadOnly());
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EditaGuia255b, EliminarLinhaAnnulsTheSavedLineAfterItsQuestion)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    j.Tb->setCurrentIndex(1);
    j.gMortes->irPara(2, "Auricular");
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", Answer::No)
        .withTitle("Eliminar Linha")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    j.bEliminarLinha->click();
    EXPECT_EQ(linhas().size(), 3);
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", Answer::Yes);
    j.bEliminarLinha->click();
    EXPECT_EQ(linhas(), (QStringList{"B000001|0|1|" + calf, "B000001|1|1|AN05"}));
    EXPECT_EQ(j.gMortes->modelo()->auricular(2), "");
    EXPECT_FALSE(j.gMortes->modelo()->gravada(2));
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EditaGuia255b, TheLastLineIsNeverAnnulledAlone)
{
    struct Caso {
        const char* nome;
        bool vitelo;
        bool ocorrencia;
        // A pointer to member picks which button each case presses. The button is forced enabled
        // so that the handler's own last-line check is what refuses.
        QPushButton* fEditaGuia255b::*botao;
        const char* texto;
        const char* titulo;
    };
    for (const Caso& c :
         {Caso{"occurrence_without_birth", false, true, &fEditaGuia255b::bEliminarLinha,
               "Não poderá anular a última linha da Guia...", "Anulação de Linhas"},
          Caso{"birth_alone", true, false, &fEditaGuia255b::bEliminarLinhaN,
               "Não poderá eliminar a última linha desta Guia.", "Eliminar Linha"}}) {
        SCOPED_TRACE(c.nome);
        pasta.exec("DELETE FROM Guias255");
        pasta.exec("DELETE FROM Guias255L");
        // Each case posts a declaration with a single line: the occurrence alone, or the birth
        // alone.
        guardar(c.vitelo, c.ocorrencia ? QList<std::tuple<int, QString, qint32>>{{1, tag(8), Mod_Data::Morte}}
                                        : QList<std::tuple<int, QString, qint32>>{});
        fEditaGuia255b& j = abrir();
        j.Tb->setCurrentIndex(c.vitelo ? 0 : 1);
        j.gMortes->irPara(1, "Auricular");
        const QStringList antes = linhas();
        mensagens.expect(c.texto).withTitle(c.titulo);
        (j.*c.botao)->setEnabled(true);
        (j.*c.botao)->click();
        EXPECT_EQ(linhas(), antes);
        EXPECT_EQ(mensagens.pending(), 0);
        // The calf's records are removed so the birth-alone case can post the same tag again in a
        // later iteration.
        pasta.exec("DELETE FROM Animais WHERE Auricular = ?", {calf});
        pasta.exec("DELETE FROM Livros WHERE Auricular = ?", {calf});
    }
}

// Annulling the birth removes its line and the calf's record, unlocks the panel with the old
// values kept for retyping, and hides the later-document area. Ticking TE then makes the donor
// field editable.
TEST_F(EditaGuia255b, EliminarNascAnnulsTheBirthAndUnlocksThePanelKeepingItsValues)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    mensagens.expect("Confirma a eliminação do nascimento?", Answer::No).withTitle("Eliminar Nascimento");
    j.bEliminarLinhaN->click();
    EXPECT_TRUE(j.NascimentoCarregado());
    mensagens.expect("Confirma a eliminação do nascimento?", Answer::Yes);
    j.bEliminarLinhaN->click();
    EXPECT_EQ(linhas(), (QStringList{"B000001|1|1|AN05", "B000001|1|2|AN06"}));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Animais WHERE Auricular = ?", {calf}).toInt(), 0);
    PainelNascimento& p = *j.Painel;
    EXPECT_FALSE(j.NascimentoCarregado());
    EXPECT_EQ(p.Auricular->text(), calf);
    EXPECT_FALSE(p.Auricular->isReadOnly());
    EXPECT_EQ(p.Auricular->styleSheet(), "background-color: #C0FFFF;");
    EXPECT_EQ(p.Obs->styleSheet(), "background-color: palette(button);");
    EXPECT_TRUE(p.Sexo->isEnabled());
    EXPECT_FALSE(j.Posterior->isVisible());
    p.TE->setChecked(true);
    EXPECT_TRUE(p.Dadora->isEnabled());
    EXPECT_FALSE(p.Dadora->isReadOnly());
    EXPECT_EQ(mensagens.pending(), 0);
}

// The window hides only after a Yes. The declaration header and all its lines are then gone.
TEST_F(EditaGuia255b, EliminarGuiaClosesTheWindowOnlyOnceAnnulled)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    mensagens.expect("Confirma a eliminação da Guia?", Answer::No).withTitle("Eliminar Guia");
    j.bEliminarGuia->click();
    EXPECT_TRUE(j.isVisible());
    mensagens.expect("Confirma a eliminação da Guia?", Answer::Yes);
    j.bEliminarGuia->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255").toInt(), 0);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255L").toInt(), 0);
    EXPECT_EQ(mensagens.pending(), 0);
}

// The correction window returns the number in lower case. The window and the controller take it
// upper-cased, and the next annulment and reload use the new number.
TEST_F(EditaGuia255b, TheNewNumberIsTheOneTheReloadsAndAnnulmentsUse)
{
    guardarTudo();
    ui::RegistoAbridores registo;
    registo.registar(JanelasCorreccao::CorrigirNumGuia255, [&](const QString& antigo, QWidget*) {
        EXPECT_EQ(antigo, "B000001");
        pasta.exec("UPDATE Guias255 SET Numero = 'C000009'");
        pasta.exec("UPDATE Guias255L SET Numero = 'C000009'");
        return QString("c000009");
    });
    fEditaGuia255b& j = abrir();
    j.bCorrigirNumGuia->click();
    EXPECT_EQ(j.Guia->text(), "C000009");
    EXPECT_EQ(controlador.NumeroGuia, "C000009");
    j.Tb->setCurrentIndex(1);
    j.gMortes->irPara(2, "Auricular");
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", Answer::Yes);
    j.bEliminarLinha->click();
    EXPECT_EQ(linhas(), (QStringList{"C000009|0|1|" + calf, "C000009|1|1|AN05"}));
    EXPECT_EQ(j.gMortes->modelo()->auricular(1), tag(5));
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EditaGuia255b, ImprimirGuiaShowsThePrintedMarkAsStored)
{
    guardarTudo();
    struct Caso {
        bool imprime;
        bool marca;
    };
    // After the print window returns, the printed mark follows Impressa as stored, whatever the
    // window itself returned.
    for (const Caso& c : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(c.imprime);
        ui::RegistoAbridores registo;
        registo.registar(AbrirImpGuia255b, [&](const QString& numero) {
            EXPECT_EQ(numero, "B000001");
            if (c.imprime)
                pasta.exec("UPDATE Guias255 SET Impressa = 1 WHERE Numero = ?", {numero});
            return c.imprime;
        });
        fEditaGuia255b& j = abrir();
        j.bImprimirGuia->click();
        EXPECT_EQ(!j.pImpressa->isHidden(), c.marca);
    }
}

// The calf left by a 255 declaration X000001. The editor opened for it clears that exit, so the
// reload after it must show the calf as this declaration's again, with annulment allowed.
TEST_F(EditaGuia255b, GuiaSeguinteOpensTheLaterDocumentAndReloads)
{
    guardarTudo();
    calfSaiu(255, "X000001");
    pasta.exec("INSERT INTO Guias255 (Numero, Proprietario, Exploracao, TipoB) VALUES ('X000001', 7, 'ORI', 0)");
    QStringList editadas;
    ui::RegistoAbridores registo;
    registo.registar(JanelasEdicao::EditaGuia255, [&](clsEditarGuia& c, QWidget*) {
        editadas << c.NumeroGuia;
        // Annulled meanwhile in that window: the calf is this one's again.
        pasta.exec("UPDATE Livros SET SaiDocumento = NULL, SaiDocumentoTipo = 0 WHERE Auricular = ?", {calf});
    });
    fEditaGuia255b& j = abrir();
    j.bGuiaSeguinteN->click();
    EXPECT_EQ(editadas, QStringList{"X000001"});
    EXPECT_EQ(j.PosteriorTag, "");
    EXPECT_FALSE(j.bGuiaSeguinteN->isEnabled());
    EXPECT_TRUE(j.bEliminarLinhaN->isEnabled());
}

// What another workstation did between the window showing the
// declaration and its save: each refused with its message, given with the
// files free, and nothing written.
TEST_F(EditaGuia255b, AColleaguesChangeRefusesTheSave)
{
    struct Caso {
        const char* nome;
        bool vitelo;
        std::function<void(PastaGerada&)> colega;
        const char* texto;
        const char* titulo;
    };
    const Caso casos[] = {
        {"declaration_annulled", true,
         [](PastaGerada& p) {
             p.exec("DELETE FROM Guias255L");
             p.exec("DELETE FROM Guias255");
         },
         "A Guia <B000001> já não existe em ficheiro\r\nou não está disponível...", "Guia Não Existe"},
        {"calf_tag_taken", false, [](PastaGerada& p) { p.exec("INSERT INTO Animais (Auricular) VALUES ('PT900000002')"); },
         "", "Animal Existe"},
        {"occurrence_animal_gone", true,
         [](PastaGerada& p) { p.exec("UPDATE Animais SET Exploracao = 'ORI2' WHERE Auricular = 'AN07'"); },
         "Existe um animal 'AN07' mas está registado", "Fora de Efectivo"},
    };
    // Each case posts a different tag (AN10, AN11, AN12), so no case trips on a line left by an
    // earlier one.
    int salvo = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pasta.exec("DELETE FROM Guias255L");
        pasta.exec("DELETE FROM Guias255");
        pasta.exec("DELETE FROM Animais WHERE Auricular LIKE 'PT9%'");
        pasta.exec("DELETE FROM Livros WHERE Auricular LIKE 'PT9%'");
        // Undoes the holding change the last case makes to AN07.
        pasta.exec("UPDATE Animais SET Exploracao = 'ORI' WHERE Auricular = 'AN07'");
        guardar(c.vitelo, {{1, tag(salvo++), Mod_Data::Morte}});
        fEditaGuia255b& j = abrir();
        // In the case without a saved birth, a new calf PT900000002 is typed in full, and the
        // colleague then registers that same tag.
        if (!c.vitelo) {
            PainelNascimento& p = *j.Painel;
            p.Auricular->setText("PT900000002");
            p.SairAuricular();
            p.DtNascimento->setDate(QDate(2026, 6, 28));
            p.Raca->setCurrentIndex(p.Raca->findText("Mirandesa"));
            p.Cor->setCurrentIndex(p.Cor->findText("Castanha"));
            p.AuricularMae->setText("AN01");
            p.Parque->setCurrentIndex(0);
        }
        ocorrencia(j, 2, tag(7));
        // The colleague's change is made after the window loaded and the new row was typed, just
        // before the save.
        c.colega(pasta);
        const QStringList antes = tudo255b();
        ScriptedMessages m;
        m.expect(c.texto).withTitle(c.titulo);
        // The line refused under the lock cancels the save after it.
        if (std::string_view(c.titulo) != "Guia Não Existe")
            m.expect("A gravação da Guia foi Cancelada...").withTitle("Gravar Guia Mod 255");
        // Counts messages shown while no transaction is open. Matching the number shown means
        // every message came after the rollback.
        OutroPosto::SalvaAoMostrar livres;
        EXPECT_FALSE(j.GravarGuia());
        EXPECT_EQ(tudo255b(), antes);
        EXPECT_EQ(livres.vistas(), m.shown().size());
        // No transaction may be left open after a refused save.
        EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
        // The window keeps what was typed.
        EXPECT_EQ(j.gMortes->modelo()->auricular(2), tag(7));
    }
}

// The edit is built while the declaration still exists and is deleted only afterwards, so only the
// check inside GravarEdicao can refuse it. The one message is shown after the rollback, and
// nothing is written.
TEST_F(EditaGuia255b, TheDeclarationGoneUnderTheLockIsToldAfterTheRollback)
{
    guardarTudo();
    fEditaGuia255b& j = abrir();
    ocorrencia(j, 3, tag(7));
    {
        GravacaoGuia255b::Foco foco = GravacaoGuia255b::Foco::Nenhum;
        auto d = GravacaoGuia255b::MontarEdicao({"B000001", QDate(2026, 6, 30), 7, "ORI"}, true, {}, true,
                                                j.gMortes->linhasParaGravar(true), foco);
        ASSERT_TRUE(d.has_value());
        pasta.exec("DELETE FROM Guias255L");
        pasta.exec("DELETE FROM Guias255");
        const QStringList antes = tudo255b();
        mensagens.expect("A Guia <B000001> já não existe em ficheiro").withTitle("Guia Não Existe");
        OutroPosto::SalvaAoMostrar livres;
        EXPECT_FALSE(GravacaoGuia255b::GravarEdicao(*d));
        EXPECT_EQ(tudo255b(), antes);
        EXPECT_EQ(livres.vistas(), 1);
    }
}

// Saves pictures of both tabs with a later document of model 253 and the printed mark, the
// occurrence tab on row 1.
TEST_F(EditaGuia255b, Picture)
{
    guardarTudo();
    calfSaiu(253);
    pasta.exec("UPDATE Guias255 SET Impressa = 1");
    fEditaGuia255b& j = abrir();
    j.resize(900, 620);
    guardarImagem(j, "fEditaGuia255b");
    j.Tb->setCurrentIndex(1);
    j.gMortes->irPara(1, "Auricular");
    guardarImagem(j, "fEditaGuia255b_ocorrencias");
}

}  // namespace
