/*
 * Tests ScriptedMessages, which stands in as the message handler for the length of its life and
 * answers from expectations in the order they were given, recording every message shown. An
 * expectation matches text contained in the message unless exactly() is set, and may also demand a
 * title, icon or style. A message matching nothing is a nonfatal failure answered with its default
 * button, and expectations still pending fail when the object is destroyed.
 */
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using msg::Answer;

TEST(ScriptedMessages, AnswersInOrderAndRecords)
{
    ScriptedMessages messages;
    messages.expect(QStringLiteral("não existe"), Answer::Yes);
    // The chained calls all narrow this same second expectation.
    messages.expect(QStringLiteral("Gravar?"), Answer::No).exactly().withTitle(QStringLiteral("Guias")).withIcon(msg::Question);

    // Only contains "não existe", which is enough because this expectation was not made exact.
    EXPECT_EQ(msg::MsgBox(QStringLiteral("O ficheiro de Trabalho não existe.\r\nCriar?"), msg::YesNo), Answer::Yes);
    EXPECT_EQ(msg::MsgBox(QStringLiteral("Gravar?"), msg::YesNo | msg::Question, QStringLiteral("Guias")), Answer::No);
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().at(1).title, QStringLiteral("Guias"));
}

// After inner is destroyed, outer must receive messages again.
TEST(ScriptedMessages, RestoresThePreviousHandler)
{
    ScriptedMessages outer;
    {
        ScriptedMessages inner;
        inner.expect(QStringLiteral("dentro"));
        msg::MsgBox(QStringLiteral("dentro"));
    }
    outer.expect(QStringLiteral("fora"));
    msg::MsgBox(QStringLiteral("fora"));
    EXPECT_EQ(outer.shown().size(), 1);
}

TEST(ScriptedMessages, MessageWithNothingExpectedFailsAndAnswersTheDefault)
{
    ScriptedMessages messages;
    Answer answer = Answer::OK;
    // The unmatched message fails but is still recorded in shown() and answered No, its
    // DefaultButton2.
    EXPECT_NONFATAL_FAILURE(answer = msg::MsgBox(QStringLiteral("Apagar o animal?"), msg::YesNo | msg::DefaultButton2),
                            "Unexpected message: \"Apagar o animal?\"");
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(messages.shown().size(), 1);
}

struct Mismatch {
    const char* name;
    int style;
    const char* title;
};

class ScriptedMismatch : public ::testing::TestWithParam<Mismatch> {};

TEST_P(ScriptedMismatch, FailsAndKeepsTheExpectation)
{
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Gravar"), Answer::Yes).exactly().withTitle(QStringLiteral("Guias")).withStyle(msg::YesNo);
    const Mismatch& m = GetParam();
    // A wrong title or style fails without using up the expectation, so pending stays 1 and the
    // matching call below consumes it before the destructor checks.
    EXPECT_NONFATAL_FAILURE(msg::MsgBox(QStringLiteral("Gravar"), m.style, QString::fromUtf8(m.title)), "expected: \"Gravar\"");
    EXPECT_EQ(messages.pending(), 1);
    msg::MsgBox(QStringLiteral("Gravar"), msg::YesNo, QStringLiteral("Guias"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedMismatch,
                         ::testing::Values(Mismatch{"OtherTitle", msg::YesNo, "Outro"},
                                           Mismatch{"OtherStyle", msg::YesNoCancel, "Guias"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedMessages, TextMustMatchWhollyWhenAskedTo)
{
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Gravar"), Answer::Yes).exactly();
    // With exactly(), a longer text that merely starts with "Gravar" does not match.
    EXPECT_NONFATAL_FAILURE(msg::MsgBox(QStringLiteral("Gravar alterações?")), "Unexpected message");
    msg::MsgBox(QStringLiteral("Gravar"));
}

TEST(ScriptedMessages, ExpectationLeftOverFailsAtTheEnd)
{
    // The object lives inside the macro's block so that its destructor's failure is raised where
    // EXPECT_NONFATAL_FAILURE can catch it.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Impossível escrever dados em"));
        },
        "Expected message never shown: \"Impossível escrever dados em\"");
}

}  // namespace
