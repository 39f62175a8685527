#pragma once
// The one way the program shows a message box. The style combines a button
// set, an icon and the default button, as the windows ask for them; the
// answer names the button pressed. The program installs the widget handler
// at start; tests install a scripted one.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace msg {

enum Style : int {
    // Button sets
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    // Icons
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    // Default button (the first one when none is given)
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};

enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message {
    QString text;
    QString title;
    int style = OKOnly;

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
    int defaultButton() const { return (style & 0xF00) >> 8; }  // 0-based
};

class Handler {
public:
    virtual ~Handler() = default;
    virtual Answer show(const Message& message) = 0;
    // The short sound with which a window refuses an entry.
    virtual void beep() {}
};

// Installs the handler that shows every message from now on; returns the
// one it replaces. Without a handler a message answers its default button.
Handler* setHandler(Handler* handler);

Answer MsgBox(const QString& text, int style = OKOnly, const QString& title = QString());

// The refusal beep, through the same handler (tests count it).
void Beep();

// The answer of the default button of a style, and the Portuguese captions
// of its buttons in order ("Sim", "Não", "OK", "Cancelar", ...).
Answer defaultAnswer(int style);
QStringList buttonCaptions(int style);

// The answers of a style's buttons in order, and the caption of one.
QList<Answer> buttonAnswers(int style);
QString caption(Answer answer);

// What the Escape key (and the close box) answers: OK when OK is the only
// button, Cancel when there is one; nothing otherwise, the box stays open.
std::optional<Answer> escapeAnswer(int style);

}  // namespace msg
