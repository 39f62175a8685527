/*
 * Tests the animal card fAnimal opened over a dynaset of every animal in tag order, as the opener
 * leaves it. The fixture builds the recordset, positions it on a tag and hands the card a pointer
 * to it, so the card's navigator moves that same recordset. Tests cover navigation limits, the
 * blank new card, per-record lazy reading of tab pages, the production-control variants, the
 * birth-date warning, frozen columns, parent and donor lookups, saving under level checks and
 * concurrent changes, searching by filter, and the buttons that open other windows.
 */
#include "masters/animals/fAnimal.h"

#include "app/start/RegistoJanelas.h"
#include "book/upkeep/fAnimalEntrada.h"
#include "core/DateText.h"
#include "controls/navigator/VolanteV3.h"
#include "core/Settings.h"
#include "masters/animals/GrelhaCongelada.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "masters/owners/fExploracao.h"
#include "masters/owners/fProprietario.h"
#include "masters/pens/fParque.h"
#include "masters/reference/fTbCores.h"
#include "platform/db/Recordset.h"
#include "tests/masters/animals/AnimalFixture.h"
#include "tests/support/Pisca.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QSettings>
#include <QTableView>
#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class fAnimal_ : public AnimalFixture {
protected:
    // The card holds a raw pointer into DN, so it is destroyed first; resetting DN before it would
    // leave the card pointing at a freed recordset.
    void TearDown() override
    {
        ficha.reset();
        DN.reset();
        AnimalFixture::TearDown();
    }

    // PT01 .. PTnn in tag order.
    static void rebanho(int n)
    {
        // Two-digit padding keeps text order equal to number order, so PT10 follows PT09.
        for (int i = 1; i <= n; ++i)
            animal(QString("PT%1").arg(i, 2, 10, QChar('0')));
    }

    // The card over every animal, shown on the tag, as the opener leaves it.
    fAnimal& abrir(const QString& auricular = "PT01")
    {
        // The previous card is destroyed before DN is replaced, for the same reason as in
        // TearDown.
        ficha.reset();
        DN.emplace(db::Recordset::openDynaset(base(), "SELECT * FROM Animais ORDER BY Auricular"));
        // findFirst is only tried on a recordset with rows; an empty one leaves a new card.
        if (DN->recordCount() > 0)
            DN->findFirst("Auricular = ?", {auricular});
        ficha = std::make_unique<fAnimal>();
        ficha->DN = &*DN;
        // An empty table opens the card in new mode, as the opener does.
        ficha->ModoNovo = DN->recordCount() == 0;
        ficha->show();
        return *ficha;
    }

    std::optional<db::Recordset> DN;
    std::unique_ptr<fAnimal> ficha;
};

TEST_F(fAnimal_, TheNavigatorStopsAtEitherEndWithABeep)
{
    // Seg10 and Ant10 jump ten rows; a jump that would pass an end stops on the end and beeps,
    // while landing exactly on it does not: PT02 + 10 = PT12 is silent, PT08 + 10 stops at PT12
    // with a beep.
    rebanho(12);
    struct Caso {
        QString inicio;
        VolanteV3::Botao botao;
        QString fim;
        int beeps;
    };
    const QList<Caso> casos = {
        {"PT12", VolanteV3::Seguinte, "PT12", 1},  {"PT08", VolanteV3::Seg10, "PT12", 1},
        {"PT01", VolanteV3::Anterior, "PT01", 1},  {"PT05", VolanteV3::Ant10, "PT01", 1},
        {"PT05", VolanteV3::Seguinte, "PT06", 0},  {"PT02", VolanteV3::Seg10, "PT12", 0},
        {"PT05", VolanteV3::Ultimo, "PT12", 0},    {"PT05", VolanteV3::Primeiro, "PT01", 0},
        {"PT12", VolanteV3::Anterior, "PT11", 0},
    };
    for (const Caso& c : casos) {
        ScriptedMessages messages;
        fAnimal& f = abrir(c.inicio);
        ASSERT_EQ(f.Auricular->text(), c.inicio);
        f.Volante->botao(c.botao)->click();
        EXPECT_EQ(f.Auricular->text(), c.fim) << c.inicio.toStdString() << " " << c.botao;
        // The card moves the fixture's recordset itself.
        EXPECT_EQ(DN->value("Auricular").toString(), c.fim);
        EXPECT_EQ(messages.beeps(), c.beeps) << c.inicio.toStdString() << " " << c.botao;
    }
}

TEST_F(fAnimal_, AnEmptyRecordsetGivesABlankNewCardThatCannotBeSaved)
{
    ScriptedMessages messages;
    fAnimal& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Ficha de Animal [NOVA]");
    EXPECT_FALSE(f.Volante->isEnabled());
    EXPECT_FALSE(f.bBuscas->isEnabled());
    EXPECT_FALSE(f.bSair->isEnabled());
    EXPECT_TRUE(f.Auricular->text().isEmpty());
    // A new card starts with owner 0, today's birth date and Macho as sex.
    EXPECT_EQ(f.PropNumero->text(), "0");
    EXPECT_EQ(f.DtNascimento->date(), QDate::currentDate());
    EXPECT_EQ(f.Sexo->currentText(), "Macho");
    f.MostrarRegisto(1, 1);  // nothing to show: a beep
    EXPECT_EQ(messages.beeps(), 1);
    // Saving without a current record is refused with this message and writes no row.
    messages.expect("O registo já não é válido...").withTitle("Registo Inválido");
    f.Nome->setText("Sem registo");
    f.bGravar->click();
    EXPECT_EQ(value("SELECT count(*) FROM Animais").toInt(), 0);
}

TEST_F(fAnimal_, EachTabIsReadOncePerRecordShownAtItsFirstSelection)
{
    rebanho(3);
    ScriptedMessages messages;
    fAnimal& f = abrir();
    // Each page read emits PaginaCarregada with the page's number, so the spy records what was
    // read and in which order.
    QSignalSpy lidas(&f, &fAnimal::PaginaCarregada);
    auto lidasAgora = [&] {
        QList<int> tabs;
        for (const QList<QVariant>& l : lidas)
            tabs << l.at(0).toInt();
        lidas.clear();
        return tabs;
    };
    EXPECT_TRUE(lidasAgora().isEmpty());  // tab 1 reads nothing

    f.SeleccionarSeparador(fAnimal::Movimentos);
    f.SeleccionarSeparador(fAnimal::Localizacao);
    f.SeleccionarSeparador(fAnimal::Movimentos);
    f.SeleccionarSeparador(fAnimal::Observacoes);
    // Movimentos is read once though chosen twice; Localizacao and Observacoes emit nothing.
    EXPECT_EQ(lidasAgora(), QList<int>({fAnimal::Movimentos}));
    EXPECT_TRUE(f.SeparadorCarregado(fAnimal::Movimentos));
    EXPECT_FALSE(f.SeparadorCarregado(fAnimal::Observacoes));

    // Another record with the book lines in view: read at once, the others
    // only when chosen, and only once.
    f.SeleccionarSeparador(fAnimal::Movimentos);
    f.MostrarRegisto(1, 1);
    EXPECT_EQ(lidasAgora(), QList<int>({fAnimal::Movimentos}));
    EXPECT_FALSE(f.SeparadorCarregado(fAnimal::Guias));
    for (int tab : {fAnimal::Guias, fAnimal::Ocorrencias, fAnimal::Estatisticas, fAnimal::Guias,
                    fAnimal::Ocorrencias, fAnimal::Estatisticas})
        f.SeleccionarSeparador(tab);
    // Each page is read at its first selection only; the second round adds nothing.
    EXPECT_EQ(lidasAgora(), QList<int>({fAnimal::Guias, fAnimal::Ocorrencias, fAnimal::Estatisticas}));

    // Showing the same record again (after a save, say) reads the page again.
    f.MostrarRegisto(0, 1);
    // Only the page in view, Estatisticas, is read again.
    EXPECT_EQ(lidasAgora(), QList<int>({fAnimal::Estatisticas}));
    EXPECT_EQ(messages.beeps(), 0);
}

TEST_F(fAnimal_, TheSecondTabFollowsProductionControl)
{
    animal("PT01");
    run("UPDATE Animais SET PesoEntrada = 250.5, PrecoCompra = 1200 WHERE Auricular = 'PT01'");
    for (const bool controlo : {true, false}) {
        GravarIni("Configuracao", "ControloProducao", controlo ? "1" : "0");
        ScriptedMessages messages;
        fAnimal& f = abrir();
        // The page constants count from 1 while the tab bar counts from 0, hence the - 1; the
        // second tab's title follows ControloProducao.
        EXPECT_EQ(f.Tb->tabText(fAnimal::Estatisticas - 1), controlo ? "Estatísticas" : "Pesagens");
        f.SeleccionarSeparador(fAnimal::Estatisticas);
        // Exactly one of the two frames shows, chosen by the setting.
        EXPECT_EQ(f.frEst[0]->isVisible(), controlo);
        EXPECT_EQ(f.frEst[1]->isVisible(), !controlo);
        // The values page holds this record's values only once read.
        EXPECT_EQ(f.ValoresCarregados(), controlo);
        // Without production control the values stay unread, so the boxes show zero in the
        // Portuguese formats: three decimals for the weight, two for the price.
        EXPECT_EQ(f.PesoEntrada->text(), controlo ? "250,500" : "0,000");
        EXPECT_EQ(f.PrecoCompra->text(), controlo ? "1200,00" : "0,00");
    }
}

TEST_F(fAnimal_, AnInvalidBirthDateBlinksUntilTheUserChangesIt)
{
    // PT01 has no birth date; PT02 keeps the date animal() gives, seen below as 1 January 2020.
    animal("PT01", 1, "M", QVariant());
    animal("PT02");
    ScriptedMessages messages;
    messages
        .expect("Este animal não tem uma data de nascimento válida...\r\n\r\n"
                "Por defeito o campo da Data de Nascimento irá ser\r\npreenchido com a data actual...")
        .exactly()
        .withTitle("Leitura da Ficha Animal")
        .withStyle(msg::OKOnly | msg::Information);
    fAnimal& f = abrir();
    EXPECT_EQ(f.DtNascimento->date(), QDate::currentDate());
    // The warning blinks pDtNascimento through Timer1 every 300 ms.
    ASSERT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 300);
    EXPECT_TRUE(Pisca(*f.pDtNascimento));

    // A date set on the box counts as the user's change and stops the blinking.
    f.DtNascimento->setDate(QDate(2021, 3, 4));
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.pDtNascimento->isVisible());

    // A record with a date shows no warning, and the card's own setting of
    // a date is no change of the user's.
    messages.expect("Este animal não tem uma data de nascimento válida...");
    abrir("PT01");
    EXPECT_TRUE(ficha->Timer1->isActive());
    ficha->MostrarRegisto(1, 1);
    // Moving to PT02, which has a date, stops the blinking that PT01 started.
    EXPECT_FALSE(ficha->Timer1->isActive());
    EXPECT_FALSE(ficha->pDtNascimento->isVisible());
    EXPECT_EQ(ficha->DtNascimento->date(), QDate(2020, 1, 1));
}

TEST_F(fAnimal_, TheFrozenColumnsTheUserChoseHoldForEveryRecord)
{
    rebanho(2);
    ScriptedMessages messages;
    fAnimal& f = abrir();
    f.SeleccionarSeparador(fAnimal::Movimentos);
    const GrelhaFicha& g = *f.grelhaMovimentos();
    auto fixas = [&] {
        QList<int> colunas;
        for (int c = 0; c < g.Cols(); ++c) {
            if (!f.gMov->vistaFixa()->isColumnHidden(c))
                colunas << c;
        }
        return colunas;
    };
    EXPECT_EQ(f.gMov->ColunasFixas(), 2);
    // With 2 frozen columns the frozen view shows columns 0 to 2: column 0, then Prop and Explora.
    EXPECT_EQ(fixas(), QList<int>({0, 1, 2}));
    EXPECT_EQ(g.ColKey(1), "Prop");
    EXPECT_EQ(g.ColKey(2), "Explora");

    f.gMov->FixarColunas(3);
    // The choice is stored on the card; after another record and a return to the page, the grid
    // still freezes 3.
    EXPECT_EQ(f.ColunasFixasMov, 3);
    f.SeleccionarSeparador(fAnimal::Localizacao);
    f.MostrarRegisto(1, 1);
    f.SeleccionarSeparador(fAnimal::Movimentos);
    EXPECT_EQ(f.gMov->ColunasFixas(), 3);
    EXPECT_EQ(g.FrozenCols(), 3);
    EXPECT_EQ(fixas(), QList<int>({0, 1, 2, 3}));
    // Both views show the same rows and selection.
    EXPECT_EQ(f.gMov->vistaFixa()->model(), f.gMov->model());
    EXPECT_EQ(f.gMov->vistaFixa()->selectionModel(), f.gMov->selectionModel());
}

TEST_F(fAnimal_, TheInvalidMarkFollowsTheSituation)
{
    struct Caso {
        int situacao;
        bool marca;
    };
    // Situation 1 is valid, 3 is not and 99 has no row in the situations table; both of the last
    // show the mark.
    for (const Caso& c : {Caso{1, false}, Caso{3, true}, Caso{99, true}}) {
        run("DELETE FROM Animais");
        animal("PT01", c.situacao);
        ScriptedMessages messages;
        fAnimal& f = abrir();
        EXPECT_EQ(f.lValido->isVisible(), c.marca) << c.situacao;
        // The label keeps its text whether shown or hidden.
        EXPECT_EQ(f.lValido->text(), "Animal Inválido");
    }
}

TEST_F(fAnimal_, ACowShowsHerCalvingsAndABullNone)
{
    animal("VACA", 1, "F");
    animal("TOURO", 1, "M");
    // Two calves of VACA sired by TOURO: 2021-01-10 to 2022-01-05 is 365 - 5 = 360 days.
    animal("VITELO1", 1, "M", QDate(2021, 1, 10));
    animal("VITELO2", 1, "F", QDate(2022, 1, 5));
    run("UPDATE Animais SET AuricularMae = 'VACA', AuricularPai = 'TOURO' WHERE Auricular LIKE 'VITELO%'");
    run("UPDATE Animais SET Nome = 'Mimosa' WHERE Auricular = 'VACA'");
    ScriptedMessages messages;
    fAnimal& vaca = abrir("VACA");
    EXPECT_EQ(vaca.txtNumFilhos->text(), "2");
    EXPECT_EQ(vaca.txtIntervaloUltimo->text(), "360");
    EXPECT_EQ(vaca.dtPriParto->text(), DateText::shortDate(QDate(2021, 1, 10)));
    fAnimal& touro = abrir("TOURO");
    // A bull's calving boxes stay empty and the dam's tree button is off.
    for (QLineEdit* caixa : {touro.txtNumFilhos, touro.dtPriParto, touro.txtIntervaloMedio})
        EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_FALSE(touro.bArvoreMae->isEnabled());
    // A calf: the dam's name from her record, both tree buttons on.
    fAnimal& vitelo = abrir("VITELO1");
    EXPECT_EQ(vitelo.NomeMae->text(), "Mimosa");
    EXPECT_TRUE(vitelo.bArvoreMae->isEnabled());
    EXPECT_TRUE(vitelo.bArvorePai->isEnabled());
}

// Leaves (or enters) a box as the user's focus would.
void foco(QWidget* caixa, QEvent::Type tipo)
{
    QFocusEvent evento(tipo, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &evento);
}

TEST_F(fAnimal_, TheLastGuideButtonOpensOnlyAGuideOfAKnownModel)
{
    struct Caso {
        QVariant tipo;
        QString numero;
        QString modelo;
        bool abre;
    };
    // Types 999, 0 and null show no model and beep; 253 shows its model but, with no number, still
    // beeps; 255 and 376 with a number open the guide.
    const QList<Caso> casos = {
        {999, "X1", "", false}, {0, "X1", "", false}, {QVariant(), "", "", false},
        {253, "", "253/DGV", false}, {255, "A000001", "255/DGV", true}, {376, "7", "376/DGV", true},
    };
    for (const Caso& c : casos) {
        run("DELETE FROM Animais");
        animal("PT01");
        run("UPDATE Animais SET UltimaGuiaTipo = ?, UltimaGuia = ?", {c.tipo, c.numero});
        ScriptedMessages messages;
        if (c.abre)
            messages.expect("Esta função ainda não está disponível.").withTitle("Editar a Guia");
        fAnimal& f = abrir();
        EXPECT_EQ(f.ModUltimaGuia->text(), c.modelo) << c.tipo.toInt();
        f.bGuia->click();
        EXPECT_EQ(messages.beeps(), c.abre ? 0 : 1) << c.tipo.toInt();
    }
}

TEST_F(fAnimal_, OccurrencesAreEditedAndDeletedFromTheirRowOnly)
{
    animal("PT01");
    ScriptedMessages messages;
    fAnimal& f = abrir();
    f.SeleccionarSeparador(fAnimal::Ocorrencias);
    // With no occurrence row selected, both buttons only beep.
    f.bEditarOcorrencia->click();
    f.bEliminarOcorre->click();
    EXPECT_EQ(messages.beeps(), 2);

    run("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia) VALUES ('PT01', '2024-05-06', 1)");
    // Showing the same record again rereads the page, so the inserted row appears.
    f.MostrarRegisto(0, 1);
    ASSERT_EQ(f.gOcorrencias->model()->rowCount(), 1);
    f.gOcorrencias->selectRow(0);
    messages.expect("Esta função ainda não está disponível.").withTitle("Ocorrência");
    f.bEditarOcorrencia->click();
    // No keeps the row; the confirmation defaults to its second button.
    messages.expect("Confirma a eliminação da ocorrência seleccionada?", msg::Answer::No)
        .withTitle("Eliminar Ocorrência")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f.bEliminarOcorre->click();
    EXPECT_EQ(value("SELECT count(*) FROM AnimaisOcorrencias").toInt(), 1);
    messages.expect("Confirma a eliminação da ocorrência seleccionada?", msg::Answer::Yes);
    f.bEliminarOcorre->click();
    EXPECT_EQ(value("SELECT count(*) FROM AnimaisOcorrencias").toInt(), 0);
    EXPECT_EQ(f.gOcorrencias->model()->rowCount(), 0);
    // The two beeps are the ones from the empty grid; acting on a row adds none.
    EXPECT_EQ(messages.beeps(), 2);
}

TEST_F(fAnimal_, LeavingAParentsTagFillsItsEmptyNameAndTheDonorsMaleIsTold)
{
    animal("PT01");
    animal("VACA", 1, "F");
    animal("BOI", 1, "M");
    // Every animal gets the name "Nome de " followed by its tag.
    run("UPDATE Animais SET Nome = 'Nome de ' || Auricular");
    // SIA-M is a male in the ascendants table, used as the donor below.
    run("INSERT INTO TbAscendentes (SIA, Sexo, Nome) VALUES ('SIA-M', 'M', 'Touro')");
    ScriptedMessages messages;
    fAnimal& f = abrir();
    f.AuricularMae->setText("BOI");  // a male: no name, no message
    foco(f.AuricularMae, QEvent::FocusOut);
    EXPECT_TRUE(f.NomeMae->text().isEmpty());
    f.AuricularMae->setText("VACA");
    foco(f.AuricularMae, QEvent::FocusOut);
    EXPECT_EQ(f.NomeMae->text(), "Nome de VACA");
    f.AuricularMae->setText("BOI");  // a name already there stays
    foco(f.AuricularMae, QEvent::FocusOut);
    EXPECT_EQ(f.NomeMae->text(), "Nome de VACA");
    f.chkInseminacao->setChecked(true);  // a bull of the herd is no ascendant
    f.AuricularPai->setText("BOI");
    foco(f.AuricularPai, QEvent::FocusOut);
    EXPECT_TRUE(f.NomePai->text().isEmpty());

    // Ticking transfer makes the donor box writable.
    f.chkTransferencia->setChecked(true);
    EXPECT_FALSE(f.DadoraSIA->isReadOnly());
    f.DadoraSIA->setText("SIA-M");
    messages.expect("Existe um animal com o SIA da Dadora mas é Macho!...")
        .exactly()
        .withTitle("Nome da Dadora")
        .withStyle(msg::OKOnly | msg::Information);
    foco(f.DadoraSIA, QEvent::FocusOut);
    // The male SIA is told and no donor name is filled.
    EXPECT_TRUE(f.DadoraNome->text().isEmpty());
    f.chkTransferencia->setChecked(false);  // locked, the text kept
    EXPECT_TRUE(f.DadoraSIA->isReadOnly());
    EXPECT_TRUE(f.DadoraNome->isReadOnly());
    EXPECT_EQ(f.DadoraSIA->text(), "SIA-M");
}

TEST_F(fAnimal_, APriceLosesItsDecimalsWhileEditedAndGetsThemBack)
{
    animal("PT01");
    ScriptedMessages messages;
    fAnimal& f = abrir();
    f.PrecoCompra->setText("1200,00");
    foco(f.PrecoCompra, QEvent::FocusIn);
    // On focus-in the price shows without its decimals; focus-out formats it back with two.
    EXPECT_EQ(f.PrecoCompra->text(), "1200");
    foco(f.PrecoCompra, QEvent::FocusOut);
    EXPECT_EQ(f.PrecoCompra->text(), "1200,00");
    f.PesoEntrada->setText("x1");
    foco(f.PesoEntrada, QEvent::FocusIn);
    foco(f.PesoEntrada, QEvent::FocusOut);
    // Text that is no number is left as typed.
    EXPECT_EQ(f.PesoEntrada->text(), "x1");
}

TEST_F(fAnimal_, TheSaveWritesTheBoxesAndShowsTheStoredRecordWhenTheLevelAllows)
{
    animal("PT01");
    animal("PT02", 1, "M", QDate(1998, 9, 30));  // born before dams were required
    ScriptedMessages messages;
    fAnimal& f = abrir("PT02");
    EXPECT_TRUE(f.bGravar->isEnabled());
    f.Nome->setText("  Malhado ");
    f.NumCasa->setText("12");
    f.bGravar->click();
    // The leading and trailing blanks of Nome are gone from the stored row.
    EXPECT_EQ(value("SELECT Nome || '|' || NumCasa FROM Animais WHERE Auricular = 'PT02'").toString(), "Malhado|12");
    EXPECT_EQ(f.Nome->text(), "Malhado");  // shown as stored
    EXPECT_EQ(f.Auricular->text(), "PT02");

    // Sets the maintenance flag of Animais_ProcessaRacao to 1, adding the row when none exists,
    // then gives the administrator's profile level 0 for that command.
    run("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = 'Animais_ProcessaRacao'");
    if (value("SELECT count(*) FROM globais.Manutencoes WHERE Comando = 'Animais_ProcessaRacao'").toInt() == 0)
        run("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES ('Animais_ProcessaRacao', 1)");
    run("DELETE FROM users.Perfis1 WHERE Comando = 'Animais_ProcessaRacao'");
    run("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) SELECT Perfil, 'Animais_ProcessaRacao', 1, 0 "
        "FROM users.Utilizadores WHERE Nome = 'Administrador'");
    // With that flag and level the card opens with the save off, while searching stays on.
    EXPECT_FALSE(abrir().bGravar->isEnabled());
    EXPECT_TRUE(ficha->bBuscas->isEnabled());
}

TEST_F(fAnimal_, AColleaguesChangeIsNotOverwrittenUnaskedAndNoShowsItAsStored)
{
    animal("PT02", 1, "M", QDate(1998, 9, 30));
    ScriptedMessages messages;
    fAnimal& f = abrir("PT02");
    f.Nome->setText("Malhado");
    openOther();
    // Another connection changes Nome and Chip after the card has read the record.
    other.execute("UPDATE Animais SET Nome = 'Estrela', Chip = 'C1'");
    const QString pergunta =
        "Este animal foi alterado noutro posto de trabalho.\r\n\r\nPretende substituir essas alterações?";
    // No keeps the colleague's values in the table and reloads them into the card.
    messages.expect(pergunta, msg::Answer::No).exactly().withTitle("Registo Alterado");
    f.bGravar->click();
    EXPECT_EQ(value("SELECT Nome || '|' || Chip FROM Animais").toString(), "Estrela|C1");
    EXPECT_EQ(f.Nome->text(), "Estrela");
    EXPECT_EQ(f.Chip->text(), "C1");

    // Yes writes what the user changed and keeps the colleague's other field.
    f.Nome->setText("Malhado");
    // A new change elsewhere raises the question again before this save.
    other.execute("UPDATE Animais SET NumCasa = '9'");
    messages.expect(pergunta, msg::Answer::Yes).exactly();
    f.bGravar->click();
    EXPECT_EQ(value("SELECT Nome || '|' || Chip || '|' || NumCasa FROM Animais").toString(), "Malhado|C1|9");
    EXPECT_EQ(f.NumCasa->text(), "9");
}

TEST_F(fAnimal_, ALevelThatCannotBeReadLeavesTheSaveOff)
{
    animal("PT01");
    run("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = 'Animais_ProcessaRacao'");
    if (value("SELECT count(*) FROM globais.Manutencoes WHERE Comando = 'Animais_ProcessaRacao'").toInt() == 0)
        run("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES ('Animais_ProcessaRacao', 1)");
    // Without the profiles table the level cannot be read; the card reports the error and keeps
    // the save off.
    run("DROP TABLE users.Perfis1");
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro").withTitle("E R R O");
    EXPECT_FALSE(abrir().bGravar->isEnabled());
}

TEST_F(fAnimal_, TheSearchFindsTheFirstAnimalOfABreedInTheCardsOrder)
{
    // Clearing these stored settings gives the filter dialog the same start on every run.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KVCrivador")).clear();
    rebanho(5);
    run("DELETE FROM TbRacas");
    run("INSERT INTO TbRacas (Codigo, Designacao) VALUES (7, 'Mirandesa'), (3, 'Alentejana')");
    // Mirandesa: PT02 and PT04; Alentejana: PT05, where the card opens.
    run("UPDATE Animais SET Raca = 7 WHERE Auricular IN ('PT02', 'PT04')");
    run("UPDATE Animais SET Raca = 3 WHERE Auricular = 'PT05'");
    ScriptedMessages messages;
    fAnimal& f = abrir("PT05");
    // Confirms a condition "Raça = designation", or leaves the dialog with
    // the button named.
    auto buscar = [&](const QString& raca, const char* botao) {
        // The filter dialog (the library exports only its control).
        QuandoModal<QDialog> filtro([&](QDialog& d) {
            ASSERT_EQ(d.objectName(), "fFiltro");
            auto* campo = d.findChild<QComboBox*>("Campo_0");
            campo->setCurrentIndex(campo->findText("Raça"));
            auto* lista = d.findChild<QComboBox*>("vLista_0");
            lista->setCurrentIndex(lista->findText(raca));
            d.findChild<QPushButton*>(botao)->click();
        });
        f.bBuscas->click();
        EXPECT_TRUE(filtro.visto());
    };
    buscar("Mirandesa", "bConfirmar");
    // The search lands on the first matching animal in the card's order, PT02, not on one after
    // the current PT05.
    EXPECT_EQ(f.Auricular->text(), "PT02");
    buscar("Alentejana", "bCancelar");
    EXPECT_EQ(f.Auricular->text(), "PT02");
    // Breed 3 keeps its table row but loses its last animal, so the search below finds none.
    run("UPDATE Animais SET Raca = 7 WHERE Auricular = 'PT05'");
    run("DELETE FROM Animais WHERE Raca = 3");
    messages.expect("Não foi encontrada nenhum correspondência");
    buscar("Alentejana", "bConfirmar");
    // No match leaves both the card and its recordset on PT02.
    EXPECT_EQ(f.Auricular->text(), "PT02");
    EXPECT_EQ(DN->value("Auricular").toString(), "PT02");
}

TEST_F(fAnimal_, ADoubleClickOnAGuideRowOpensThatGuideAndOnNothingNothing)
{
    animal("PT01");
    ScriptedMessages messages;
    fAnimal& f = abrir();
    f.SeleccionarSeparador(fAnimal::Guias);
    // An invalid index, as from an empty grid, opens nothing and neither tells nor beeps.
    f.gGuias->doubleClicked(QModelIndex());  // an empty grid: no row is current
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(messages.beeps(), 0);

    run("INSERT INTO Guias376 (Numero, Auricular, DtMorte, Proprietario, Exploracao) "
        "VALUES ('R17', 'PT01', '2024-01-02', 1, 'E1')");
    // Showing the record again reads the new guide into the grid.
    f.MostrarRegisto(0, 1);
    ASSERT_EQ(f.gGuias->model()->rowCount(), 1);
    f.gGuias->selectRow(0);
    messages.expect("Esta função ainda não está disponível.").withTitle("Editar a Guia");
    f.gGuias->doubleClicked(f.gGuias->currentIndex());
}

TEST_F(fAnimal_, TheColourTableReturnsToTheColourChosen)
{
    run("INSERT INTO TbCores (Codigo, Designacao) VALUES (21, 'Malhado'), (22, 'Ruivo')");
    animal("PT01");
    run("UPDATE Animais SET Cor = 22");
    ScriptedMessages messages;
    fAnimal& f = abrir();
    ASSERT_EQ(f.Cor->currentText(), "Ruivo");
    // Meanwhile a colour is added that sorts before it.
    QuandoModal<fTbCores> tabela([&](fTbCores& t) {
        // Adding Baio while the colour table is open makes the list reload with it ahead of Ruivo.
        run("INSERT INTO TbCores (Codigo, Designacao) VALUES (23, 'Baio')");
        t.reject();
    });
    f.bTbCores->click();
    EXPECT_TRUE(tabela.visto());
    // The selection is kept by colour, not by row, so Ruivo stays chosen among three entries.
    EXPECT_EQ(f.Cor->currentText(), "Ruivo");
    EXPECT_EQ(f.Cor->count(), 3);
}

TEST_F(fAnimal_, ARecordDeletedElsewhereIsToldAndReadsNoPage)
{
    rebanho(3);
    ScriptedMessages messages;
    fAnimal& f = abrir();
    f.SeleccionarSeparador(fAnimal::Movimentos);
    QSignalSpy lidas(&f, &fAnimal::PaginaCarregada);
    openOther();
    // The record the card would move to is deleted by another connection.
    other.execute("DELETE FROM Animais WHERE Auricular = 'PT02'");
    messages.expect("O registo foi eliminado.").withTitle("E R R O");
    f.MostrarRegisto(1, 1);
    // The deleted record is reported, and no page is read or marked loaded for it.
    EXPECT_EQ(lidas.count(), 0);
    EXPECT_FALSE(f.SeparadorCarregado(fAnimal::Movimentos));
    f.MostrarRegisto(1, 1);
    // The next move goes on to PT03 and reads Movimentos once.
    EXPECT_EQ(f.Auricular->text(), "PT03");
    EXPECT_EQ(lidas.count(), 1);
}

TEST_F(fAnimal_, TheButtonsOpenTheirWindowsOrSayTheyAreNotYetAvailable)
{
    animal("PT01");
    run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'E1', 4, 'Sobreiro')");
    // Owners and holdings are inserted with the animal's own last, so the windows must open on the
    // animal's values, not on the first row.
    run("INSERT INTO Proprietarios (Numero, Nome) VALUES (2, 'Bruno'), (1, 'Ana')");
    run("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'E0', 'Outra'), (1, 'E1', 'Herdade')");
    run("UPDATE Animais SET Parque = 4");
    ScriptedMessages messages;
    fAnimal& f = abrir();
    struct Caso {
        int separador;  // the page the button stands on
        QAbstractButton* botao;
        QString titulo;
    };
    const QList<Caso> casos = {
        {fAnimal::Localizacao, f.bArvore, "Árvore Genealógica"},
        {fAnimal::Localizacao, f.bDescendencia, "Descendência"},
        {fAnimal::Localizacao, f.bDadosEntrada, "Dados de Entrada"},
        {fAnimal::Localizacao, f.bRetencoes, "Retenções do Animal"},
        {fAnimal::Estatisticas, f.bProcessamentos, "Processamentos"},
        {fAnimal::Ocorrencias, f.bAdicionarOcorre, "NOVA Ocorrência"},
    };
    // Each button, from its own page, shows the not-yet-available message once; pending() at 0
    // confirms it was shown.
    for (const Caso& c : casos) {
        f.SeleccionarSeparador(c.separador);
        messages.expect("Esta função ainda não está disponível.").exactly().withTitle(c.titulo);
        c.botao->click();
        EXPECT_EQ(messages.pending(), 0) << c.titulo.toStdString();
    }
    f.SeleccionarSeparador(fAnimal::Localizacao);
    // With the program's windows registered, the buttons open real windows; before this,
    // bDadosEntrada only showed the message.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();  // as the program at start
    // The pens' card opens for real, on the animal's pen.
    QuandoModal<fParque> parque([](fParque& p) {
        EXPECT_EQ(p.Numero->text(), "4");
        EXPECT_EQ(p.ExpMarca->text(), "E1");
        p.reject();
    });
    f.bParques->click();
    EXPECT_TRUE(parque.visto());
    // So do the owner's and the holding's.
    QuandoModal<fProprietario> dono([](fProprietario& p) {
        EXPECT_EQ(p.Numero->text(), "1");
        p.reject();
    });
    f.bProprietarios->click();
    EXPECT_TRUE(dono.visto());
    QuandoModal<fExploracao> exploracao([](fExploracao& e) {
        EXPECT_EQ(e.MarcaExp->text(), "E1");
        e.reject();
    });
    f.bExploracoes->click();
    EXPECT_TRUE(exploracao.visto());
    // And the initial entry's data, on the animal's tag.
    QuandoModal<fAnimalEntrada> entrada([](fAnimalEntrada& e) {
        EXPECT_EQ(e.MyAuricular, "PT01");
        e.reject();
    });
    f.bDadosEntrada->click();
    EXPECT_TRUE(entrada.visto());
    EXPECT_EQ(messages.beeps(), 0);
}

}  // namespace
