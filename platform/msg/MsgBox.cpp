/*
 * Sends every message box through a keeper, an optional guard and the installed handler, in that
 * order. It also works out each style's buttons, default, captions and Escape answer from the
 * style's bits.
 */
#include "platform/msg/MsgBox.h"

#include "platform/msg/AvisosAdiados.h"
#include "platform/msg/MsgGuard.h"

#include <utility>

namespace msg {

namespace {

// Both last for the whole process; setHandler and setGuard swap them in and return the old one, so
// a caller can put it back.
Handler* currentHandler = nullptr;
Guard currentGuard;

}  // namespace

Handler* setHandler(Handler* handler)
{
    Handler* previous = currentHandler;
    currentHandler = handler;
    return previous;
}

Guard setGuard(Guard guard)
{
    return std::exchange(currentGuard, std::move(guard));
}

Answer MsgBox(const QString& text, int style, const QString& title)
{
    const Message message{text, title, style};
    // A kept notice answers OK before the guard is asked, so a notice under a keeper is never
    // refused. With no handler, every box answers its default button.
    if (AvisosAdiados::guardar(message))
        return Answer::OK;
    if (currentGuard && !currentGuard(message))
        return defaultAnswer(style);
    return currentHandler ? currentHandler->show(message) : defaultAnswer(style);
}

void Beep()
{
    if (currentHandler)
        currentHandler->beep();
}

QList<Answer> buttonAnswers(int style)
{
    // buttons() is the low four bits, so the values 6 to 15 fall to the default branch and show OK
    // alone.
    switch (Message{{}, {}, style}.buttons()) {
    case OKCancel:
        return {Answer::OK, Answer::Cancel};
    case AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case YesNo:
        return {Answer::Yes, Answer::No};
    case RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    default:
        return {Answer::OK};
    }
}

// A default beyond the last button falls back to the first.
Answer defaultAnswer(int style)
{
    const QList<Answer> answers = buttonAnswers(style);
    // YesNo with DefaultButton3 (4 + 512) gives index 2, which is past the two answers, so the
    // result is Yes.
    const int index = Message{{}, {}, style}.defaultButton();
    return index < answers.size() ? answers.at(index) : answers.first();
}

QString caption(Answer answer)
{
    switch (answer) {
    case Answer::OK:
        return QStringLiteral("OK");
    case Answer::Cancel:
        return QStringLiteral("Cancelar");
    case Answer::Abort:
        return QStringLiteral("Abortar");
    case Answer::Retry:
        return QStringLiteral("Repetir");
    case Answer::Ignore:
        return QStringLiteral("Ignorar");
    case Answer::Yes:
        return QStringLiteral("Sim");
    case Answer::No:
        return QStringLiteral("Não");
    }
    return QString();
}

QStringList buttonCaptions(int style)
{
    QStringList captions;
    for (const Answer answer : buttonAnswers(style))
        captions.append(caption(answer));
    return captions;
}

std::optional<Answer> escapeAnswer(int style)
{
    const QList<Answer> answers = buttonAnswers(style);
    // AbortRetryIgnore and YesNo have neither OK alone nor Cancel, so Escape answers nothing for
    // them.
    if (answers == QList<Answer>{Answer::OK})
        return Answer::OK;
    if (answers.contains(Answer::Cancel))
        return Answer::Cancel;
    return std::nullopt;
}

}  // namespace msg
