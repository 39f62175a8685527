/*
 * Checks that once `installMessageBoxes` runs, a plain `msg::MsgBox` call shows a modal
 * `QMessageBox` with the given title and returns the answer of the button that was clicked. The
 * handler is removed at the end so other tests get none.
 */
#include "platform/msgbox/MessageBoxHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxHandler, InstalledHandlerShowsABoxAndAnswers)
{
    msgbox::installMessageBoxes();
    QString title;
    QTimer::singleShot(0, [&title] {
        // The zero timer fires inside the modal loop of `MsgBox`, so the active modal widget is
        // the box it opened.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Não"))
                button->click();
        }
    });
    EXPECT_EQ(msg::MsgBox(QStringLiteral("Gravar?"), msg::YesNo | msg::Question, QStringLiteral("Gravação")), msg::Answer::No);
    EXPECT_EQ(title, QStringLiteral("Gravação"));
    // Removes the global handler so later tests do not inherit it.
    msg::setHandler(nullptr);
}

}  // namespace
