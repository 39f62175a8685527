/*
 * Implements a message handler that replaces the installed one while the object lives: the
 * constructor installs it and keeps the previous one, and the destructor puts that back and fails
 * the test once for each expectation left. expect appends to a queue and hands back the new entry,
 * so the with… setters chain on it. show records every message and compares it only with the front
 * of the queue, never further down, so expectations must be queued in the order the messages
 * appear.
 */
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

QString describe(const msg::Message& message)
{
    return QStringLiteral("\"%1\" (title \"%2\", style %3)").arg(message.text, message.title).arg(message.style);
}

}  // namespace

ScriptedMessages::Expectation& ScriptedMessages::Expectation::exactly()
{
    wholeText = true;
    return *this;
}

ScriptedMessages::Expectation& ScriptedMessages::Expectation::withTitle(const QString& expectedTitle)
{
    title = expectedTitle;
    return *this;
}

ScriptedMessages::Expectation& ScriptedMessages::Expectation::withIcon(int expectedIcon)
{
    icon = expectedIcon;
    return *this;
}

ScriptedMessages::Expectation& ScriptedMessages::Expectation::withStyle(int expectedStyle)
{
    style = expectedStyle;
    return *this;
}

bool ScriptedMessages::Expectation::matches(const msg::Message& message) const
{
    // Without exactly() the expected text only has to appear inside the message, so expect("não
    // existe") matches "O ficheiro de Trabalho não existe"; title, icon and style are checked only
    // when they were set.
    const bool textMatches = wholeText ? message.text == text : message.text.contains(text);
    return textMatches && (!title || message.title == *title) && (!icon || message.icon() == *icon)
           && (!style || message.style == *style);
}

QString ScriptedMessages::Expectation::describe() const
{
    QString description = QStringLiteral("\"%1\"").arg(text);
    if (title)
        description += QStringLiteral(" (title \"%1\")").arg(*title);
    if (icon)
        description += QStringLiteral(" (icon %1)").arg(*icon);
    if (style)
        description += QStringLiteral(" (style %1)").arg(*style);
    return description;
}

ScriptedMessages::ScriptedMessages()
    : previous_(msg::setHandler(this))
{
}

ScriptedMessages::~ScriptedMessages()
{
    // The previous handler is back before the leftover expectations are reported, one failure
    // each.
    msg::setHandler(previous_);
    for (const Expectation& expectation : expected_)
        ADD_FAILURE() << "Expected message never shown: " << expectation.describe().toStdString();
}

ScriptedMessages::Expectation& ScriptedMessages::expect(const QString& text, msg::Answer answer)
{
    Expectation expectation;
    expectation.text = text;
    expectation.answer = answer;
    // The returned reference stays valid while more expectations are queued, since emplace_back on
    // a deque does not move existing elements.
    return expected_.emplace_back(std::move(expectation));
}

msg::Answer ScriptedMessages::show(const msg::Message& message)
{
    shown_.append(message);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message: " << describe(message).toStdString();
        // An unexpected message still gets an answer, the default for its style, so the code under
        // test carries on.
        return msg::defaultAnswer(message.style);
    }
    if (!expected_.front().matches(message)) {
        ADD_FAILURE() << "Unexpected message: " << describe(message).toStdString()
                      << "\n  expected: " << expected_.front().describe().toStdString();
        return msg::defaultAnswer(message.style);
    }
    const msg::Answer answer = expected_.front().answer;
    // Only a matched expectation is consumed; after a mismatch the same one stays at the front for
    // the next message.
    expected_.pop_front();
    return answer;
}
