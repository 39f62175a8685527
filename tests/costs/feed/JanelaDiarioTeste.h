#pragma once

// The pen-day windows' tests share one setting: a data folder with the
// company's name, the Portuguese locale and the clock on 30 November 2026.
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QDate>
#include <QLocale>

#include <optional>

template <class Janela>
class JanelaDiarioTeste : public PrinterTest {
protected:
    std::optional<PastaDadosTeste> pasta;
    std::optional<ScriptedMessages> mensagens;
    Arranque::RegistoPersonal guardado;
    std::optional<Janela> janela;

    void SetUp() override
    {
        PrinterTest::SetUp();
        pasta.emplace();
        mensagens.emplace();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        Relogio::Fixar(QDate(2026, 11, 30));
        guardado = Arranque::DadosPersonal;
        Arranque::DadosPersonal.Nome = QStringLiteral("Agro-Pecuária do Montado, Lda.");
        Arranque::DadosPersonal.UsaLogo = false;
    }
    void TearDown() override
    {
        janela.reset();
        Arranque::DadosPersonal = guardado;
        Relogio::Fixar(QDate());
        QLocale::setDefault(QLocale::c());
        mensagens.reset();
        pasta.reset();
        PrinterTest::TearDown();
    }
    void mostrar()
    {
        janela.emplace(printer());
        janela->show();
    }
};
