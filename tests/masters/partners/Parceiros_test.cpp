/*
 * Tests the partner logic shared by clients, suppliers, transporters and slaughterhouses. Pure
 * helpers are checked from tables of cases: reading a key's leading number, finding the first
 * required box left empty, and building the list of fields to write. The database tests use the
 * fixture's data folder, plus a second connection playing another workstation. They check the
 * result code GravarRegisto returns in Novo and Alterar modes and the trimmed values stored. A
 * refused or failed save must leave no row, no edit mode and no open transaction. The last test
 * walks Mover over twelve clients.
 */
#include "masters/partners/Parceiros.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "tests/masters/partners/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using Parceiros::Tipo;
using Resultado = GravacaoFicha::Resultado;

// Shortcuts to the client and slaughterhouse descriptions, which several tests below use.
const Parceiros::Descricao& clientes() { return Parceiros::descricao(Tipo::Cliente); }
const Parceiros::Descricao& matadouros() { return Parceiros::descricao(Tipo::Matadouro); }

// Baseline card that passes every required-box check: a number key, tax number, mark and name
// filled, and country 1. Country 1 is also what makes CamposAGravar format the postal code. Tests
// blank single boxes or change the key from here.
Parceiros::Ficha fichaCompleta(const QString& chave)
{
    Parceiros::Ficha f;
    f.chave = chave;
    f.textos = {{"Contribuinte", "123456789"}, {"Marca", "PTAB12"}, {"Nome", "Ana"}};
    f.pais = 1;
    return f;
}

TEST(NumeroInicial, ReadsTheNumberATextBeginsWith)
{
    // Leading digits are read after surrounding spaces. Text with no leading digit reads as 0, and
    // so does a number too large for qint32.
    const QList<QPair<QString, qint32>> casos = {
        {"12abc", 12}, {"0", 0}, {"abc", 0}, {"", 0}, {"  7 ", 7}, {"99999999999", 0}};
    for (const auto& [texto, numero] : casos)
        EXPECT_EQ(GravacaoFicha::NumeroInicial(texto), numero) << texto.toStdString();
}

TEST(CaixaEmFalta, ChecksTheKeyThenTheRequiredBoxesInOrder)
{
    struct Caso {
        Tipo tipo;
        QString chave;
        QStringList vazios;
        QString esperado;
    };
    // The key is checked before any box. With key "0" and an empty tax number the answer is still
    // "Numero". A key is missing when its leading number is 0 or absent; slaughterhouses report
    // "Codigo" instead and only fail on a blank code. Boxes then go in the order Contribuinte,
    // Marca, Nome. Transporters do not require Marca.
    const QList<Caso> casos = {
        {Tipo::Cliente, "12abc", {}, ""},
        {Tipo::Cliente, "0", {"Contribuinte"}, "Numero"},
        {Tipo::Cliente, "abc", {}, "Numero"},
        {Tipo::Cliente, "", {}, "Numero"},
        {Tipo::Cliente, "3", {"Contribuinte", "Marca", "Nome"}, "Contribuinte"},
        {Tipo::Fornecedor, "3", {"Marca", "Nome"}, "Marca"},
        {Tipo::Cliente, "3", {"Nome"}, "Nome"},
        {Tipo::Transportador, "3", {"Marca"}, ""},
        {Tipo::Transportador, "3", {"Nome"}, "Nome"},
        {Tipo::Matadouro, "   ", {}, "Codigo"},
        {Tipo::Matadouro, " M1 ", {"Contribuinte"}, "Contribuinte"},
    };
    for (const Caso& c : casos) {
        Parceiros::Ficha f = fichaCompleta(c.chave);
        // Boxes are blanked with spaces, not emptied, so the check must trim before treating a box
        // as empty.
        for (const QString& campo : c.vazios)
            f.textos[campo] = "   ";
        EXPECT_EQ(Parceiros::CaixaEmFalta(Parceiros::descricao(c.tipo), f), c.esperado)
            << c.chave.toStdString() << ' ' << c.vazios.join(',').toStdString();
    }
}

TEST(CamposAGravar, TrimsTextsAndWritesThePostalCodeByCountry)
{
    struct Caso {
        qint32 pais;
        qint32 cpo;
        QString cpoInt;
        QString esperado;
    };
    // For country 1, CPOInt is rebuilt from CPO as four digits, a dash, three digits, a space and
    // the designation, replacing the old text: 1000001 gives "1000-001 Lisboa", and 0 gives
    // "0000-000 " with nothing after the space. Other countries keep CPOInt as typed, spaces
    // included.
    const QList<Caso> casos = {
        {1, 1000001, "texto antigo", "1000-001 Lisboa"},
        {1, 0, "", "0000-000 "},
        {5, 1000001, " 75001 Paris ", " 75001 Paris "},
        {0, 0, "qualquer", "qualquer"},
    };
    for (const Caso& c : casos) {
        Parceiros::Ficha f = fichaCompleta("7");
        f.textos["Nome"] = "  Ana Silva  ";
        f.pais = c.pais;
        f.cpo = c.cpo;
        f.cpoDesignacao = c.cpo ? "Lisboa" : "";
        f.cpoInt = c.cpoInt;
        GravacaoFicha::Campos campos = Parceiros::CamposAGravar(clientes(), f);
        QHash<QString, QVariant> porNome;
        for (const auto& [campo, valor] : campos)
            porNome.insert(campo, valor);
        // Numero must come first in the list, already converted from the key "7" to the integer 7.
        EXPECT_EQ(campos.first().first, "Numero");
        EXPECT_EQ(porNome["Numero"], 7);
        EXPECT_EQ(porNome["Nome"], "Ana Silva");
        EXPECT_EQ(porNome["Pais"], c.pais);
        EXPECT_EQ(porNome["CPO"], c.cpo);
        EXPECT_EQ(porNome["CPOInt"], c.esperado);
        // An empty box is an empty text, never Null.
        EXPECT_FALSE(porNome["Obs"].isNull());
        EXPECT_EQ(porNome["Obs"], "");
    }
    // When the postal code changes, the text built puts two spaces between code and designation.
    EXPECT_EQ(Parceiros::CpoIntAoMudar(1000001, "Lisboa"), "1000-001  Lisboa");
}

class ParceirosBase : public PartnerFixture {};

TEST_F(ParceirosBase, ProposesTheNextNumberFromTheTable)
{
    // The proposal is one above the highest stored number, not the row count: with 41 and 3 stored
    // it is 42. An empty table, or another table's partners, give 1.
    EXPECT_EQ(Parceiros::ProximoNumero(base(), clientes()), 1);
    partner("Clientes", 41);
    partner("Clientes", 3);
    EXPECT_EQ(Parceiros::ProximoNumero(base(), clientes()), 42);
    EXPECT_EQ(Parceiros::ProximoNumero(base(), Parceiros::descricao(Tipo::Transportador)), 1);
}

TEST_F(ParceirosBase, ANewRecordIsStoredTrimmedAndStandsLast)
{
    // Key " 2x" is stored as number 2. After saving, the open recordset sits on the new row at
    // position 2 of three, after 5 and 9, not in number order. An untouched box is stored as an
    // empty text. A second save of the same number is refused and the row count stays at 3.
    partner("Clientes", 5);
    partner("Clientes", 9);
    db::Recordset DN = Parceiros::AbrirTabela(base(), clientes());
    Parceiros::Ficha f = fichaCompleta(" 2x");
    f.textos["Morada"] = " Rua A ";
    ASSERT_EQ(Parceiros::GravarRegisto(DN, base(), clientes(), f, GravacaoFicha::Novo()), Resultado::Gravado);
    EXPECT_EQ(DN.value("Numero").toInt(), 2);
    EXPECT_EQ(DN.absolutePosition(), 2);
    EXPECT_EQ(value("SELECT Morada FROM Clientes WHERE Numero = 2"), "Rua A");
    EXPECT_EQ(value("SELECT Telefone1 FROM Clientes WHERE Numero = 2"), "");
    EXPECT_EQ(Parceiros::GravarRegisto(DN, base(), clientes(), f, GravacaoFicha::Novo()), Resultado::JaExiste);
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 3);
}

TEST_F(ParceirosBase, SlaughterhouseCodesCompareWithoutCaseAndAreBound)
{
    // The code is stored trimmed, and the quote inside it goes through unharmed. Codes compare
    // without case, so "mat'o" counts as the existing "Mat'O". Saving in Alterar mode on the shown
    // row updates it rather than adding a row.
    db::Recordset DN = Parceiros::AbrirTabela(base(), matadouros());
    Parceiros::Ficha f = fichaCompleta(" Mat'O ");
    ASSERT_EQ(Parceiros::GravarRegisto(DN, base(), matadouros(), f, GravacaoFicha::Novo()), Resultado::Gravado);
    EXPECT_EQ(value("SELECT Codigo FROM Matadouros"), "Mat'O");
    EXPECT_TRUE(Parceiros::ExisteRegisto(base(), matadouros(), "MAT'O"));
    f.chave = "mat'o";
    EXPECT_EQ(Parceiros::GravarRegisto(DN, base(), matadouros(), f, GravacaoFicha::Novo()), Resultado::JaExiste);
    // Changing the record keeps one row.
    f.textos["Nome"] = "Outro";
    EXPECT_EQ(Parceiros::GravarRegisto(DN, base(), matadouros(), f, GravacaoFicha::Alterar(DN)), Resultado::Gravado);
    EXPECT_EQ(value("SELECT count(*) || Nome FROM Matadouros"), "1Outro");
}

TEST_F(ParceirosBase, ARecordDeletedByAnotherWorkstationCanBeStoredAgain)
{
    partner("Fornecedores", 4);
    // The Alterar mode is taken before the other workstation deletes supplier 4. Saving in that
    // mode reports NaoExiste. A Novo save then inserts the row again, and the other connection can
    // read it.
    const auto& d = Parceiros::descricao(Tipo::Fornecedor);
    db::Recordset DN = Parceiros::AbrirTabela(base(), d);
    const GravacaoFicha::Modo mostrado = GravacaoFicha::Alterar(DN);
    openOther();
    other.execute("DELETE FROM Fornecedores WHERE Numero = 4");
    Parceiros::Ficha f = fichaCompleta("4");
    EXPECT_EQ(Parceiros::GravarRegisto(DN, base(), d, f, mostrado), Resultado::NaoExiste);
    EXPECT_EQ(Parceiros::GravarRegisto(DN, base(), d, f, GravacaoFicha::Novo()), Resultado::Gravado);
    EXPECT_EQ(other.scalar("SELECT Nome FROM Fornecedores WHERE Numero = 4"), "Ana");
}

TEST_F(ParceirosBase, OfTwoWorkstationsSavingOneNumberTheSecondIsRefused)
{
    // The proposed number is taken by the other workstation before this one saves. The save is
    // refused with JaExiste, the other row stays as written, and DN is left out of edit mode.
    const auto& d = Parceiros::descricao(Tipo::Transportador);
    db::Recordset DN = Parceiros::AbrirTabela(base(), d);
    const qint32 proposto = Parceiros::ProximoNumero(base(), d);
    openOther();
    other.execute("INSERT INTO Transportadores (Numero, Nome, Contribuinte) VALUES (?, 'Outro', '1')", {proposto});
    EXPECT_EQ(Parceiros::GravarRegisto(DN, base(), d, fichaCompleta(QString::number(proposto)), GravacaoFicha::Novo()),
              Resultado::JaExiste);
    EXPECT_EQ(value("SELECT count(*) || max(Nome) FROM Transportadores"), "1Outro");
    EXPECT_EQ(DN.editMode(), db::Recordset::EditMode::None);
}

TEST_F(ParceirosBase, AnotherEngineErrorPassesWithNothingWritten)
{
    // An over-long tax number makes the engine raise an error that is not a duplicate. It reaches
    // the caller as db::Error, with nothing inserted, edit mode cleared and no transaction left
    // open.
    db::Recordset DN = Parceiros::AbrirTabela(base(), clientes());
    Parceiros::Ficha f = fichaCompleta("8");
    f.textos["Contribuinte"] = "12345678901";  // longer than the field
    EXPECT_THROW(Parceiros::GravarRegisto(DN, base(), clientes(), f, GravacaoFicha::Novo()), db::Error);
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 0);
    EXPECT_EQ(DN.editMode(), db::Recordset::EditMode::None);
    EXPECT_FALSE(Arranque::Dados().connection().inTransaction());
}

TEST_F(ParceirosBase, TheNavigatorStopsAtBothEnds)
{
    for (int n = 1; n <= 12; ++n)
        partner("Clientes", n);
    db::Recordset DN = Parceiros::AbrirTabela(base(), clientes());
    struct Caso {
        int codigo, n;
        bool dentro;
        int numero;
    };
    // Traced from client 1: -1 (one back) fails and stays on 1; 2,7 moves forward 7 to 8; 2,10
    // would pass the end, so it stops on 12 and returns false; 1 (one forward) fails on 12; 0
    // stays and succeeds; -2,3 goes back to 9; -3 and 3 go to the first and last rows; -2,20 stops
    // on 1 and returns false.
    const QList<Caso> casos = {{-1, 1, false, 1}, {2, 7, true, 8},  {2, 10, false, 12}, {1, 1, false, 12},
                               {0, 1, true, 12},  {-2, 3, true, 9}, {-3, 1, true, 1},   {3, 1, true, 12},
                               {-2, 20, false, 1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(GravacaoFicha::Mover(DN, c.codigo, c.n), c.dentro) << c.codigo << ' ' << c.n;
        EXPECT_EQ(DN.value("Numero").toInt(), c.numero) << c.codigo << ' ' << c.n;
    }
}

}  // namespace
