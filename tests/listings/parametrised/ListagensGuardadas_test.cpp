/*
 * Exercises ListaParam's storage of listing definitions directly against the test database,
 * without any window. GravarListagem saves a definition under a given number, or under a new one
 * when the number is 0. CarregarListagem reads a definition back, and MaiorNumeroListagem and
 * EliminarListagem manage the numbers. The tests check column order and form after a round trip,
 * how numbers are given out, rollback of a failed save, and two connections saving at once.
 */
#include "listings/parametrised/ListagensGuardadas.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class ListagensGuardadasTest : public ::testing::Test {
protected:
    // Three columns, formula first, each set differently: the formula column has a 120-character
    // heading and both boxes unchecked, Auricular is printed and primary, and the special column
    // has only a formula.
    static ListaParam::Definicao definicao(const QString& nome)
    {
        ListaParam::Definicao d;
        d.nome = nome;
        d.letra = "Courier New";
        d.tamanho = 9.5;
        d.linhas = false;
        ListaParam::Coluna a;
        a.campo = "Auricular";
        a.cabecalho = "Auricular";
        a.limSuperior = "zzzzzzzzz";
        a.imprimir = ListaParam::Marcada;
        a.primario = "1";
        ListaParam::Coluna f;
        f.campo = "_formula_1";
        f.cabecalho = QString(120, u'H');
        f.limInferior = "0";
        f.limSuperior = "999999999";
        f.formula = "{PesoEntrada}*2|3";
        f.somatorio = ListaParam::Desmarcada;
        f.imprimir = ListaParam::Desmarcada;
        ListaParam::Coluna e;
        e.campo = "_Especial_1";
        e.formula = "Right$(Auricular, 4)";
        e.primario = "0";
        d.colunas = {f, a, e};
        return d;
    }
    db::Database& base() { return Arranque::DBase(); }

    PastaDadosTeste pasta{PastaDadosTeste::Todos, TestDataFolder::Opened};
};

TEST_F(ListagensGuardadasTest, SavedDefinitionComesBackInItsOrderAndForm)
{
    // The name is given with spaces around it, and the user and creation date are given
    // explicitly.
    const auto g = ListaParam::GravarListagem(base(), definicao("  Vacas  "), 0, "Ana", QDate(2024, 2, 3));
    ASSERT_TRUE(g.erro.isEmpty()) << g.erro.toStdString();
    EXPECT_EQ(g.numero, 1);
    const auto l = ListaParam::CarregarListagem(base(), 1);
    ASSERT_TRUE(l.existe);
    // The surrounding spaces are dropped from the name.
    EXPECT_EQ(l.definicao.nome, "Vacas");
    EXPECT_EQ(l.definicao.letra, "Courier New");
    EXPECT_DOUBLE_EQ(l.definicao.tamanho, 9.5);
    EXPECT_FALSE(l.definicao.linhas);
    QStringList lidas;
    for (const auto& c : l.definicao.colunas)
        lidas << c.campo + ";" + c.cabecalho.left(3) + QString::number(c.cabecalho.size()) + ";" + c.formula + ";"
                     + QString::number(c.somatorio) + QString::number(c.imprimir) + ";" + c.primario;
    // Columns come back in the order saved. The 120-character heading comes back as 100
    // characters. Columns saved without decimals get |0 appended to their formula
    // (Right$(Auricular, 4) becomes Right$(Auricular, 4)|0). The unchecked boxes read back as 2,
    // unset ones as 0 and checked ones as 1.
    EXPECT_EQ(lidas, QStringList({"_formula_1;HHH100;{PesoEntrada}*2|3;22;0",
                                  "Auricular;Aur9;|0;01;1",
                                  "_Especial_1;0;Right$(Auricular, 4)|0;01;0"}));
    EXPECT_EQ(pasta.valor("SELECT Utilizador || ' ' || DtCriacao FROM Listagens").toString(), "Ana 2024-02-03");
}

TEST_F(ListagensGuardadasTest, NewNumbersFollowTheHighestAndOverwriteKeepsTheNumber)
{
    // With no listings saved, the highest number is 0.
    EXPECT_EQ(ListaParam::MaiorNumeroListagem(base()), 0);
    ListaParam::GravarListagem(base(), definicao("a"), 0, "Ana");
    ListaParam::GravarListagem(base(), definicao("b"), 0, "Ana");
    // Saving under an existing number keeps that number and replaces the name and the user.
    EXPECT_EQ(ListaParam::GravarListagem(base(), definicao("b2"), 2, "Rui").numero, 2);
    // A number that is not stored is still used as given.
    EXPECT_EQ(ListaParam::GravarListagem(base(), definicao("gone"), 7, "Rui").numero, 7);  // deleted elsewhere
    ListaParam::EliminarListagem(base(), 7);
    // Once 7 is deleted, the next new number is the highest left plus one: 2 + 1 = 3.
    EXPECT_EQ(ListaParam::GravarListagem(base(), definicao("c"), 0, "Ana").numero, 3);
    EXPECT_EQ(pasta.valor("SELECT group_concat(Numero || Nome || Utilizador, ' ') FROM Listagens").toString(),
              "1aAna 2b2Rui 3cAna");
    // The overwrite replaced number 2's column rows, leaving three, instead of adding to them.
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Listagens1 WHERE Numero = 2").toInt(), 3);
    EXPECT_FALSE(ListaParam::CarregarListagem(base(), 7).existe);
    // A missing number reads back as not existing and with no columns.
    EXPECT_TRUE(ListaParam::CarregarListagem(base(), 7).definicao.colunas.isEmpty());
}

TEST_F(ListagensGuardadasTest, AValueTooLongRollsTheWholeSaveBack)
{
    ListaParam::GravarListagem(base(), definicao("antes"), 0, "Ana");
    auto d = definicao("depois");
    // Column 1 is Auricular; thirty-one characters is too long for its stored lower limit.
    d.colunas[1].limInferior = QString(31, u'x');
    const auto g = ListaParam::GravarListagem(base(), d, 1, "Rui");
    EXPECT_TRUE(g.erro.startsWith("Ocorreu o Erro: ")) << g.erro.toStdString();
    EXPECT_TRUE(g.erro.endsWith("\r\n\r\nListagem não gravada!"));
    // The earlier definition under number 1, its three column rows, and the connection's
    // transaction state are all as they were before the failed save.
    EXPECT_EQ(pasta.valor("SELECT Nome FROM Listagens WHERE Numero = 1").toString(), "antes");
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Listagens1").toInt(), 3);
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

TEST_F(ListagensGuardadasTest, TwoWorkstationsSavingAtOnceGetOneNumberEach)
{
    const QString ficheiro = base().connection().path();
    // Each thread opens its own connection to the same file; the busy timeout lets one wait while
    // the other holds the lock.
    auto gravar = [&](qint32& numero) {
        db::Connection c;
        c.open(ficheiro);
        c.setBusyTimeout(10000);
        numero = ListaParam::GravarListagem(db::Database(c), definicao("x"), 0, "Ana").numero;
    };
    qint32 a = 0;
    qint32 b = 0;
    std::thread t1(gravar, std::ref(a));
    std::thread t2(gravar, std::ref(b));
    t1.join();
    t2.join();
    // The two saves get 1 and 2 in either order, never the same number.
    EXPECT_EQ(QList<qint32>({qMin(a, b), qMax(a, b)}), QList<qint32>({1, 2}));
}

}  // namespace
