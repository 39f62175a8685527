/*
 * Tests the program's application object in three ways. The first checks what happens when an
 * event handler throws while its event is delivered through Aplicacao::EntregarEvento, using a
 * test window whose handler of one private event type runs a swappable failure. The second checks
 * how each of 27 windows closes while another connection holds a transaction on the users file.
 * The third checks whether the program's date boxes show day/month/year under the C locale.
 * Message boxes are captured by ScriptedMessages instead of being shown. The locale check runs in
 * a child process, so its environment variables take effect from the moment that process starts.
 */
#include "app/start/Aplicacao.h"

#include "app/maintenance/fCompactar.h"
#include "app/maintenance/fConfigura.h"
#include "app/maintenance/fRepoe.h"
#include "app/maintenance/fSegura.h"
#include "book/upkeep/fEditarTexto.h"
#include "core/ProgramState.h"
#include "documents/guias253/DataComMarca.h"
#include "documents/guias253/fEntrada253.h"
#include "documents/guias253/fSaida253.h"
#include "documents/picker/fExempMask.h"
#include "documents/picker/fGuiasSelAnimais.h"
#include "documents/senderdata/fDadosGuiaSaida.h"
#include "masters/animals/fAnimais.h"
#include "masters/animals/fAnimal.h"
#include "masters/animals/fReidentificacao.h"
#include "masters/owners/DataComVisto.h"
#include "masters/owners/fExploracao.h"
#include "masters/owners/fProprietarioL.h"
#include "masters/partners/fExportaFornece.h"
#include "masters/pens/fParque.h"
#include "masters/pens/fParques.h"
#include "masters/reference/fTbINE.h"
#include "masters/reference/fTbRacas.h"
#include "masters/reference/fTbSituacoes1.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/sys/LocaleFormats.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/ScriptedMessages.h"
#include "users/accounts/fTbUsers.h"
#include "users/accounts/fTbUsers1.h"
#include "users/personal/fPersonal.h"
#include "users/profiles/fPerfil1.h"
#include "users/profiles/fPerfis.h"
#include "users/register/fTbUsersReg.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// ---- What escapes an event handler -----------------------------------------

const QEvent::Type kFalha = static_cast<QEvent::Type>(QEvent::User + 29);

// A window whose handler of one event fails as a handler may.
class JanelaQueFalha : public QWidget {
public:
    // Set by each test before delivery and called without a check, so it must hold a callable
    // whenever a kFalha event arrives.
    std::function<void()> falha;
    // Counts the kFalha events that reached the handler, whether they threw or not.
    int eventos = 0;

protected:
    bool event(QEvent* e) override
    {
        // Every other event keeps the normal QWidget handling, so the window still shows and
        // closes as usual.
        if (e->type() != kFalha)
            return QWidget::event(e);
        ++eventos;
        falha();
        return true;
    }
};

// Delivers the event as the program's application object does.
bool entregar(QObject* receptor, QEvent* evento)
{
    // notify is wrapped in the lambda so that any exception it lets out reaches EntregarEvento,
    // which the tests expect to return false after showing the error box.
    return Aplicacao::EntregarEvento([&] { return QApplication::instance()->notify(receptor, evento); });
}

// One parameter row holds three things: the test name suffix, what the handler throws, and the
// exact box text expected.
struct Falha {
    const char* nome;
    std::function<void()> lancar;
    const char* texto;
};

class AplicacaoFalha : public ::testing::TestWithParam<Falha> {};

// The error is shown under "E R R O", and the program and the window go on
// receiving events.
TEST_P(AplicacaoFalha, IsShownAndTheProgramGoesOn)
{
    ScriptedMessages mensagens;
    // exactly() requires the whole text to match, and the box must carry the title E R R O and the
    // critical icon.
    mensagens.expect(QString::fromUtf8(GetParam().texto)).exactly().withTitle("E R R O").withIcon(msg::Critical);
    JanelaQueFalha janela;
    janela.falha = GetParam().lancar;
    QEvent evento(kFalha);
    // The failed delivery reports false instead of letting the exception leave.
    EXPECT_FALSE(entregar(&janela, &evento));
    EXPECT_EQ(mensagens.pending(), 0);

    // With a harmless handler the same window accepts the same event again. The counter of 2 shows
    // that the failure left neither the window nor the application unable to take events.
    janela.falha = [] {};
    EXPECT_TRUE(entregar(&janela, &evento));
    EXPECT_EQ(janela.eventos, 2);
    EXPECT_EQ(mensagens.shown().size(), 1);
}

// Covers three kinds of thrown value, with the lines of each text joined by CR LF. A db::Error
// shows its code, 3045 here, in the heading. A std::exception shows its what() under a shorter
// heading. A value of any other type gets a fixed sentence.
INSTANTIATE_TEST_SUITE_P(
    Casos, AplicacaoFalha,
    ::testing::Values(
        Falha{"FicheiroOcupado", [] { throw db::Error(db::ErrFileInUse, "O ficheiro está a ser usado."); },
              "Ocorreu o erro 3045:\r\nO ficheiro está a ser usado."},
        Falha{"OutraExcepcao", [] { throw std::runtime_error("sem memória"); }, "Ocorreu o erro:\r\nsem memória"},
        Falha{"QualquerValor", [] { throw 7; }, "Ocorreu um erro inesperado."}),
    [](const auto& info) { return std::string(info.param.nome); });

// A handler that fails again while the box is up (a timer) shows no second
// box on top of the first.
TEST(Aplicacao, AFailureWhileTheBoxIsUpShowsNoSecondBox)
{
    // A message sink that runs one callback just before its first box is shown, standing in for a
    // timer that fires while the box is open.
    class Reentrante : public ScriptedMessages {
    public:
        std::function<void()> durante;
        msg::Answer show(const msg::Message& message) override
        {
            // std::exchange empties durante before calling it, so a nested show does not run the
            // callback again.
            if (durante)
                std::exchange(durante, nullptr)();
            return ScriptedMessages::show(message);
        }
    } mensagens;
    mensagens.expect("primeira").withTitle("E R R O");
    JanelaQueFalha janela;
    janela.falha = [] { throw std::runtime_error("segunda"); };
    QEvent evento(kFalha);
    // The nested delivery fails inside the first box; it must still return false but raise no box
    // of its own.
    mensagens.durante = [&] { EXPECT_FALSE(entregar(&janela, &evento)); };
    EXPECT_FALSE(Aplicacao::EntregarEvento([]() -> bool { throw std::runtime_error("primeira"); }));
    // Only the first failure's box was shown, although both failures went through EntregarEvento.
    EXPECT_EQ(mensagens.shown().size(), 1);
    // The nested handler did run once, so its error was taken in without a box rather than never
    // raised.
    EXPECT_EQ(janela.eventos, 1);
}

// ---- Closing while a colleague holds the users file ------------------------

struct Janela {
    const char* nome;
    std::function<QWidget*()> criar;
};

// Makes a parameter row that builds a fresh T on the heap; the test's unique_ptr then owns it.
template <typename T>
Janela janela(const char* nome)
{
    return {nome, [] { return static_cast<QWidget*>(new T); }};
}

// A dialog closes through done(), as its buttons and its close box do.
void fechar(QWidget* janela)
{
    // A dialog is rejected through done(), the same path its buttons take, rather than through
    // close().
    if (auto* dialogo = qobject_cast<QDialog*>(janela))
        dialogo->done(QDialog::Rejected);
    else
        janela->close();
}

// Each test runs against a fresh test data folder that is set up before the window is built.
class FechoComUsersOcupado : public ::testing::TestWithParam<Janela> {
protected:
    PastaDadosTeste pasta;
};

// The place is not stored, and the window closes at once instead of
// waiting out the busy timeout and ending the program.
TEST_P(FechoComUsersOcupado, TheWindowClosesWithoutItsPlace)
{
    ScriptedMessages mensagens;
    std::unique_ptr<QWidget> janela(GetParam().criar());
    const QString nome = janela->objectName();
    // Moving the window gives it a place that a normal close would store.
    janela->move(40, 50);

    // A second connection with an open transaction on the users file keeps that file busy while
    // the window closes.
    db::Connection colega;
    colega.open(Arranque::Dados().connection().path("users"));
    colega.begin();
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_NO_THROW(fechar(janela.get()));
    // The close must return in under five seconds instead of waiting for the busy file.
    EXPECT_LT(tempo.elapsed(), 5000);
    colega.rollback();

    // No row for this window's object name was stored while the file was held.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos WHERE Janela = ?", {nome}).toInt(), 0);
    // Once the colleague is done, the place is stored again.
    fechar(janela.get());
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos WHERE Janela = ?", {nome}).toInt(), 1);
}

// Every window listed here stores its place in users.Tamanhos when it closes; the name in each row
// becomes the test case's suffix.
INSTANTIATE_TEST_SUITE_P(
    Janelas, FechoComUsersOcupado,
    ::testing::Values(janela<fPerfis>("fPerfis"), janela<fPerfil1>("fPerfil1"), janela<fTbUsersReg>("fTbUsersReg"),
                      janela<fPersonal>("fPersonal"), janela<fTbUsers>("fTbUsers"), janela<fTbUsers1>("fTbUsers1"),
                      janela<fRepoe>("fRepoe"), janela<fSegura>("fSegura"), janela<fConfigura>("fConfigura"),
                      janela<fCompactar>("fCompactar"), janela<fEditarTexto>("fEditarTexto"),
                      janela<fParques>("fParques"), janela<fParque>("fParque"), janela<fExploracao>("fExploracao"),
                      janela<fProprietarioL>("fProprietarioL"), janela<fTbRacas>("fTbRacas"),
                      janela<fTbSituacoes1>("fTbSituacoes1"), janela<fTbINE>("fTbINE"),
                      janela<fGuiasSelAnimais>("fGuiasSelAnimais"),
                      janela<fExempMask>("fExempMask"), janela<fExportaFornece>("fExportaFornece"),
                      janela<fReidentificacao>("fReidentificacao"), janela<fAnimais>("fAnimais"),
                      janela<fAnimal>("fAnimal"), janela<fSaida253>("fSaida253"),
                      janela<fEntrada253>("fEntrada253"), janela<fDadosGuiaSaida>("fDadosGuiaSaida")),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- A system without regional settings ------------------------------------

// The child's part, under LANG=C: the program's date boxes, after the start
// takes its formats.
TEST(Filho, CaixasDeDataSemDefinicoesRegionais)
{
    // Runs only in the child started below; in an ordinary run it is skipped.
    if (!filho::papel("HXR_LANG_C"))
        GTEST_SKIP();
    // Confirms that the environment really gave the C locale; otherwise the check would prove
    // nothing.
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    // The formats must be taken before the date boxes are built.
    sys::useRegionalFormats();
    PastaDadosTeste pasta;
    fReidentificacao reidentificacao;
    DataComMarca marca;
    DataComVisto visto;
    fSaida253 saida;
    const QDate dia(2026, 12, 13);
    // Four date boxes from different windows and widgets; a missing one fails the test instead of
    // crashing it.
    for (QDateEdit* caixa : {reidentificacao.findChild<QDateEdit*>("DtIdentificacao"), marca.editor(),
                             visto.Data, saida.findChild<QDateEdit*>("DtSaida")}) {
        ASSERT_NE(caixa, nullptr);
        caixa->setDate(dia);
        // The date reads as day, month and four-digit year separated by slashes, so 13 December
        // 2026 gives 13/12/2026. The object name tells which box failed.
        EXPECT_EQ(caixa->text(), u"13/12/2026") << caixa->objectName().toStdString();
    }
}

TEST(Aplicacao, WithoutRegionalSettingsTheDateBoxesShowPortugueseDates)
{
    // Starts this same test binary on the single child test, with the role flag set and every
    // locale variable set to C.
    auto filho = filho::lancar("Filho.CaixasDeDataSemDefinicoesRegionais",
                               {{"HXR_LANG_C", "1"}, {"LANG", "C"}, {"LC_ALL", "C"}, {"LC_TIME", "C"}});
    // Waits up to 60 seconds for the child to end.
    ASSERT_TRUE(filho->waitForFinished(60000));
    const QString saida = QString::fromUtf8(filho->readAll());
    EXPECT_EQ(filho->exitCode(), 0) << saida.toStdString();
    // A child that skipped its test would also exit with 0, so the output must also report one
    // passed test.
    EXPECT_TRUE(saida.contains(QRegularExpression("\\[  PASSED  \\] 1 test"))) << saida.toStdString();
}

}  // namespace
