#pragma once
// One value of one animal by its ear tag, with a fixed default when no
// animal has the tag: empty text, 0, false or a null date. Dates come back
// as dates; the window formats them.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Mod_Data {

QString NomeDoAnimal(const QString& auricular);
QString SiglaDoAnimal(const QString& auricular);
QString NumCasaDoAnimal(const QString& auricular);
QString PassaporteDoAnimal(const QString& auricular);
// Upper-cased; an animal without a recorded sex counts as male ("M"); empty
// when no animal has the tag.
QString SexoDoAnimal(const QString& auricular);
// The same for the field's value of a row read otherwise.
QString SexoDoValor(const QVariant& valor);
QDate DtNascimentoDoAnimal(const QString& auricular);
// The age today: calendar-month boundaries crossed for "m" (either case),
// days for any other interval; 0 without a birth date.
qint32 IdadeDoAnimal(const QString& auricular, const QString& intervalo);
qint16 RacaDoAnimal(const QString& auricular);
qint16 AptidaoDoAnimal(const QString& auricular);
QString AuricularMaeDoAnimal(const QString& auricular);
QString AuricularDaMae(const QString& auricular);
QString AuricularPaiDoAnimal(const QString& auricular);
QString AuricularDoPai(const QString& auricular);
QString NomeMaeDoAnimal(const QString& auricular);
QString NomePaiDoAnimal(const QString& auricular);
bool InseminacaoDoAnimal(const QString& auricular);
qint16 TransferenciaDoAnimal(const QString& auricular);
QString DadoraDoAnimal(const QString& auricular);
qint32 ProprietarioDoAnimal(const QString& auricular);
QString ExploracaoDoAnimal(const QString& auricular);
qint32 ParqueDoAnimal(const QString& auricular);
qint16 SituacaoDoAnimal(const QString& auricular);
// 0 for an empty tag without reading anything.
double PesoEntradaDoAnimal(const QString& auricular);
double GanhoDiarioDoAnimal(const QString& auricular);
double GanhoDiarioRegistado(const QString& auricular);
double PrecoCompraDoAnimal(const QString& auricular);

}  // namespace Mod_Data
