#pragma once
// Lookups on the access model: the profiles of the users file and the
// commands with access levels of the globals file.

#include <QString>

namespace Mod_Data {

// Whether the profile holds the right to the automatic daily calculations
// (`Perfis.Calculos` not 0); false while the users file is closed.
bool PerfilComCalculos(qint16 perfil);

// The profile's `Designacao`; empty when there is none. Throws db::Error
// while the users file is closed.
QString DesignacaoPerfil(qint16 perfil);

// Whether profiles grant the command at access levels (`Manutencoes` row
// with `Manutencao` 1). Throws db::Error while the globals file is closed.
bool ComandoTemNiveis(const QString& comando);

}  // namespace Mod_Data
