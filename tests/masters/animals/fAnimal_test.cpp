#include "masters/animals/fAnimal.h"

#include "controls/navigator/VolanteV3.h"
#include "core/Settings.h"
#include "masters/animals/GrelhaCongelada.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "platform/db/Recordset.h"
#include "tests/masters/animals/AnimalFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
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
    void TearDown() override
    {
        ficha.reset();
        DN.reset();
        AnimalFixture::TearDown();
    }

    // PT01 .. PTnn in tag order.
    static void rebanho(int n)
    {
        for (int i = 1; i <= n; ++i)
            animal(QString("PT%1").arg(i, 2, 10, QChar('0')));
    }

    // The card over every animal, shown on the tag, as the opener leaves it.
    fAnimal& abrir(const QString& auricular = "PT01")
    {
        ficha.reset();
        DN.emplace(db::Recordset::openDynaset(base(), "SELECT * FROM Animais ORDER BY Auricular"));
        if (DN->recordCount() > 0)
            DN->findFirst("Auricular = ?", {auricular});
        ficha = std::make_unique<fAnimal>();
        ficha->DN = &*DN;
        ficha->ModoNovo = DN->recordCount() == 0;
        ficha->show();
        return *ficha;
    }

    static void esperar(int ms)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::optional<db::Recordset> DN;
    std::unique_ptr<fAnimal> ficha;
};

TEST_F(fAnimal_, TheNavigatorStopsAtEitherEndWithABeep)
{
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
    EXPECT_EQ(f.PropNumero->text(), "0");
    EXPECT_EQ(f.DtNascimento->date(), QDate::currentDate());
    EXPECT_EQ(f.Sexo->currentText(), "Macho");
    f.MostrarRegisto(1, 1);  // nothing to show: a beep
    EXPECT_EQ(messages.beeps(), 1);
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
    EXPECT_EQ(lidasAgora(), QList<int>({fAnimal::Guias, fAnimal::Ocorrencias, fAnimal::Estatisticas}));

    // Showing the same record again (after a save, say) reads the page again.
    f.MostrarRegisto(0, 1);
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
        EXPECT_EQ(f.Tb->tabText(fAnimal::Estatisticas - 1), controlo ? "Estatísticas" : "Pesagens");
        f.SeleccionarSeparador(fAnimal::Estatisticas);
        EXPECT_EQ(f.frEst[0]->isVisible(), controlo);
        EXPECT_EQ(f.frEst[1]->isVisible(), !controlo);
        // The values page holds this record's values only once read.
        EXPECT_EQ(f.ValoresCarregados(), controlo);
        EXPECT_EQ(f.PesoEntrada->text(), controlo ? "250,500" : "0,000");
        EXPECT_EQ(f.PrecoCompra->text(), controlo ? "1200,00" : "0,00");
    }
}

TEST_F(fAnimal_, AnInvalidBirthDateBlinksUntilTheUserChangesIt)
{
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
    ASSERT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 300);
    QList<bool> visivel;
    for (int i = 0; i < 4; ++i) {
        esperar(320);
        visivel << f.pDtNascimento->isVisible();
    }
    EXPECT_TRUE(visivel.contains(true));
    EXPECT_TRUE(visivel.contains(false));

    f.DtNascimento->setDate(QDate(2021, 3, 4));
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.pDtNascimento->isVisible());

    // A record with a date shows no warning, and the card's own setting of
    // a date is no change of the user's.
    messages.expect("Este animal não tem uma data de nascimento válida...");
    abrir("PT01");
    EXPECT_TRUE(ficha->Timer1->isActive());
    ficha->MostrarRegisto(1, 1);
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
    EXPECT_EQ(fixas(), QList<int>({0, 1, 2}));
    EXPECT_EQ(g.ColKey(1), "Prop");
    EXPECT_EQ(g.ColKey(2), "Explora");

    f.gMov->FixarColunas(3);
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
    for (const Caso& c : {Caso{1, false}, Caso{3, true}, Caso{99, true}}) {
        run("DELETE FROM Animais");
        animal("PT01", c.situacao);
        ScriptedMessages messages;
        fAnimal& f = abrir();
        EXPECT_EQ(f.lValido->isVisible(), c.marca) << c.situacao;
        EXPECT_EQ(f.lValido->text(), "Animal Inválido");
    }
}

TEST_F(fAnimal_, ACowShowsHerCalvingsAndABullNone)
{
    animal("VACA", 1, "F");
    animal("TOURO", 1, "M");
    animal("VITELO1", 1, "M", QDate(2021, 1, 10));
    animal("VITELO2", 1, "F", QDate(2022, 1, 5));
    run("UPDATE Animais SET AuricularMae = 'VACA', AuricularPai = 'TOURO' WHERE Auricular LIKE 'VITELO%'");
    run("UPDATE Animais SET Nome = 'Mimosa' WHERE Auricular = 'VACA'");
    ScriptedMessages messages;
    fAnimal& vaca = abrir("VACA");
    EXPECT_EQ(vaca.txtNumFilhos->text(), "2");
    EXPECT_EQ(vaca.txtIntervaloUltimo->text(), "360");
    EXPECT_EQ(vaca.dtPriParto->text(), QLocale().toString(QDate(2021, 1, 10), QLocale::ShortFormat));
    fAnimal& touro = abrir("TOURO");
    for (QLineEdit* caixa : {touro.txtNumFilhos, touro.dtPriParto, touro.txtIntervaloMedio})
        EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_FALSE(touro.bArvoreMae->isEnabled());
    // A calf: the dam's name from her record, both tree buttons on.
    fAnimal& vitelo = abrir("VITELO1");
    EXPECT_EQ(vitelo.NomeMae->text(), "Mimosa");
    EXPECT_TRUE(vitelo.bArvoreMae->isEnabled());
    EXPECT_TRUE(vitelo.bArvorePai->isEnabled());
}

}  // namespace
