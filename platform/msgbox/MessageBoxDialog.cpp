#include "platform/msgbox/MessageBoxDialog.h"

#include <QCoreApplication>
#include <QPushButton>

namespace msgbox {

namespace {

QMessageBox::Icon iconOf(const msg::Message& message)
{
    switch (message.icon()) {
    case msg::Critical:
        return QMessageBox::Critical;
    case msg::Question:
        return QMessageBox::Question;
    case msg::Exclamation:
        return QMessageBox::Warning;
    case msg::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Without a title the box shows the program's name.
QString titleOf(const msg::Message& message)
{
    return message.title.isEmpty() ? QCoreApplication::applicationName() : message.title;
}

}  // namespace

MessageBoxDialog::MessageBoxDialog(const msg::Message& message, QWidget* parent)
    : QMessageBox(parent)
    , style_(message.style)
{
    setIcon(iconOf(message));
    setWindowTitle(titleOf(message));
    setTextFormat(Qt::PlainText);
    setText(QString(message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // One role for all keeps the buttons in the style's order on every
    // platform; the answer comes from the button itself.
    for (const msg::Answer answer : msg::buttonAnswers(message.style))
        buttons_.emplace_back(addButton(msg::caption(answer), QMessageBox::ActionRole), answer);

    setDefaultButton(qobject_cast<QPushButton*>(buttonFor(msg::defaultAnswer(message.style))));
    const auto escape = msg::escapeAnswer(message.style);
    escapes_ = escape.has_value();
    if (escape)
        setEscapeButton(buttonFor(*escape));
}

msg::Answer MessageBoxDialog::ask()
{
    exec();
    return answer().value_or(msg::defaultAnswer(style_));
}

QAbstractButton* MessageBoxDialog::buttonFor(msg::Answer answer) const
{
    for (const auto& [button, buttonAnswer] : buttons_) {
        if (buttonAnswer == answer)
            return button;
    }
    return nullptr;
}

std::optional<msg::Answer> MessageBoxDialog::answer() const
{
    for (const auto& [button, buttonAnswer] : buttons_) {
        if (button == clickedButton())
            return buttonAnswer;
    }
    return std::nullopt;
}

// Escape and the close box land here when no button answers them: the box
// stays until a button is pressed.
void MessageBoxDialog::reject()
{
    if (escapes_)
        QMessageBox::reject();
}

}  // namespace msgbox
