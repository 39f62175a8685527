/*
 * Checks that while an AvisosAdiados lives, OK-only notices return OK at once but are shown only
 * after the outermost one ends, in the order they were raised, whereas a Yes/No question is shown
 * immediately and its answer returned.
 */
#include "platform/msg/AvisosAdiados.h"

#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

TEST(AvisosAdiados, NoticesWaitForTheOutermostKeeperToEndAndQuestionsDoNot)
{
    ScriptedMessages messages;
    // Expectations follow the order of showing: the question first, then both notices.
    messages.expect("Pretende continuar?", msg::Answer::No);
    messages.expect("Falhou a primeira");
    messages.expect("Falhou a segunda");
    {
        const msg::AvisosAdiados avisos;
        EXPECT_EQ(msg::MsgBox("Falhou a primeira", msg::OKOnly | msg::Critical, "E R R O"), msg::Answer::OK);
        {
            const msg::AvisosAdiados dentro;
            msg::MsgBox("Falhou a segunda", msg::OKOnly, "E R R O");
        }
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(msg::MsgBox("Pretende continuar?", msg::YesNo | msg::Question), msg::Answer::No);
        EXPECT_EQ(messages.shown().size(), 1);
    }
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown().at(0).text, "Pretende continuar?");
    EXPECT_EQ(messages.shown().at(1).text, "Falhou a primeira");
    EXPECT_EQ(messages.shown().at(2).text, "Falhou a segunda");
}
