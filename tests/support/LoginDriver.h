#pragma once
// Answers the login window while it is shown modally: each attempt types a
// name and a password and presses "Entrar >>", or presses "Cancelar". A
// window still open when the attempts run out is cancelled and fails the
// test, so that a test never hangs on it.

#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

class QWidget;

class LoginDriver {
public:
    LoginDriver();

    LoginDriver& enter(const QString& name, const QString& password = QString());
    LoginDriver& cancel();

    // The window as it was first found, before any attempt.
    QString proposedName() const { return proposedName_; }
    int shown() const { return shown_; }

private:
    struct Attempt {
        QString name;
        QString password;
    };

    void tick();

    QTimer timer_;
    std::deque<std::optional<Attempt>> attempts_;
    QWidget* seen_ = nullptr;
    QString proposedName_;
    int shown_ = 0;
};
