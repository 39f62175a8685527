// The table of openers: a name nobody registered tells the user once and
// answers the empty result; a registered opener gets the arguments and
// hands its result back while its registration lives; and no window tells
// the user "not available" on its own.
#include "ui/Abridores.h"

#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

// The one text every unregistered opener shows; each expectation below matches it exactly.
const QString kIndisponivel = QStringLiteral("Esta função ainda não está disponível.");

// A struct argument, so that the tests can check that an opener receives both fields as they were
// passed.
struct Pedido {
    qint32 numero = 0;
    QString marca;
};

// The first text is the name the registration is keyed by; the second is the caption that becomes
// the title of the "not available" message.
const ui::Abridor<void(const QString&)> kSemResultado{QStringLiteral("TesteSemResultado"), QStringLiteral("Árvore")};
const ui::Abridor<bool(const Pedido&)> kBooleano{QStringLiteral("TesteBooleano"), QStringLiteral("Ocorrência")};
const ui::Abridor<QStringList(qint32, const QString&)> kLista{QStringLiteral("TesteLista"),
                                                              QStringLiteral("Sel. Animal")};

TEST(Abridores, ANameNobodyRegisteredSaysSoOnceAndAnswersNothing)
{
    ScriptedMessages mensagens;
    // Each call to an unregistered opener expects exactly one message, titled with that opener's
    // caption, and then answers its result type's empty value: nothing, false or an empty list.
    mensagens.expect(kIndisponivel).exactly().withTitle("Árvore").withIcon(msg::Information);
    kSemResultado(QStringLiteral("PT1"));
    mensagens.expect(kIndisponivel).exactly().withTitle("Ocorrência");
    EXPECT_FALSE(kBooleano(Pedido{1, "E1"}));
    mensagens.expect(kIndisponivel).exactly().withTitle("Sel. Animal");
    EXPECT_TRUE(kLista(7, QStringLiteral("E1")).isEmpty());
    // comLegenda changes only the caption, so the message takes the new title while the name stays
    // the same.
    mensagens.expect(kIndisponivel).exactly().withTitle("NOVA Ocorrência");
    EXPECT_FALSE(kBooleano.comLegenda(QStringLiteral("NOVA Ocorrência"))(Pedido{}));
    // Four calls give four messages: one per call, and none repeated.
    EXPECT_EQ(mensagens.shown().size(), 4);
}

TEST(Abridores, ARegisteredOpenerGetsTheArgumentsAndHandsItsResultBack)
{
    ScriptedMessages mensagens;
    Pedido recebido;
    QString auricular;
    {
        // Openers live only while this registration exists, so the block's end is what makes the
        // calls after it unavailable again.
        ui::RegistoAbridores registo;
        registo.registar(kSemResultado, [&](const QString& a) { auricular = a; });
        registo.registar(kBooleano, [&](const Pedido& p) {
            recebido = p;
            return true;
        });
        registo.registar(kLista, [](qint32 n, const QString& m) { return QStringList{m + QString::number(n)}; });
        // The apostrophe shows that the text reaches the opener unchanged.
        kSemResultado(QStringLiteral("PT'1"));
        EXPECT_EQ(auricular, "PT'1");
        // A changed caption still reaches the registered opener, because lookup goes by name
        // alone.
        EXPECT_TRUE(kBooleano.comLegenda(QStringLiteral("NOVA Ocorrência"))(Pedido{3, "E3"}));
        EXPECT_EQ(recebido.numero, 3);
        EXPECT_EQ(recebido.marca, "E3");
        EXPECT_EQ(kLista(7, QStringLiteral("E")), QStringList{"E7"});
        // A key made where the name is known at run time reaches the same opener.
        EXPECT_EQ((ui::Abridor<QStringList(qint32, const QString&)>(QStringLiteral("TesteLista"), "")(1, "X")),
                  QStringList{"X1"});
        EXPECT_TRUE(mensagens.shown().isEmpty());
    }
    // Once the block has ended, the same key falls back to the message and to false.
    mensagens.expect(kIndisponivel).withTitle("Ocorrência");
    EXPECT_FALSE(kBooleano(Pedido{}));
}

TEST(Abridores, AMovedRegistrationKeepsItsOpenersUntilItEnds)
{
    ScriptedMessages mensagens;
    std::optional<ui::RegistoAbridores> guardado;
    {
        ui::RegistoAbridores registo;
        registo.registar(kBooleano, [](const Pedido&) { return true; });
        // Moving the registration into the optional keeps its openers alive after the local one
        // goes out of scope; only reset ends them.
        guardado.emplace(std::move(registo));
    }
    EXPECT_TRUE(kBooleano(Pedido{}));
    guardado.reset();
    mensagens.expect(kIndisponivel).withTitle("Ocorrência");
    EXPECT_FALSE(kBooleano(Pedido{}));
}

TEST(Abridores, ANameTakenTwiceOrAskedWithAnotherSignatureIsAFault)
{
    ScriptedMessages mensagens;
    ui::RegistoAbridores registo;
    registo.registar(kBooleano, [](const Pedido&) { return true; });
    // Registering a taken name throws std::logic_error, and the first opener stays in place, as
    // the true answer below shows.
    EXPECT_THROW(registo.registar(kBooleano, [](const Pedido&) { return false; }), std::logic_error);
    // Same name, other signature: the mismatch is only found when the key is called, and it throws
    // rather than showing a message.
    const ui::Abridor<void(const Pedido&)> outra{kBooleano.nome(), kBooleano.legenda()};
    EXPECT_THROW(outra(Pedido{}), std::logic_error);
    EXPECT_TRUE(kBooleano(Pedido{}));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

// Every window that cannot open another yet asks the table, so that
// registering the window is all a later part of the program has to do.
TEST(Abridores, NoSourceTellsTheUserOnItsOwnThatAFunctionIsNotAvailable)
{
    // The folder holding main.cpp is the root; each relative path is the full path with that
    // root's length cut off.
    const QString raiz = QFileInfo(testfiles::sourceFile("main.cpp")).absolutePath() + u'/';
    const QStringList pastas = {"platform", "core", "data", "ui", "controls", "filter", "masters", "documents",
                                "users", "book", "costs", "herd", "listings", "app"};
    const QStringList sinais = {QStringLiteral("ainda não está disponível"), QStringLiteral("FuncaoIndisponivel"),
                                QStringLiteral("abridores::indisponivel")};
    QStringList vistos;
    QStringList culpados;
    for (const QString& pasta : pastas) {
        QDirIterator it(raiz + pasta, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString relativo = caminho.mid(raiz.size());
            // The table's own files are skipped, since they must hold the message text itself.
            if (relativo.startsWith("ui/Abridores."))
                continue;
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << relativo.toStdString();
            const QString texto = QString::fromUtf8(f.readAll());
            vistos << relativo;
            for (const QString& sinal : sinais) {
                // A plain substring search, so a match inside a comment also counts against the
                // file.
                if (texto.contains(sinal))
                    culpados << relativo + ": " + sinal;
            }
        }
    }
    // Makes sure the scan really found the sources, so that an empty result cannot pass by having
    // read nothing.
    EXPECT_TRUE(vistos.contains("masters/animals/JanelasAnimal.h"));  // the scan sees the sources
    EXPECT_EQ(culpados, QStringList());
}

}  // namespace
