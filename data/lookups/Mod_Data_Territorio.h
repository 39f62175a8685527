#pragma once
// Names of the codes by which holdings, owners and partners store their
// places: territorial division, postal code, production type. Empty text
// for a code without a row.

#include <QString>

namespace Mod_Data {

QString DescricaoDistrito(qint16 distrito);
// The municipality numbered within its district.
QString DescricaoConcelho(qint16 distrito, qint16 concelho);
QString DescricaoFreguesia(qint16 distrito, qint16 concelho, qint16 freguesia);
// The postal locality of a seven-digit postal code.
QString DesignacaoCodPostal(qint32 codigo);
QString DesignacaoTipoProducao(qint16 tipo);

}  // namespace Mod_Data
