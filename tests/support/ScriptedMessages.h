#pragma once
// Answers message boxes from a script while it lives. A test queues the
// messages it expects, each with the answer to give; every message shown is
// recorded. A message that is not the next one expected fails the test and
// gets its default answer; expectations still queued at the end fail it too.
//
//   ScriptedMessages messages;
//   messages.expect("O ficheiro de Trabalho não existe", msg::Answer::Yes)
//       .withTitle("Ficheiro Não Existe");

#include "platform/msg/MsgBox.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

class ScriptedMessages : public msg::Handler {
public:
    struct Expectation {
        QString text;  // a part of the message's text, or all of it with exactly()
        msg::Answer answer = msg::Answer::OK;
        bool wholeText = false;
        std::optional<QString> title;
        std::optional<int> icon;
        std::optional<int> style;

        Expectation& exactly();
        Expectation& withTitle(const QString& expectedTitle);
        Expectation& withIcon(int expectedIcon);
        Expectation& withStyle(int expectedStyle);  // buttons, icon and default

        bool matches(const msg::Message& message) const;
        QString describe() const;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    Expectation& expect(const QString& text, msg::Answer answer = msg::Answer::OK);

    // Every message shown so far, expected or not.
    const QList<msg::Message>& shown() const { return shown_; }
    // Expectations not met yet.
    qsizetype pending() const { return static_cast<qsizetype>(expected_.size()); }

    msg::Answer show(const msg::Message& message) override;
    void beep() override { ++beeps_; }
    // The beeps heard so far.
    int beeps() const { return beeps_; }

private:
    msg::Handler* previous_;
    std::deque<Expectation> expected_;  // a deque keeps references stable
    QList<msg::Message> shown_;
    int beeps_ = 0;
};
