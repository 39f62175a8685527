/*
 * Tests the message box layer. A style value splits into buttons, icon, default answer and escape
 * answer. MsgBox passes text, title and style to the installed handler and returns its answer.
 * With no handler it returns the default button, and a guard can refuse a message so that it is
 * answered without being shown.
 */
#include "platform/msg/MsgBox.h"
#include "platform/msg/MsgGuard.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using msg::Answer;

// escape is empty for AbortRetryIgnore and YesNo, which have no cancelling button.
struct StyleCase {
    int style;
    QStringList captions;
    Answer defaultAnswer;
    std::optional<Answer> escape;
};

class MsgBoxStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MsgBoxStyle, ButtonsDefaultAndEscape)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(msg::buttonCaptions(c.style), c.captions);
    EXPECT_EQ(msg::defaultAnswer(c.style), c.defaultAnswer);
    EXPECT_EQ(msg::escapeAnswer(c.style), c.escape);
}

// DefaultButton3 on the two-button YesNo points past the last button and falls back to the first,
// Yes.
INSTANTIATE_TEST_SUITE_P(
    Styles, MsgBoxStyle,
    ::testing::Values(
        StyleCase{msg::OKOnly, {"OK"}, Answer::OK, Answer::OK},
        StyleCase{msg::OKOnly | msg::Critical, {"OK"}, Answer::OK, Answer::OK},
        StyleCase{msg::OKCancel | msg::DefaultButton2, {"OK", "Cancelar"}, Answer::Cancel, Answer::Cancel},
        StyleCase{msg::AbortRetryIgnore | msg::DefaultButton3, {"Abortar", "Repetir", "Ignorar"}, Answer::Ignore,
                  std::nullopt},
        StyleCase{msg::YesNoCancel | msg::Question, {"Sim", "Não", "Cancelar"}, Answer::Yes, Answer::Cancel},
        StyleCase{msg::YesNo | msg::Exclamation | msg::DefaultButton2, {"Sim", "Não"}, Answer::No, std::nullopt},
        StyleCase{msg::YesNo | msg::DefaultButton3, {"Sim", "Não"}, Answer::Yes, std::nullopt},  // beyond the last
        StyleCase{msg::RetryCancel, {"Repetir", "Cancelar"}, Answer::Retry, Answer::Cancel}));

TEST(MsgBox, MessageSplitsItsStyle)
{
    const msg::Message message{QString(), QString(), msg::YesNoCancel | msg::Information | msg::DefaultButton3};
    EXPECT_EQ(message.buttons(), msg::YesNoCancel);
    EXPECT_EQ(message.icon(), msg::Information);
    // defaultButton counts from zero, so DefaultButton3 gives 2.
    EXPECT_EQ(message.defaultButton(), 2);
}

// Keeps the last message and counts beeps, answering Retry whatever the style asks for.
class Recorder : public msg::Handler {
public:
    Answer show(const msg::Message& message) override
    {
        last = message;
        return Answer::Retry;
    }
    void beep() override { ++beeps; }
    msg::Message last;
    int beeps = 0;
};

TEST(MsgBox, GoesThroughTheInstalledHandler)
{
    Recorder recorder;
    // setHandler returns the handler it replaced; that handler is put back at the end so later
    // tests keep theirs.
    msg::Handler* before = msg::setHandler(&recorder);
    EXPECT_EQ(msg::MsgBox(QStringLiteral("Linha 1\r\nLinha 2"), msg::RetryCancel | msg::Critical, QStringLiteral("E R R O")),
              Answer::Retry);
    EXPECT_EQ(recorder.last.text, QStringLiteral("Linha 1\r\nLinha 2"));
    EXPECT_EQ(recorder.last.title, QStringLiteral("E R R O"));
    EXPECT_EQ(recorder.last.style, msg::RetryCancel | msg::Critical);
    msg::Beep();
    EXPECT_EQ(recorder.beeps, 1);
    EXPECT_EQ(msg::setHandler(before), &recorder);
}

TEST(MsgBox, WithoutAHandlerAnswersTheDefaultButton)
{
    // With a null handler the answer comes from the style alone: YesNo with DefaultButton2 gives
    // No.
    msg::Handler* before = msg::setHandler(nullptr);
    EXPECT_EQ(msg::MsgBox(QStringLiteral("Apagar?"), msg::YesNo | msg::DefaultButton2), Answer::No);
    msg::setHandler(before);
}

class Recording : public msg::Handler {
public:
    QStringList shown;
    Answer show(const msg::Message& m) override
    {
        shown << m.text;
        return Answer::No;
    }
};

// A guard that refuses a message keeps it from the handler: it answers its
// default button unseen.
TEST(MsgBoxGuard, ARefusedMessageNeverReachesTheHandler)
{
    Recording handler;
    msg::Handler* previousHandler = msg::setHandler(&handler);
    QStringList asked;
    // The guard records every title it is asked about and refuses only "Recusada"; setGuard
    // returns the guard it replaced, restored below.
    const msg::Guard previous = msg::setGuard([&](const msg::Message& m) {
        asked << m.title;
        return m.title != "Recusada";
    });
    // The accepted message reaches the handler, which says No. The refused ones answer their own
    // default, Yes for DefaultButton1 and No for DefaultButton2, and the handler sees only "a".
    EXPECT_EQ(msg::MsgBox("a", msg::YesNo, "Aceite"), Answer::No);
    EXPECT_EQ(msg::MsgBox("b", msg::YesNo | msg::DefaultButton1, "Recusada"), Answer::Yes);
    EXPECT_EQ(msg::MsgBox("c", msg::YesNo | msg::DefaultButton2, "Recusada"), Answer::No);
    EXPECT_EQ(asked, (QStringList{"Aceite", "Recusada", "Recusada"}));
    EXPECT_EQ(handler.shown, QStringList{"a"});
    EXPECT_TRUE(msg::setGuard(previous));  // the guard it replaced comes back
    msg::setHandler(previousHandler);
}

}  // namespace
