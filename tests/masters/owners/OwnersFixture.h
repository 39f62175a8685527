#pragma once
// A data folder opened as at start-up with the administrator logged in,
// owners and holdings put in directly, the command levels of "Proprietarios"
// set per test, and a way to act on the card the next modal opening shows.

#include "tests/masters/partners/PartnerFixture.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <functional>

class OwnersFixture : public PartnerFixture {
protected:
    static void proprietario(int numero, const QString& nome = "Dono")
    {
        run("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (?, ?, ?)",
            {numero, QString::number(100000000 + numero), nome + ' ' + QString::number(numero)});
    }

    static void exploracao(int dono, const QString& marca, double area = 0)
    {
        run("INSERT INTO Exploracoes (Proprietario, Exploracao, Area) VALUES (?, ?, ?)", {dono, marca, area});
    }

    static void animal(const QString& auricular, int dono, const QString& marca, int situacao = 1,
                       const QVariant& nascimento = QVariant())
    {
        run("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, DtNascimento) VALUES (?, ?, ?, ?, ?)",
            {auricular, dono, marca, situacao, nascimento});
    }

    // The user's level on "Proprietarios".
    static void nivel(int n)
    {
        const QString comando = QStringLiteral("Proprietarios");
        run("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = ?", {comando});
        if (value("SELECT count(*) FROM globais.Manutencoes WHERE Comando = ?", {comando}).toInt() == 0)
            run("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES (?, 1)", {comando});
        run("DELETE FROM users.Perfis1 WHERE Comando = ?", {comando});
        run("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) "
            "SELECT Perfil, ?, 1, ? FROM users.Utilizadores WHERE Nome = 'Administrador'",
            {comando, n});
    }

    // Runs `accao` on the window of that class the next modal opening shows
    // (nested openings too); a card still open afterwards is closed.
    template <typename Janela>
    static void naJanela(std::function<void(Janela&)> accao)
    {
        auto* temporizador = new QTimer;
        QObject::connect(temporizador, &QTimer::timeout, [temporizador, accao] {
            auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
            if (!janela || !janela->isVisible())
                return;
            temporizador->stop();
            temporizador->deleteLater();
            accao(*janela);
            if (janela->isVisible()) {
                if (janela->ModoNovo)
                    janela->bNovo->click();
                janela->close();
            }
        });
        temporizador->start(5);
    }
};
