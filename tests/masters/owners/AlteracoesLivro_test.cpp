/*
 * Tests the log of book changes for a holding. AlteracoesLivro::Alteracoes compares stored and new
 * book parameters. Exploracoes::GravarRegisto uses it to write one ExploracoesAlt row per changed
 * field, with IDs numbered per owner and holding. The table test runs every case on fresh copies
 * of fully filled values. The Registo fixture saves through the stored holding and reads the log
 * back by ID. The last pair runs this binary as two child workstations, started together, that
 * keep saving one holding; the parent then checks that IDs are unique and consecutive and that
 * each row starts where the one before ended.
 */
#include "masters/owners/AlteracoesLivro.h"

#include "masters/owners/Exploracoes.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "tests/masters/owners/OwnersFixture.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestDataFolder.h"


#include <gtest/gtest.h>

namespace {

using AlteracoesLivro::Alteracao;
using AlteracoesLivro::Guardados;
using AlteracoesLivro::Novos;

// Joins each change as field|old|new so that a whole list is compared in one assertion.
QStringList linhas(const QList<Alteracao>& lista)
{
    QStringList l;
    for (const Alteracao& a : lista)
        l << a.campo + '|' + a.valorAnt + '|' + a.valorPos;
    return l;
}

// Stored: every parameter filled in; the case changes one of them.
Guardados guardados()
{
    // guardados and iguais return the same values, so a case that changes nothing yields an empty
    // list.
    return {"123", "45", QDate(2025, 3, 1), "9/2020", 3, "DGAV Norte", "Livro novo"};
}

Novos iguais()
{
    return {"123", "45", QDate(2025, 3, 1), "9/2020", 3, "DGAV Norte", "Livro novo"};
}

TEST(AlteracoesLivro, TheSevenConditions)
{
    struct Caso {
        const char* nome;
        std::function<void(Guardados&, Novos&)> mudar;
        QStringList esperado;
    };
    // Together the cases show the rules. Nothing is logged when the stored value was null, blank
    // or 0, or is a number such as L12 or 0; 7A to 7B is logged. A change of letter case alone is
    // not logged, and neither is a cleared date. A number cleared to empty, or a region set to 0,
    // is logged.
    const QList<Caso> casos = {
        {"nothing changed", [](Guardados&, Novos&) {}, {}},
        {"book number", [](Guardados&, Novos& n) { n.numero = "124"; }, {"Número do Livro|123|124"}},
        {"first book number", [](Guardados& g, Novos& n) { g.numero = QVariant(); n.numero = "1"; }, {}},
        {"empty book number", [](Guardados& g, Novos& n) { g.numero = ""; n.numero = "1"; }, {}},
        {"letters first", [](Guardados& g, Novos& n) { g.numero = "L12"; n.numero = "L13"; }, {}},
        {"a lone zero", [](Guardados& g, Novos& n) { g.numero = "0"; n.numero = "1"; }, {}},
        {"leading number", [](Guardados& g, Novos& n) { g.anexo = "7A"; n.anexo = "7B"; },
         {"Número do Livro Anexo|7A|7B"}},
        {"case only", [](Guardados& g, Novos& n) { g.autorizacao = "9/abc"; n.autorizacao = "9/ABC"; }, {}},
        {"cleared number", [](Guardados&, Novos& n) { n.autorizacao = ""; },
         {"Número de Autorização de Informatização|9/2020|"}},
        {"date changed", [](Guardados&, Novos& n) { n.dtAbertura = QDate(2025, 4, 2); },
         {"Data de Abertura do Livro|01/03/2025|02/04/2025"}},
        {"first date", [](Guardados& g, Novos& n) { g.dtAbertura = QDate(); n.dtAbertura = QDate(2025, 4, 2); }, {}},
        {"date unticked", [](Guardados&, Novos& n) { n.dtAbertura = QDate(); }, {}},
        {"region changed", [](Guardados&, Novos& n) { n.dra = 5; }, {"Direcção Regional de Agricultura|3|5"}},
        {"region removed", [](Guardados&, Novos& n) { n.dra = 0; }, {"Direcção Regional de Agricultura|3|0"}},
        {"first region", [](Guardados& g, Novos& n) { g.dra = QVariant(); n.dra = 4; }, {}},
        {"region was 0", [](Guardados& g, Novos& n) { g.dra = 0; n.dra = 4; }, {}},
        {"issuer", [](Guardados&, Novos& n) { n.emissor = "DRAP Centro"; },
         {"Emissor da Autorização de Informatização|DGAV Norte|DRAP Centro"}},
        {"issuer case only", [](Guardados&, Novos& n) { n.emissor = "dgav norte"; }, {}},
        {"first issuer", [](Guardados& g, Novos& n) { g.emissor = "  "; n.emissor = "DGAV"; }, {}},
        {"notes cleared", [](Guardados&, Novos& n) { n.obs = ""; }, {"Observações do Livro|Livro novo|"}},
        {"three at once",
         [](Guardados&, Novos& n) {
             n.obs = "Outro";
             n.numero = "200";
             n.dra = 1;
         },
         {"Número do Livro|123|200", "Direcção Regional de Agricultura|3|1", "Observações do Livro|Livro novo|Outro"}},
    };
    // The Portuguese locale makes the logged dates read day/month/year, as in 01/03/2025.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    for (const Caso& c : casos) {
        Guardados g = guardados();
        Novos n = iguais();
        c.mudar(g, n);
        // The expected lists follow field order. "three at once" sets notes first but still
        // expects book number, then region, then notes.
        EXPECT_EQ(linhas(AlteracoesLivro::Alteracoes(g, n)), c.esperado) << c.nome;
    }
    QLocale::setDefault(QLocale::c());
}

class Registo : public OwnersFixture {
protected:
    // The holding as stored, then saved with its book number changed.
    static GravacaoFicha::Resultado gravar(int dono, const QString& marca, const QString& numero,
                                           const QString& designacao = "Quinta", const QDateTime& momento = {})
    {
        // The holding is looked up by its mark. The stored region is copied into the card, so with
        // an unchanged designation the book number is the only logged change.
        db::Recordset DN = Exploracoes::AbrirExploracoes(base(), dono);
        EXPECT_TRUE(DN.findFirst("Exploracao = ?", {marca}));
        Exploracoes::Ficha f;
        f.proprietario = dono;
        f.marca = marca;
        f.livroNumero = numero;
        f.livroDRA = DN.value("LivroDRA").toInt();
        f.designacao = designacao;
        // Without a given moment a fixed one is used, so the log dates in the expectations compare
        // exactly.
        return Exploracoes::GravarRegisto(DN, base(), f, GravacaoFicha::Alterar(DN), "Administrador",
                                          momento.isValid() ? momento : QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    }

    static QStringList registos(int dono, const QString& marca)
    {
        QStringList l;
        db::Recordset rs = db::Recordset::openSnapshot(
            base(), "SELECT * FROM ExploracoesAlt WHERE Proprietario = ? AND Exploracao = ? ORDER BY ID", {dono, marca});
        // Each row reads as "ID field old>new date", with the date in ISO form.
        for (; !rs.eof(); rs.moveNext())
            l << QString("%1 %2 %3>%4 %5")
                     .arg(rs.value("ID").toInt())
                     .arg(rs.value("Campo").toString(), rs.value("ValorAnt").toString(), rs.value("ValorPos").toString(),
                          rs.dateValue("DtAlteracao").toString(Qt::ISODate));
        return l;
    }
};

TEST_F(Registo, IDsCountPerHoldingAndContinueAfterTheHoldingIsMadeAgain)
{
    proprietario(1);
    // The mark holds a quote. The raw SQL below doubles it, and the save and the log still have to
    // match it.
    exploracao(1, "PT'01");
    exploracao(1, "PT02");
    run("UPDATE Exploracoes SET LivroNumero = '10', LivroDRA = 2, LivroObs = 'x'");
    // PT02 already has ID 9. Its numbering must not carry over to PT'01, which starts from 1.
    run("INSERT INTO ExploracoesAlt (Proprietario, Exploracao, ID, Campo) VALUES (1, 'PT02', 9, 'Outra')");
    db::Recordset DN = Exploracoes::AbrirExploracoes(base(), 1);
    Exploracoes::Ficha f;
    f.proprietario = 1;
    f.marca = "PT'01";
    f.livroNumero = "11";
    f.livroDRA = 4;
    f.livroObs = "y";
    const QDateTime momento(QDate(2026, 5, 4), QTime(10, 0, 7));
    ASSERT_EQ(Exploracoes::GravarRegisto(DN, base(), f, GravacaoFicha::Alterar(DN), "Administrador", momento),
              GravacaoFicha::Resultado::Gravado);
    // Three fields changed, so there are three rows: IDs 1 to 3 in field order, all stamped with
    // the save moment.
    EXPECT_EQ(registos(1, "PT'01"), QStringList({"1 Número do Livro 10>11 2026-05-04T10:00:07",
                                                 "2 Direcção Regional de Agricultura 2>4 2026-05-04T10:00:07",
                                                 "3 Observações do Livro x>y 2026-05-04T10:00:07"}));
    EXPECT_EQ(value("SELECT Utilizador FROM ExploracoesAlt WHERE ID = 3"), "Administrador");

    // Deleted and made again: its old rows are found, the numbering goes on.
    run("DELETE FROM Exploracoes WHERE Exploracao = 'PT''01'");
    exploracao(1, "PT'01");
    run("UPDATE Exploracoes SET LivroNumero = '20' WHERE Exploracao = 'PT''01'");
    ASSERT_EQ(gravar(1, "PT'01", "21"), GravacaoFicha::Resultado::Gravado);
    EXPECT_EQ(registos(1, "PT'01").last(), "4 Número do Livro 20>21 2026-05-04T10:00:00");
    // UltimoIDAlteracao gives the highest ID for the owner and mark, or 0 when there is none, as
    // for owner 2.
    EXPECT_EQ(AlteracoesLivro::UltimoIDAlteracao(base(), 1, "PT02"), 9);
    EXPECT_EQ(AlteracoesLivro::UltimoIDAlteracao(base(), 2, "PT'01"), 0);
}

TEST_F(Registo, AFailedSaveLeavesNoLogRowAndANewHoldingLogsNothing)
{
    proprietario(1);
    exploracao(1, "PT01");
    run("UPDATE Exploracoes SET LivroNumero = '10', Designacao = 'Quinta'");
    // The name is longer than its field holds: the update fails after the log.
    EXPECT_THROW(gravar(1, "PT01", "11", QString(60, u'x')), db::Error);
    // The log row and the failed update must be undone together, leaving the stored book number
    // and name as they were.
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 0);
    EXPECT_EQ(value("SELECT LivroNumero || Designacao FROM Exploracoes"), "10Quinta");

    // A holding gone meanwhile: nothing written, nothing logged; saved again
    // as new, it logs nothing either.
    db::Recordset DN = Exploracoes::AbrirExploracoes(base(), 1);
    // The mode is taken while the holding still exists. Deleting it afterwards makes that save
    // report NaoExiste.
    const GravacaoFicha::Modo mostrada = GravacaoFicha::Alterar(DN);
    run("DELETE FROM Exploracoes");
    Exploracoes::Ficha f;
    f.proprietario = 1;
    // The mark is given padded and in lowercase. The check below finds PT01 stored, so it is
    // trimmed and uppercased.
    f.marca = " pt01 ";
    f.livroNumero = "12";
    EXPECT_EQ(Exploracoes::GravarRegisto(DN, base(), f, mostrada, "Administrador", QDateTime::currentDateTime()),
              GravacaoFicha::Resultado::NaoExiste);
    // Saving as new compares against no stored values, so the log stays empty.
    EXPECT_EQ(Exploracoes::GravarRegisto(DN, base(), f, GravacaoFicha::Novo(), "Administrador", QDateTime::currentDateTime()),
              GravacaoFicha::Resultado::Gravado);
    EXPECT_EQ(value("SELECT Exploracao || LivroNumero FROM Exploracoes"), "PT0112");
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 0);
}

TEST_F(Registo, AChangeMadeElsewhereSinceTheCardShowedTheHoldingIsLoggedFromWhatIsStored)
{
    proprietario(1);
    exploracao(1, "PT01");
    run("UPDATE Exploracoes SET LivroNumero = '10', LivroObs = 'velho', Designacao = 'Quinta'");
    db::Recordset DN = Exploracoes::AbrirExploracoes(base(), 1);
    // The mode is captured before the other connection's change.
    GravacaoFicha::Modo mostrada = GravacaoFicha::Alterar(DN);
    // Another workstation saves the book number and its notes meanwhile.
    openOther();
    other.execute("UPDATE Exploracoes SET LivroNumero = '11', LivroObs = 'novo'");
    Exploracoes::Ficha f;
    f.proprietario = 1;
    f.marca = "PT01";
    f.designacao = "Quinta";
    f.livroNumero = "12";
    f.livroObs = "velho";  // as shown, left alone
    const QDateTime momento(QDate(2026, 5, 4), QTime(10, 0));
    // The stored book number is no longer the one shown, so the save is refused and nothing is
    // logged.
    EXPECT_EQ(Exploracoes::GravarRegisto(DN, base(), f, mostrada, "Administrador", momento),
              GravacaoFicha::Resultado::AlteradoNoutroPosto);
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 0);

    // With substituir set the save goes through. The logged old value is 11 as stored, not 10 as
    // shown. The notes, sent as shown, still end as the other station's "novo".
    mostrada.substituir = true;
    ASSERT_EQ(Exploracoes::GravarRegisto(DN, base(), f, mostrada, "Administrador", momento),
              GravacaoFicha::Resultado::Gravado);
    EXPECT_EQ(registos(1, "PT01"), QStringList({"1 Número do Livro 11>12 2026-05-04T10:00:00"}));
    EXPECT_EQ(value("SELECT LivroNumero || LivroObs FROM Exploracoes"), "12novo");
}

// Number of saves per child workstation. The parent expects twice this many log rows.
const int gravacoes = 12;

// One workstation saving the same holding over and over, each save changing
// its book number.
TEST(DuasAlteracoes, Filho)
{
    const auto local = filho::papel("HXR_LOCAL");
    // papel reads the role from the environment, so a normal run skips this test.
    if (!local)
        GTEST_SKIP() << "runs only as a workstation of the test";
    const int posto = filho::papel("HXR_POSTO")->toInt();
    Arranque::DriveTrabalhoActual = *local;
    TestDataFolder::openWorkspace(*local);
    // Waits for the parent's start signal under its own number, so both stations begin together.
    filho::esperarPartida(QString::number(posto));
    for (int i = 1; i <= gravacoes; ++i) {
        Exploracoes::Ficha f;
        f.proprietario = 1;
        f.marca = "COM'UM";
        // The number is station times 1000 plus the round, so station 2's third save writes 2003.
        // Every save changes the stored value, and no two saves write the same one.
        f.livroNumero = QString::number(posto * 1000 + i);
        GravacaoFicha::Resultado resultado;
        // Refused when the other one saved since the holding was shown: shown again, saved again.
        do {
            // The holding is reopened on every try so that Alterar captures what is stored now.
            db::Recordset DN = Exploracoes::AbrirExploracoes(Arranque::DBase(), 1);
            resultado = Exploracoes::GravarRegisto(DN, Arranque::DBase(), f, GravacaoFicha::Alterar(DN), "Posto",
                                                   QDateTime::currentDateTime());
        } while (resultado == GravacaoFicha::Resultado::AlteradoNoutroPosto);
        ASSERT_EQ(resultado, GravacaoFicha::Resultado::Gravado);
    }
    Arranque::Dados().close();
}

TEST_F(Registo, TwoWorkstationsSavingOneHoldingNeverShareAnID)
{
    // A child process skips the parent test.
    if (filho::papel())
        GTEST_SKIP();
    proprietario(1);
    exploracao(1, "COM'UM");
    run("UPDATE Exploracoes SET LivroNumero = '1'");
    const QString partida = temp.filePath("partida");
    auto p1 = filho::lancar("DuasAlteracoes.Filho", {{"HXR_LOCAL", location}, {"HXR_POSTO", "1"}, {"HXR_PARTIDA", partida}});
    auto p2 = filho::lancar("DuasAlteracoes.Filho", {{"HXR_LOCAL", location}, {"HXR_POSTO", "2"}, {"HXR_PARTIDA", partida}});
    // Fails if either station does not reach the start.
    ASSERT_TRUE(filho::darPartida(partida, {"1", "2"})) << "a workstation did not start";
    for (auto* p : {p1.get(), p2.get()}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    // Every save changed the number it read, so each logged one row.
    EXPECT_EQ(value("SELECT count(*) FROM ExploracoesAlt").toInt(), 2 * gravacoes);
    EXPECT_EQ(value("SELECT count(DISTINCT ID) FROM ExploracoesAlt").toInt(), 2 * gravacoes);
    // With count, distinct count and maximum all equal to 24, the IDs are exactly 1 to 24.
    EXPECT_EQ(value("SELECT max(ID) FROM ExploracoesAlt").toInt(), 2 * gravacoes);
    // Each row starts from the number the one before left: no change unlogged.
    QString anterior = "1";
    // Follows the chain from the starting "1": each row's old value must equal the previous row's
    // new value, and the last new value must be the stored number.
    for (int id = 1; id <= 2 * gravacoes; ++id) {
        const QStringList linha = value(QString("SELECT ValorAnt || '>' || ValorPos FROM ExploracoesAlt WHERE ID = %1").arg(id))
                                      .toString()
                                      .split('>');
        ASSERT_EQ(linha.size(), 2);
        EXPECT_EQ(linha[0], anterior) << "row " << id;
        anterior = linha[1];
    }
    EXPECT_EQ(value("SELECT LivroNumero FROM Exploracoes"), anterior);
}

}  // namespace
