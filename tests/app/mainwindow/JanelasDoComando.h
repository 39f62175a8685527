#pragma once
// Every window that a main-window command (or an opener) opens, handed to
// the test as soon as it shows; the test closes it (FecharComoUtilizador),
// or the command would wait on it.

#include "app/mainwindow/Principal.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers every message with its default button: these tests look at
// windows, not at what the commands say.
class RespostasPorOmissao : public msg::Handler {
public:
    RespostasPorOmissao() : anterior_(msg::setHandler(this)) {}
    ~RespostasPorOmissao() override { msg::setHandler(anterior_); }
    msg::Answer show(const msg::Message& message) override { return msg::defaultAnswer(message.style); }

private:
    msg::Handler* anterior_;
};

// A record card entering a new record closes only by its cancel.
inline void FecharComoUtilizador(QWidget* janela)
{
    auto* cancelar = janela->findChild<QPushButton*>("bNovo");
    if (cancelar && cancelar->text() == "Cancelar" && cancelar->isEnabled())
        cancelar->click();
    else
        janela->close();
}

// Runs `abrir` (a command, an opener) and hands `ver` each window it shows
// but `excepto`.
inline void VerJanelas(const std::function<void()>& abrir, const QWidget* excepto,
                       const std::function<void(QWidget*)>& ver)
{
    const auto verAbertas = [excepto, &ver] {
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (janela != excepto && janela->isVisible() && !qobject_cast<QMenu*>(janela))
                ver(janela);
        }
    };
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, verAbertas);
    vigia.start();
    abrir();
    verAbertas();
}

inline void VerJanelasDoComando(Principal& principal, const QString& comando, const std::function<void(QWidget*)>& ver)
{
    VerJanelas([&principal, &comando] { principal.Executar(comando); }, &principal, ver);
}
