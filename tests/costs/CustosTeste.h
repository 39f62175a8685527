#pragma once

// The cost windows' tests share one setting: a data folder with the
// company's name, the Portuguese locale and the clock on 30 November 2026
// (a test may set another day after SetUp).
#include "data/lookups/Relogio.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QDate>
#include <QLocale>

#include <optional>

class CustosTeste : public PrinterTest {
protected:
    std::optional<PastaDadosTeste> pasta;
    std::optional<ScriptedMessages> mensagens;
    std::optional<EmpresaTeste> empresa;

    void SetUp() override
    {
        PrinterTest::SetUp();
        pasta.emplace();
        mensagens.emplace();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        Relogio::Fixar(QDate(2026, 11, 30));
        empresa.emplace();
    }
    void TearDown() override
    {
        empresa.reset();
        Relogio::Fixar(QDate());
        QLocale::setDefault(QLocale::c());
        mensagens.reset();
        pasta.reset();
        PrinterTest::TearDown();
    }
};
