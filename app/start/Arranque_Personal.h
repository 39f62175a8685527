#pragma once
// The company details that printouts and the status bar show.

namespace Arranque {

// Reads the company details file and the logo settings into DadosPersonal;
// false, DadosPersonal unchanged, on any failure.
bool CarregarDadosPersonal();

}  // namespace Arranque
