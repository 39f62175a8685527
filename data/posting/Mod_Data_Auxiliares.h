#pragma once
// Small questions the windows ask about animals, holdings, dates and
// growth. They write nothing and catch nothing: a database error reaches
// the caller.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Mod_Data {

// With avisar, a missing animal is also told in a message box.
bool ExisteAnimal(const QString& auricular, bool avisar);
// The holding's daily cost over its valid animals, to the cent; 0 without
// animals.
double CustoDiarioPorAnimal(qint32 proprietario, const QString& exploracao);
// The holding's valid animals in a pen, or in every pen for -1.
qint32 ContarAnimaisValidos(qint32 proprietario, const QString& exploracao, qint32 parque);
// Interval boundaries crossed from the date to today ("m" months by their
// numbers alone, "yyyy" years, "q" quarters, "ww" weeks from Sunday, "w"
// whole weeks, "d" or "y" days); 0 for a value that is no date.
qint32 TempoDecorrido(const QVariant& data, const QString& intervalo);
// The same to the day given: a long list reads today's date once.
qint32 TempoDecorrido(const QVariant& data, const QString& intervalo, const QDate& hoje);

struct DadosAscendente {
    QString SIA;
    QString Nome;
    QString Sexo;
    QDate DtNascimento;  // invalid when none
    QString NumCasa;
    QString Origem;
    QString Criador;
    QString Mae;
    QString MaeNome;
    QString Pai;
    QString PaiNome;
    bool Encontrado = false;
};
DadosAscendente LerAscendente(const QString& sia);

// The date the months later (earlier when negative); a day past the end of
// the target month gives the 1st of the month after. An invalid date comes
// back as it is.
QDate SomarMeses(const QDate& data, qint16 meses);

// Any animal record at all, whatever its situation.
bool ExploracaoTemAnimais(qint32 proprietario, const QString& exploracao);
bool ExploracaoTemParques(qint32 proprietario, const QString& exploracao);
double CrescimentoDaRaca(qint16 raca);
// The growth of the animal's last weighing at the holding, else of its
// latest weighing there with a positive growth, else of its breed.
double CrescimentoDoAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao);

}  // namespace Mod_Data
