#pragma once
// The saves of lines added to a saved Mod.253 guide: the window's tests of
// the guide shown, in their order and with their own words for an exit and
// for an entry, then one write transaction in which the guide is tested
// again (still there, not printed meanwhile) with every new line, and the
// lines posted after the guide's own. Nothing is shown under the lock.

#include "data/posting/DadosGuias.h"

#include <QDate>
#include <QString>

namespace GravacaoLinhas253 {

// The guide as the window shows it.
struct Cabecalho {
    QString numero;
    int tipoDestino = 0;  // 0 slaughterhouse, 1 client, 2 internal holding, -1 another
    qint32 origemProp = 0;
    QString origemExp;
    QString destino;  // slaughterhouse code, client or owner number
    QString destinoExp;
    QDate dtSaida;
    QDate dtEntrada;
};

enum class Foco { Nenhum, Numero };

// The tests before an exit's lines are built; animais counts the rows with
// an ear tag.
bool VerificarSaida(const Cabecalho& c, int animais, Foco& foco);
bool VerificarEntrada(const Cabecalho& c, int animais, Foco& foco);

// The record's header for the guide shown, under the number it is stored
// with; its lines are the caller's.
Mod_Data::DadosGuia253 DadosSaida(const Cabecalho& c);
Mod_Data::DadosGuia253 DadosEntrada(const Cabecalho& c);

// One transaction; true once committed. A refusal or a failure rolls
// everything back and, the lock free, says so with the cancellation text
// of the direction.
bool Gravar(const Mod_Data::DadosGuia253& d);

}  // namespace GravacaoLinhas253
