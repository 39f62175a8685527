#pragma once
// The header of a declaration about to be saved, tested as every
// declaration window tests it, in this order: some animal, a number, a
// valid number, an owner, a holding; each refusal with its beep and
// message. And what a declaration's save says when the number or the
// posting refuses it.

#include <QString>

namespace CabecalhoGuia {

// Where a refused test leaves the focus.
enum class Foco { Nenhum, Guia };

struct Cabecalho {
    bool temAnimais = false;
    QString guia;  // as typed
    bool numeroValido = false;
    qint32 proprietario = 0;
    QString exploracao;
};

bool VerificarCabecalho(const Cabecalho& c, Foco& foco);

// A new declaration whose number another one has.
void NumeroOcupado(const QString& numero);
// Lines added to a declaration that is no longer there.
void GuiaInexistente(const QString& numero);
// A save refused or failed under its lock, rolled back.
void GravacaoCancelada();

}  // namespace CabecalhoGuia
