#pragma once
// The shared options of the settings file as typed values with their
// defaults. Each call reads the file again, so a change saved on any
// workstation shows at the next call; none touches a database.

#include <QtGlobal>

namespace Mod_Data {

// [Configuracao] VerSangueL: whether the other parks of the holding join the
// consanguinity check.
qint16 ConsanguinidadeTodosParques();
// [Configuracao] VerSangue and VerSangueN: generations searched by the
// consanguinity check; 0 none.
qint16 GeracoesConsanguinidade();
// [DadosRemessa] Copias: copies of the exit-guide document.
qint16 CopiasGuiaSaida();
// [Configuracao] IdadeParir: minimum calving age in months.
qint16 IdadeMinimaParir();
// [Configuracao] PartosInvalidos: refuse (true) or only question an
// implausible calving.
bool RecusarPartosInvalidos();
// [Configuracao] IntervaloPartos: minimum days between two calvings; 0 turns
// the calving checks off.
qint32 IntervaloEntrePartos();
// [Configuracao] ManterNumCasa: an animal keeps its house number on an exit
// to an internal holding.
bool ManterNumeroCasa();
// [Configuracao] LivrosColDesap: the book column that marks a missing animal
// (0 exit date, 1 death date, 2 both); any other value, -1 beyond 16 bits,
// marks none.
qint16 ColunaDesaparecidos();
// [Configuracao] ControloProducao: production control on (exactly 1).
bool ControloProducaoActivo();

}  // namespace Mod_Data
