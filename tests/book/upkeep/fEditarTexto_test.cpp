// The text dialog hands the text back only on "&Confirmar", as it then
// stands; cancelling by any way sends nothing; the caller's maximum length
// cannot be typed or pasted past; it keeps its place per user.
#include "book/upkeep/fEditarTexto.h"

#include "ui/CaixaTextoLimitada.h"
#include "ui/Twips.h"
#include "tests/support/Fotografia.h"
#include "tests/support/PastaDadosTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class fEditarTexto_ : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    // Shows the dialog modally as its callers do and acts on it once shown;
    // answers what Confirmado sent, one entry per signal.
    QStringList editar(const QString& texto, int maximo, const std::function<void(fEditarTexto&)>& accao)
    {
        fEditarTexto dialogo;
        QStringList recebidos;
        QObject::connect(&dialogo, &fEditarTexto::Confirmado, [&](const QString& s) {
            EXPECT_TRUE(dialogo.isVisible());  // before the modal show returns
            recebidos << s;
        });
        dialogo.Texto->setPlainText(texto);
        dialogo.Texto->setMaxLength(maximo);
        QTimer::singleShot(0, &dialogo, [&] {
            QApplication::setActiveWindow(&dialogo);
            dialogo.Texto->setFocus();
            accao(dialogo);
            if (dialogo.isVisible())
                dialogo.reject();
        });
        dialogo.exec();
        return recebidos;
    }
};

TEST_F(fEditarTexto_, OnlyConfirmingSendsTheTextAsItStands)
{
    struct Caso {
        const char* nome;
        QString inicial;
        std::function<void(fEditarTexto&)> accao;
        QStringList enviado;
    };
    const QList<Caso> casos = {
        {"typed and confirmed", "Morte",
         [](fEditarTexto& d) {
             d.Texto->moveCursor(QTextCursor::End);
             QTest::keyClicks(d.Texto, " d'o animal");
             d.bConfirmar->click();
         },
         {"Morte d'o animal"}},
        {"unchanged", "Vendido a 'O Monte'", [](fEditarTexto& d) { d.bConfirmar->click(); }, {"Vendido a 'O Monte'"}},
        {"emptied", "Texto",
         [](fEditarTexto& d) {
             d.Texto->clear();
             d.bConfirmar->click();
         },
         {""}},
        {"two lines", "",
         [](fEditarTexto& d) {
             QTest::keyClicks(d.Texto, "a");
             QTest::keyClick(d.Texto, Qt::Key_Return);  // a new line, not a confirmation
             QTest::keyClicks(d.Texto, "b");
             d.bConfirmar->click();
         },
         {"a\nb"}},
        {"cancelled", "Texto",
         [](fEditarTexto& d) {
             d.Texto->setPlainText("outro");
             d.bCancelar->click();
         },
         {}},
        {"Esc", "Texto",
         [](fEditarTexto& d) {
             QTest::keyClicks(d.Texto, "x");
             QTest::keyClick(d.Texto, Qt::Key_Escape);
         },
         {}},
        {"close box", "Texto", [](fEditarTexto& d) { d.close(); }, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(editar(c.inicial, 255, c.accao), c.enviado) << c.nome;
}

TEST_F(fEditarTexto_, TheMaximumLengthCannotBeTypedOrPastedPast)
{
    // Typing at the limit, in the middle, changes nothing.
    QStringList enviado = editar("abcde", 5, [](fEditarTexto& d) {
        d.Texto->moveCursor(QTextCursor::Start);
        QTest::keyClicks(d.Texto, "XY");
        d.bConfirmar->click();
    });
    EXPECT_EQ(enviado, QStringList{"abcde"});

    // A paste keeps what fits, where it was put.
    enviado = editar("ab", 5, [](fEditarTexto& d) {
        d.Texto->moveCursor(QTextCursor::Start);
        d.Texto->moveCursor(QTextCursor::Right);
        QApplication::clipboard()->setText("1234567");
        d.Texto->paste();
        d.bConfirmar->click();
    });
    EXPECT_EQ(enviado, QStringList{"a123b"});

    // Replacing a selection counts what it takes out.
    enviado = editar("abcde", 5, [](fEditarTexto& d) {
        d.Texto->selectAll();
        QTest::keyClicks(d.Texto, "vwxyz!");
        d.bConfirmar->click();
    });
    EXPECT_EQ(enviado, QStringList{"vwxyz"});

    // A longer text handed in stays, but does not grow.
    const QString longo(300, u'x');
    enviado = editar(longo, 255, [](fEditarTexto& d) {
        d.Texto->moveCursor(QTextCursor::End);
        QTest::keyClicks(d.Texto, "y");
        d.bConfirmar->click();
    });
    EXPECT_EQ(enviado, QStringList{longo});
}

TEST_F(fEditarTexto_, ItsLayoutFollowsItsSizeAndItsPlaceIsKept)
{
    QWidget principal;  // a shown window tells the frame, as the main window does
    principal.show();
    {
        fEditarTexto dialogo;
        EXPECT_EQ(dialogo.windowTitle(), "Edição de Texto");
        EXPECT_TRUE(dialogo.windowFlags() & Qt::Tool);
        dialogo.show();
        dialogo.resize(400, 150);
        const QRect cancelar = dialogo.bCancelar->geometry();
        EXPECT_EQ(cancelar.right() + 1, 400);
        EXPECT_EQ(cancelar.bottom() + 1, 150);
        EXPECT_EQ(dialogo.bConfirmar->geometry().right() + 1, cancelar.left() - Twips::px(10));
        EXPECT_EQ(dialogo.Texto->geometry(), QRect(0, 0, 400, 150 - cancelar.height()));
        dialogo.setGeometry(120, 90, 500, 220);
        dialogo.reject();
    }
    fEditarTexto dialogo;
    EXPECT_EQ(dialogo.size(), QSize(500, 220));
    dialogo.resize(10, 10);  // too small: nothing fails
    EXPECT_GE(dialogo.Texto->height(), 0);
}

TEST_F(fEditarTexto_, Screenshot)
{
    fEditarTexto dialogo;
    dialogo.Texto->setPlainText(QStringLiteral("Linha lançada em duplicado na exploração."));
    dialogo.show();
    guardarImagem(dialogo, "fEditarTexto");
}

}  // namespace
