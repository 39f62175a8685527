/*
 * Tests the shared save rules behind the master cards. `MesmoValor` decides whether a shown value
 * equals a stored one across types. Each card's `GravarRegisto`, given a `Modo` taken from the
 * recordset as shown, detects a change made meanwhile on a second connection. It then returns
 * `AlteradoNoutroPosto` with no transaction left open; when told to replace, it writes only the
 * user's field. At the window level, a conflict is asked about outside any transaction, and
 * answering No reloads the record. Deletes recheck their blocking reasons after the user confirms.
 * `Posto` logs the transaction state at each message and can play a colleague's action while a
 * question is up.
 */
#include "masters/partners/GravacaoFicha.h"

#include "masters/owners/Exploracoes.h"
#include "masters/owners/Proprietarios.h"
#include "masters/owners/fExploracao.h"
#include "masters/owners/fProprietario.h"
#include "masters/partners/Parceiros.h"
#include "masters/pens/Parques.h"
#include "masters/pens/fParque.h"
#include "masters/pens/fParques.h"
#include "platform/db/Recordset.h"
#include "tests/masters/owners/OwnersFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using GravacaoFicha::Resultado;
using msg::Answer;

void sql(const QString& texto)
{
    // Runs on the application's own connection, not the colleague's `other`.
    Arranque::Dados().connection().execute(texto);
}

// Text of the question shown when the record changed elsewhere; the card test expects it exactly.
const QString alteradoNoutroPosto =
    QStringLiteral("Este registo foi alterado noutro posto de trabalho.\r\n\r\nPretende substituir essas alterações?");

// Answers as scripted; records whether a write transaction was open at each
// message, and runs `aoPerguntar` once when the next message shows (another
// workstation acting while the user reads).
class Posto : public ScriptedMessages {
public:
    // Logs whether a write transaction is open before answering, so the tests can check that no
    // question waits while locks are held.
    msg::Answer show(const msg::Message& message) override
    {
        emTransaccao << Arranque::Dados().connection().inTransaction();
        if (aoPerguntar)
            std::exchange(aoPerguntar, nullptr)();
        return ScriptedMessages::show(message);
    }
    QList<bool> emTransaccao;
    std::function<void()> aoPerguntar;
};

TEST(MesmoValor, AsStored)
{
    struct Caso {
        QVariant a;
        QVariant b;
        bool igual;
    };
    // Numbers compare by value across types. True equals -1 and false equals 0. Dates match text
    // with or without a midnight time. Null differs from an empty string and from 0. Text is
    // case-sensitive, and "7" equals 7 while "7a" does not.
    const QList<Caso> casos = {
        {1, 1.0, true},
        {qlonglong(3), 3, true},
        {true, -1, true},
        {false, 0, true},
        {1.5, 1.25, false},
        {QDate(2024, 1, 5), "2024-01-05", true},
        {QDate(2024, 1, 5), "2024-01-05 00:00:00", true},
        {QDate(2024, 1, 5), "2024-01-06", false},
        {QDate(), QVariant(), true},
        {QDate(), "", false},
        {"", QVariant(), false},
        {0, QVariant(), false},
        {"abc", "ABC", false},
        {"7", 7, true},
        {"7a", 7, false},
    };
    for (const Caso& c : casos) {
        const std::string caso = (c.a.toString() + " / " + c.b.toString()).toStdString();
        EXPECT_EQ(GravacaoFicha::MesmoValor(c.a, c.b), c.igual) << caso;
        // Each pair is also checked reversed, so the comparison must be symmetric.
        EXPECT_EQ(GravacaoFicha::MesmoValor(c.b, c.a), c.igual) << caso;
    }
}

// Owner fixture shared by the save and delete tests below.
class Cartoes : public OwnersFixture {};

// A card's save with one text field typed by the user, the rest as stored.
struct Cartao {
    const char* nome;
    QString tabela;
    // Inserts the single row the card shows.
    std::function<void()> preparar;
    // Opens the card's recordset over that row.
    std::function<db::Recordset()> abrir;
    // Builds the card's record with stored values except `campo`, which gets `valor`, and saves it
    // with the given mode.
    std::function<Resultado(db::Recordset&, const GravacaoFicha::Modo&, const QString& valor)> gravar;
    // The field the user types into.
    QString campo;  // the user's
    // A field the user leaves as shown.
    QString outro;  // a field the user leaves as shown
};

const QList<Cartao>& cartoes()
{
    static const QList<Cartao> lista = {
        {"Owner", "Proprietarios", [] { sql("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (1, '101', 'Dono')"); },
         [] { return Proprietarios::AbrirProprietarios(Arranque::DBase()); },
         [](db::Recordset& DN, const GravacaoFicha::Modo& modo, const QString& valor) {
             Proprietarios::Ficha f;
             f.numero = "1";
             f.contribuinte = "101";
             f.nome = "Dono";
             f.morada = valor;
             return Proprietarios::GravarRegisto(DN, Arranque::DBase(), f, modo);
         },
         "Morada", "Localidade"},
        {"Holding", "Exploracoes",
         [] {
             sql("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (1, '101', 'Dono')");
             sql("INSERT INTO Exploracoes (Proprietario, Exploracao, Area) VALUES (1, 'PT01', 0)");
         },
         [] { return Exploracoes::AbrirExploracoes(Arranque::DBase(), 1); },
         [](db::Recordset& DN, const GravacaoFicha::Modo& modo, const QString& valor) {
             Exploracoes::Ficha f;
             f.proprietario = 1;
             f.marca = "PT01";
             f.designacao = valor;
             return Exploracoes::GravarRegisto(DN, Arranque::DBase(), f, modo, "Administrador",
                                               QDateTime::currentDateTime());
         },
         "Designacao", "Morada"},
        {"Client", "Clientes", [] { sql("INSERT INTO Clientes (Numero, Nome, Contribuinte, Marca, Pais) VALUES (1, 'Cliente', '501', 'PT1', 2)"); },
         [] {
             return Parceiros::AbrirTabela(Arranque::DBase(), Parceiros::descricao(Parceiros::Tipo::Cliente));
         },
         [](db::Recordset& DN, const GravacaoFicha::Modo& modo, const QString& valor) {
             Parceiros::Ficha f;
             f.chave = "1";
             f.textos = {{"Contribuinte", "501"}, {"Marca", "PT1"}, {"Nome", "Cliente"}, {"Morada", valor}};
             f.pais = 2;
             return Parceiros::GravarRegisto(DN, Arranque::DBase(), Parceiros::descricao(Parceiros::Tipo::Cliente),
                                             f, modo);
         },
         "Morada", "Telefone1"},
        {"Slaughterhouse", "Matadouros", [] { sql("INSERT INTO Matadouros (Codigo, Nome, Contribuinte, Pais) VALUES ('M1', 'Matadouro', '502', 2)"); },
         [] {
             return Parceiros::AbrirTabela(Arranque::DBase(), Parceiros::descricao(Parceiros::Tipo::Matadouro));
         },
         [](db::Recordset& DN, const GravacaoFicha::Modo& modo, const QString& valor) {
             Parceiros::Ficha f;
             f.chave = "M1";
             f.textos = {{"Contribuinte", "502"}, {"Nome", "Matadouro"}, {"Responsavel", valor}};
             f.pais = 2;
             return Parceiros::GravarRegisto(DN, Arranque::DBase(), Parceiros::descricao(Parceiros::Tipo::Matadouro),
                                             f, modo);
         },
         "Responsavel", "Localidade"},
        {"Pen", "Parques", [] { sql("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'PT01', 1, 'Parque')"); },
         [] { return Parques::AbrirParques(Arranque::DBase(), 1, "PT01"); },
         [](db::Recordset& DN, const GravacaoFicha::Modo& modo, const QString& valor) {
             // Stored values with `valor` placed in the `Localizacao` slot.
             Parques::Ficha f{1, "PT01", "1", "", "Parque", valor, "", "", ""};
             return Parques::GravarRegisto(DN, Arranque::DBase(), f, modo);
         },
         "Localizacao", "Responsavel"},
    };
    return lista;
}

// The colleague saves either another field than the user's, or the same.
class GuardadoNoutroPosto : public Cartoes, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // The first parameter picks one of the five cards.
    const Cartao& cartao() const { return cartoes().at(std::get<0>(GetParam())); }
    bool mesmoCampo() const { return std::get<1>(GetParam()); }
    // Each table holds one row, so an unfiltered select reads it.
    QVariant guardado(const QString& campo) { return value("SELECT " + campo + " FROM " + cartao().tabela); }
};

TEST_P(GuardadoNoutroPosto, IsNeitherOverwrittenNorLostUnasked)
{
    const Cartao& c = cartao();
    c.preparar();
    db::Recordset DN = c.abrir();
    // The mode records the row as the user saw it, before the colleague's update.
    const GravacaoFicha::Modo mostrado = GravacaoFicha::Alterar(DN);
    const QString campoColega = mesmoCampo() ? c.campo : c.outro;
    openOther();
    // A second connection changes either the user's field or the other field.
    other.execute("UPDATE " + c.tabela + " SET " + campoColega + " = 'Colega'");

    // Saving against the earlier snapshot reports the conflict, leaves no transaction open, and
    // writes nothing of the user's.
    EXPECT_EQ(c.gravar(DN, mostrado, "Utilizador"), Resultado::AlteradoNoutroPosto);
    EXPECT_FALSE(Arranque::Dados().connection().inTransaction());
    EXPECT_EQ(guardado(c.campo), mesmoCampo() ? QVariant("Colega") : QVariant());
    EXPECT_EQ(guardado(c.outro), mesmoCampo() ? QVariant() : QVariant("Colega"));

    // Saved over it on purpose: only what the user changed is written.
    GravacaoFicha::Modo substituir = mostrado;
    substituir.substituir = true;
    EXPECT_EQ(c.gravar(DN, substituir, "Utilizador"), Resultado::Gravado);
    EXPECT_EQ(guardado(c.campo).toString(), "Utilizador");
    // The field the user did not touch keeps the colleague's value, so only changed fields are
    // written.
    if (!mesmoCampo()) {
        EXPECT_EQ(guardado(c.outro).toString(), "Colega");
    }

    // Shown again, the next save compares with the record as now stored.
    EXPECT_EQ(c.gravar(DN, GravacaoFicha::Alterar(DN), "Outra vez"), Resultado::Gravado);
    EXPECT_EQ(guardado(c.campo).toString(), "Outra vez");
}

INSTANTIATE_TEST_SUITE_P(Cards, GuardadoNoutroPosto,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool()), [](const auto& info) {
                             return std::string(cartoes().at(std::get<0>(info.param)).nome)
                                    + (std::get<1>(info.param) ? "_SameField" : "_OtherField");
                         });

TEST_F(Cartoes, TheCardAsksAfterTheRollbackAndShowsTheRecordAgainOnNo)
{
    proprietario(1);
    db::Recordset DN = Proprietarios::AbrirProprietarios(base());
    DN.moveFirst();
    fProprietario f;
    f.DN = &DN;
    f.show();
    f.Morada->setText("Rua Nova");
    openOther();
    // The colleague changes Localidade while the user has typed a new Morada.
    other.execute("UPDATE Proprietarios SET Localidade = 'Braga'");

    Posto posto;
    posto.expect(alteradoNoutroPosto, Answer::No)
        .exactly()
        .withTitle("Registo Alterado")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f.bGravar->click();
    // One question, asked with no transaction open.
    EXPECT_EQ(posto.emTransaccao, QList<bool>{false});
    // No writes nothing and reloads the card: Braga appears and the typed Morada is dropped.
    EXPECT_TRUE(value("SELECT Morada FROM Proprietarios").isNull());
    EXPECT_EQ(f.Localidade->text(), "Braga");
    EXPECT_EQ(f.Morada->text(), "");

    // Typed again and changed elsewhere again: Yes writes the user's field.
    f.Morada->setText("Rua Nova");
    other.execute("UPDATE Proprietarios SET Telefone1 = '222'");
    posto.expect(alteradoNoutroPosto, Answer::Yes).exactly();
    f.bGravar->click();
    // Yes writes Morada and keeps both of the colleague's changes, and the card then shows
    // Telefone1 as stored.
    EXPECT_EQ(value("SELECT Morada || Localidade || Telefone1 FROM Proprietarios").toString(), "Rua NovaBraga222");
    EXPECT_EQ(f.Telefone1->text(), "222");
    f.close();
}

// A delete whose reason appears while its question is up.
struct Eliminacao {
    const char* nome;
    std::function<void()> preparar;
    // The row that blocks the delete, added by the colleague while the question is up.
    QString referencia;  // what the colleague adds meanwhile
    // Builds the window; the cards point it at `DN`, which the caller owns.
    std::function<std::unique_ptr<QDialog>(db::Recordset& DN)> abrir;
    QString pergunta;
    QString recusa;
    QString titulo;
    QString tabela;
};

QList<Eliminacao> eliminacoes()
{
    // One owner with one holding; `parque` adds a pen on top.
    const auto exploracao = [] {
        sql("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (1, '101', 'Dono')");
        sql("INSERT INTO Exploracoes (Proprietario, Exploracao) VALUES (1, 'PT01')");
    };
    const auto parque = [exploracao] {
        exploracao();
        sql("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'PT01', 1, 'P')");
    };
    const QString animalNoParque =
        "INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque) VALUES ('PT9', 1, 'PT01', 1)";
    const auto fichaExploracao = [](db::Recordset& DN) -> std::unique_ptr<QDialog> {
        DN = Exploracoes::AbrirExploracoes(Arranque::DBase(), 1);
        DN.moveFirst();
        auto f = std::make_unique<fExploracao>();
        f->DN = &DN;
        f->nProprietario = 1;
        return f;
    };
    const auto fichaParque = [](db::Recordset& DN) -> std::unique_ptr<QDialog> {
        DN = Parques::AbrirParques(Arranque::DBase(), 1, "PT01");
        DN.moveFirst();
        auto f = std::make_unique<fParque>();
        f->DN = &DN;
        f->nProprietario = 1;
        f->sExploracao = "PT01";
        return f;
    };
    return {
        {"HoldingGetsAnAnimal", exploracao,
         "INSERT INTO Animais (Auricular, Proprietario, Exploracao) VALUES ('PT9', 1, 'PT01')", fichaExploracao,
         "Confirma a eliminação desta ficha de Exploração?",
         "Não pode eliminar esta Exploração porque tem Animais agregados...", "Eliminar Exploração", "Exploracoes"},
        {"HoldingGetsAPen", exploracao,
         "INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'PT01', 1, 'P')",
         fichaExploracao, "Confirma a eliminação desta ficha de Exploração?",
         "Não pode eliminar esta Exploração porque tem Parques agregados...", "Eliminar Exploração", "Exploracoes"},
        {"OwnerGetsAHolding",
         [] { sql("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (1, '101', 'Dono')"); },
         "INSERT INTO Exploracoes (Proprietario, Exploracao) VALUES (1, 'PT01')",
         [](db::Recordset& DN) -> std::unique_ptr<QDialog> {
             DN = Proprietarios::AbrirProprietarios(Arranque::DBase());
             DN.moveFirst();
             auto f = std::make_unique<fProprietario>();
             f->DN = &DN;
             return f;
         },
         "Confirma a eliminação desta ficha de Proprietário?",
         "Não pode eliminar este Proprietário porque tem Explorações abertas...", "Eliminar Proprietário",
         "Proprietarios"},
        {"PenCardGetsAnAnimal", parque, animalNoParque, fichaParque, "Confirma a eliminação do registo seleccionado?",
         "Não pode eliminar este Parque porque tem Animais agregados...", "Eliminar Parque", "Parques"},
        {"PenListGetsAnAnimal", parque, animalNoParque,
         [](db::Recordset&) -> std::unique_ptr<QDialog> {
             auto l = std::make_unique<fParques>();
             l->nProprietario = 1;
             l->sExploracao = "PT01";
             return l;
         },
         "Confirma a eliminação do registo seleccionado?", "Não pode eliminar este Parque porque tem Animais agregados...",
         "Eliminar Parque", "Parques"},
    };
}

class EliminarNoutroPosto : public Cartoes, public ::testing::WithParamInterface<int> {};

TEST_P(EliminarNoutroPosto, AReasonAddedWhileTheQuestionIsUpRefusesTheDelete)
{
    const Eliminacao e = eliminacoes().at(GetParam());
    e.preparar();
    // The cards reassign `DN` in `abrir`; it only needs to be a valid recordset before that.
    db::Recordset DN = db::Recordset::openSnapshot(base(), "SELECT 1");
    std::unique_ptr<QDialog> janela = e.abrir(DN);
    janela->show();
    openOther();
    Posto posto;
    // The blocking row appears while the user reads the confirmation.
    posto.aoPerguntar = [&] { other.execute(e.referencia); };
    posto.expect(e.pergunta, Answer::Yes).exactly();
    // After Yes, the delete rechecks and refuses with this exclamation.
    posto.expect(e.recusa).exactly().withTitle(e.titulo).withStyle(msg::Exclamation);
    janela->findChild<QPushButton*>("bEliminar")->click();
    EXPECT_EQ(posto.pending(), 0);
    // Both messages came with no transaction open.
    EXPECT_EQ(posto.emTransaccao, (QList<bool>{false, false}));
    // The row survives, and the window stays open.
    EXPECT_EQ(value("SELECT count(*) FROM " + e.tabela).toInt(), 1);
    EXPECT_TRUE(janela->isVisible());
    janela->close();
}

// Five delete cases, each named from its entry.
INSTANTIATE_TEST_SUITE_P(Deletes, EliminarNoutroPosto, ::testing::Range(0, 5),
                         [](const auto& info) { return std::string(eliminacoes().at(info.param).nome); });

}  // namespace
