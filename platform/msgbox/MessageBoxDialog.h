#pragma once
// The widget that shows one message: icon, text in lines, the style's
// buttons with Portuguese captions in their fixed order, its default
// button, and Escape or the close box only where the style has an answer
// for them.

#include "platform/msg/MsgBox.h"

#include <QMessageBox>

#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;

namespace msgbox {

class MessageBoxDialog : public QMessageBox {
    Q_OBJECT

public:
    explicit MessageBoxDialog(const msg::Message& message, QWidget* parent = nullptr);

    // Shows the box modally and gives the button pressed.
    msg::Answer ask();

    // The button that gives an answer, or null when the style has none.
    QAbstractButton* buttonFor(msg::Answer answer) const;

    // The answer of the button pressed, if any yet.
    std::optional<msg::Answer> answer() const;

public slots:
    void reject() override;

private:
    std::vector<std::pair<QAbstractButton*, msg::Answer>> buttons_;
    int style_;
    bool escapes_ = false;
};

}  // namespace msgbox
