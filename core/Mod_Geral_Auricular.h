#pragma once
// The check digit of Portuguese ear tags ("PT" tags of 11 or 12 characters).
// Callers ask ValidacaoCDActiva first and only then AuricularValido; they
// warn the user themselves.

#include <QString>

namespace Mod_Geral {

// True when [Configuracao] ValidarCD of the shared settings file (default
// "1") begins with a number other than 0. Read on every call.
bool ValidacaoCDActiva();

// True for every tag that does not begin with "PT" (any case); otherwise
// the answer of ValidarCDAuricular.
bool AuricularValido(const QString& auricular);

// False only for an 11- or 12-character tag whose check digit differs from
// the computed one. A group too large for its integer width counts as a
// wrong check digit.
bool ValidarCDAuricular(const QString& auricular);

// The check digit (0 to 9) of the two-digit and the six-digit group.
qint16 CalcularCD(qint16 grupo2, qint32 grupo6);

}  // namespace Mod_Geral
