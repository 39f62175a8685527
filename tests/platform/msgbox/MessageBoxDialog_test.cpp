/*
 * Checks how the message box dialog looks and what it answers when it is used. Each case builds a
 * dialog from text, title and a style of combined flags, then reads the icon, the button texts,
 * the default button and the window title back. Answer tests use `askWhileShown`, which queues a
 * step on a zero timer so that it runs inside the modal loop that `ask` enters. The step clicks a
 * button or sends Escape, and `ask` returns the answer that ended the loop.
 */
#include "platform/msgbox/MessageBoxDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using msg::Answer;

// Orders the buttons by their x position, so the texts come out left to right. The strict-increase
// check fails the test if two buttons share a column, as they would if stacked vertically.
QStringList buttonTexts(const QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList texts;
    int lastX = -1;
    for (const auto* button : buttons) {
        EXPECT_GT(button->x(), lastX) << "buttons not laid out side by side";
        lastX = button->x();
        texts.append(button->text());
    }
    return texts;
}

// Runs `step` on the modal box once it is up, then asks.
Answer askWhileShown(msgbox::MessageBoxDialog& box, const std::function<void()>& step)
{
    // A zero timer only fires once an event loop runs, and here that loop is the one inside `ask`.
    // So `step` sees the box already shown, and `ask` only returns after something in `step` ends
    // it.
    QTimer::singleShot(0, &box, step);
    return box.ask();
}

void pressEscape(QWidget& widget)
{
    // `sendEvent` delivers the key synchronously, so the box has handled Escape before the next
    // statement of the step runs.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// One row of the style table: the style flags, plus the icon, the buttons left to right and the
// default button text they must produce.
struct LookCase {
    int style;
    QMessageBox::Icon icon;
    QStringList buttons;
    const char* defaultButton;
};

class MessageBoxLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(MessageBoxLook, ShowsTheStyle)
{
    const LookCase& c = GetParam();
    // Fields are message text, title and style. Only the style varies between cases.
    msgbox::MessageBoxDialog box({QStringLiteral("a"), QStringLiteral("Título"), c.style});
    box.show();
    EXPECT_EQ(box.icon(), c.icon);
    EXPECT_EQ(buttonTexts(box), c.buttons);
    ASSERT_NE(box.defaultButton(), nullptr);
    EXPECT_EQ(box.defaultButton()->text(), QString::fromUtf8(c.defaultButton));
    box.hide();
}

// Without a DefaultButton flag the first button is the default, so YesNoCancel gives "Sim" and
// OKCancel gives "OK". DefaultButton2 and DefaultButton3 pick the second and third buttons, and
// Exclamation maps to the Warning icon.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxLook,
    ::testing::Values(LookCase{msg::OKOnly, QMessageBox::NoIcon, {"OK"}, "OK"},
                      LookCase{msg::YesNo | msg::Question | msg::DefaultButton2, QMessageBox::Question, {"Sim", "Não"}, "Não"},
                      LookCase{msg::YesNoCancel | msg::Exclamation, QMessageBox::Warning, {"Sim", "Não", "Cancelar"}, "Sim"},
                      LookCase{msg::AbortRetryIgnore | msg::Critical | msg::DefaultButton3, QMessageBox::Critical,
                               {"Abortar", "Repetir", "Ignorar"}, "Ignorar"},
                      LookCase{msg::OKCancel | msg::Information, QMessageBox::Information, {"OK", "Cancelar"}, "OK"}));

TEST(MessageBoxDialog, ShowsTitleAndLines)
{
    msgbox::MessageBoxDialog box({QStringLiteral("Impossível escrever dados em\r\nChave\r\n\r\nFicou inalterado..."),
                                  QStringLiteral("Erro de escrita"), msg::OKOnly});
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Erro de escrita"));
    // The CR-LF pairs of the message come out as single line feeds, including the blank line.
    EXPECT_EQ(box.text(), QStringLiteral("Impossível escrever dados em\nChave\n\nFicou inalterado..."));
    // Plain text keeps any markup-like characters in a message from being read as rich text.
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
}

TEST(MessageBoxDialog, AnswersTheButtonPressed)
{
    msgbox::MessageBoxDialog box({QStringLiteral("Apagar?"), QString(), msg::YesNoCancel});
    // Clicking the No button of a Yes/No/Cancel box ends the modal loop with that answer.
    EXPECT_EQ(askWhileShown(box, [&box] { box.buttonFor(Answer::No)->click(); }), Answer::No);
}

TEST(MessageBoxDialog, EscapeAnswersCancel)
{
    msgbox::MessageBoxDialog box({QStringLiteral("Continuar?"), QString(), msg::YesNoCancel});
    EXPECT_EQ(askWhileShown(box, [&box] { pressEscape(box); }), Answer::Cancel);
}

// Yes/No has no answer for Escape or the close box: the box stays up.
TEST(MessageBoxDialog, EscapeAndCloseLeaveAYesNoQuestionOpen)
{
    // Escape and close are tried on a YesNo box, which has no Cancel button.
    msgbox::MessageBoxDialog box({QStringLiteral("Apagar?"), QString(), msg::YesNo});
    bool stayedOpen = false;
    const Answer answer = askWhileShown(box, [&] {
        pressEscape(box);
        box.close();
        // Visibility is read after both attempts and before the click. Only the Yes click ends the
        // loop, so without it `ask` would never return.
        stayedOpen = box.isVisible();
        box.buttonFor(Answer::Yes)->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(answer, Answer::Yes);
}

}  // namespace
