#pragma once
// Names and values of the code tables by code; empty text, 0 or a null
// date when the code has no row.

#include <QDate>
#include <QString>

namespace Mod_Data {

QString DesignacaoRaca(qint16 raca);
double CrescimentoDiarioDaRaca(qint16 raca);
qint16 AptidaoDaRaca(qint16 raca);
QString DesignacaoCor(qint16 cor);
QString DesignacaoSituacao(qint16 situacao);
QString DesignacaoOcorrencia(qint32 ocorrencia);
// Ancestors recorded as males only: a female with the same SIA gives the
// default.
QString NomeDoReprodutor(const QString& sia);
QDate DtNascimentoDoReprodutor(const QString& sia);

}  // namespace Mod_Data
