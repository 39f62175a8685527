#pragma once
// Answers the login window while it is shown modally: each attempt types a
// name and a password and presses "Entrar >>", or presses "Cancelar". A
// window still open when the attempts run out is cancelled and fails the
// test, so that a test never hangs on it.

#include "users/login/fEntrada.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

class LoginDriver {
public:
    struct Attempt {
        QString name;
        QString password;
    };

    LoginDriver()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    LoginDriver& enter(const QString& name, const QString& password = QString())
    {
        attempts_.push_back(Attempt{name, password});
        return *this;
    }
    LoginDriver& cancel()
    {
        attempts_.push_back(std::nullopt);
        return *this;
    }

    // The window as it was first found, before any attempt.
    QString proposedName() const { return proposedName_; }
    int shown() const { return shown_; }

private:
    static fEntrada* window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* login = qobject_cast<fEntrada*>(widget);
            if (login && login->isVisible())
                return login;
        }
        return nullptr;
    }

    void tick()
    {
        fEntrada* login = window();
        if (!login) {
            seen_ = nullptr;
            return;
        }
        if (login != seen_) {
            seen_ = login;
            ++shown_;
            proposedName_ = login->NomeUser->text();
        }
        if (attempts_.empty()) {
            ADD_FAILURE() << "login window shown with no attempt left";
            login->bCancelar->click();
            return;
        }
        const std::optional<Attempt> attempt = attempts_.front();
        attempts_.pop_front();
        if (!attempt) {
            login->bCancelar->click();
            return;
        }
        login->NomeUser->setText(attempt->name);
        login->Senha->setText(attempt->password);
        login->bEntrar->click();
    }

    QTimer timer_;
    std::deque<std::optional<Attempt>> attempts_;
    QWidget* seen_ = nullptr;
    QString proposedName_;
    int shown_ = 0;
};
