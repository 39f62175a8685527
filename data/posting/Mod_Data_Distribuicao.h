#pragma once
// The value of an animal that dies or disappears on its holding (purchase
// price and the costs it gathered there) spread in equal shares over the
// day's cost rows of the other animals of its owner, holding and pen.
// Called last in a declaration's or carcass record's save, when the
// production control is on.

#include "data/posting/DadosGuias.h"

#include <optional>

namespace Mod_Data {

// Who answers the two warnings of a pen without cost rows on the day.
class PerguntasDistribuicao {
public:
    virtual ~PerguntasDistribuicao() = default;
    // Yes to go on, No to stop the save; nothing when the question must
    // wait until no write lock is held (the save then rolls back, asks and
    // runs again with the answer).
    virtual std::optional<bool> responder(const QString& texto) = 0;
};

// False after a No, and when perguntas left a question waiting; a
// database error throws posting::Falha ("Distribuição do Valor Animal").
bool DistribuirValorAnimal255(const DadosGuia255& dados, PerguntasDistribuicao& perguntas);
bool DistribuirValorAnimal376(const DadosGuia376& dados, PerguntasDistribuicao& perguntas);

// Two decimals, a half away from zero, judged on the number's decimal
// form (110.125 gives 110.13, -0.125 gives -0.13).
double ArredondarCentimos(double valor);

// The title and the texts of the two warnings, for the day given.
QString TituloDistribuicao();
QString AvisoSemCalculos(const QDate& dia);
QString AvisoSemLancamentos(const QDate& dia);

}  // namespace Mod_Data
