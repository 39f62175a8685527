#pragma once

// The pen-day windows' tests: the cost windows' setting and the window,
// closed before the setting is undone.
#include "tests/costs/CustosTeste.h"

#include <optional>

template <class Janela>
class JanelaDiarioTeste : public CustosTeste {
protected:
    std::optional<Janela> janela;

    void TearDown() override
    {
        janela.reset();
        CustosTeste::TearDown();
    }
    void mostrar()
    {
        janela.emplace(printer());
        janela->show();
    }
};
