#pragma once
// The two saved queries of each animal's last weighing per owner and
// holding, made once per work file: XvwUltimasDatasPesagens (Detentor,
// Exploracao, Auricular, UltimaDtPesagem) and XvwUltimasPesagens (Detentor,
// Exploracao, Auricular, DtPesagem, Peso, Crescimento).

namespace Mod_Data {

// Creates whichever of the two is missing; an existing one is left as it
// is. False, without a message, when a creation fails (the first query
// made before the failure stays).
bool CriarConsultasPesagens();

}  // namespace Mod_Data
