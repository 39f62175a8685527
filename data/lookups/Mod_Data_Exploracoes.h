#pragma once
// One field of a holding by owner number and mark, or of a pen by those
// and its number; the holding's one-line address; and the two checks that
// guard deleting an owner or a pen. Empty text, 0, false or a null date
// when the record or the field is missing.

#include <QDate>
#include <QString>

namespace Mod_Data {

double AreaDaExploracao(qint32 proprietario, const QString& exploracao);
// The code as decimal digits; "0" when the holding or the code is missing.
QString CodPostalDaExploracao(qint32 proprietario, const QString& exploracao);
// The municipality's name (a missing district or municipality code counts
// as 0).
QString ConcelhoDaExploracao(qint32 proprietario, const QString& exploracao);
QString LocalidadeDaExploracao(qint32 proprietario, const QString& exploracao);
QString Mod256DaExploracao(qint32 proprietario, const QString& exploracao);
QString MoradaDaExploracao(qint32 proprietario, const QString& exploracao);
QDate DtAberturaLivro(qint32 proprietario, const QString& exploracao);
QDate LivroDtAberturaDaExploracao(qint32 proprietario, const QString& exploracao);
QString DesignacaoDaExploracao(qint32 proprietario, const QString& exploracao);
QString LivroNumeroDaExploracao(qint32 proprietario, const QString& exploracao);
QString NumeroLivro(qint32 proprietario, const QString& exploracao);
QString LivroAnexoDaExploracao(qint32 proprietario, const QString& exploracao);
// The locality of production, or the locality when that is empty.
QString LocProducaoDaExploracao(qint32 proprietario, const QString& exploracao);
QDate InicioDaExploracao(qint32 proprietario, const QString& exploracao);
QString TipoProducaoDaExploracao(qint32 proprietario, const QString& exploracao);
// Street - place - code "####-###" and its postal locality.
QString EnderecoDaExploracao(qint32 proprietario, const QString& exploracao);
bool ProprietarioTemExploracoes(qint32 proprietario);

QString LocalizacaoDoParque(qint32 proprietario, const QString& exploracao, qint32 parque);
QString ResponsavelDoParque(qint32 proprietario, const QString& exploracao, qint32 parque);
QString TelefoneDoParque(qint32 proprietario, const QString& exploracao, qint32 parque);
QString DesignacaoDoParque(qint32 proprietario, const QString& exploracao, qint32 parque);
// Any animal record placed in the pen, whatever its situation.
bool ParqueTemAnimais(qint32 proprietario, const QString& exploracao, qint32 parque);

}  // namespace Mod_Data
