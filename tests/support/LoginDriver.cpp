/*
 * A 5 ms timer looks among the top-level widgets for a visible fEntrada and answers it from the
 * queue that enter() and cancel() fill, in the order they were called. A queue entry with no value
 * stands for pressing Cancelar. The driver is meant to exist before the modal window opens, so the
 * timer is already running while the window's own event loop blocks the test.
 */
#include "tests/support/LoginDriver.h"

#include "users/login/fEntrada.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

fEntrada* shownLogin()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* login = qobject_cast<fEntrada*>(widget);
        if (login && login->isVisible())
            return login;
    }
    return nullptr;
}

}  // namespace

LoginDriver::LoginDriver()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

LoginDriver& LoginDriver::enter(const QString& name, const QString& password)
{
    attempts_.push_back(Attempt{name, password});
    return *this;
}

LoginDriver& LoginDriver::cancel()
{
    attempts_.push_back(std::nullopt);
    return *this;
}

void LoginDriver::tick()
{
    fEntrada* login = shownLogin();
    if (!login) {
        seen_ = nullptr;
        return;
    }
    // A new window counts once and records the name it proposed before anything is typed. So does
    // the same object shown again after a tick that found no window, since that tick reset seen_
    // to null.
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
    // Each tick that still finds the window takes one more entry, so a refused login is met by the
    // next queued attempt about 5 ms later.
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
