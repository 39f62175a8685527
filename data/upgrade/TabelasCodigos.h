#pragma once
// The code tables that later releases added (countries, birth and calving
// types) with their first rows, the breed's aptitude and growth, a holding's
// area, and the display masks of the listing field catalogue.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// These catch nothing: a db::Error reaches the caller with the step's table
// as it was. Each creates or adds only what is missing.
void AdicionarCampoTbRacasAptidao(const db::Database& DBase);
void AdicionarCampoTbRacasCrescimento(const db::Database& DBase);
void AdicionarCampoExploracoesArea(const db::Database& DBase);
void AdicionarTabelaTbTipoNascimento(const db::Database& DBase);  // with its 3 rows
void AdicionarTabelaTbTipoParto(const db::Database& DBase);       // with its 5 rows
void AdicionarTabelaTbPaises(const db::Database& DBase);          // with Portugal
// `CamposListas.Mascara` of the globals file, and the masks of four fields,
// written only in the run that adds the field.
void AdicionarCampoCamposListasMascara(const db::Database& DBGlobais);

}  // namespace mod_VerEstruturas
