#pragma once
// The header of a declaration about to be saved, tested as every
// declaration window tests it, in this order: some animal, a number, a
// valid number, an owner, a holding; each refusal with its beep and
// message; the record it heads. And what a declaration's save says when
// the number or the posting refuses it.

#include "data/posting/DadosGuias.h"
#include "data/posting/GravarDocumento.h"

#include <QDate>
#include <QString>

#include <optional>

namespace CabecalhoGuia {

// Where a refused test leaves the focus.
enum class Foco { Nenhum, Guia };

struct Cabecalho {
    bool temAnimais = false;
    QString guia;                   // as typed
    std::optional<QString> numero;  // its stored form, when valid
    QDate emissao;
    qint32 proprietario = 0;
    QString exploracao;
};

// The record with the header's number, date, owner and holding, or nothing.
std::optional<Mod_Data::DadosGuia255> VerificarCabecalho(const Cabecalho& c, Foco& foco);

// A new declaration whose number another one has.
void NumeroOcupado(const QString& numero);
// Lines added to a declaration that is no longer there.
void GuiaInexistente(const QString& numero);
// True once committed; otherwise says why the save was refused.
bool Gravada(Mod_Data::ResultadoGravacao r, const QString& numero);

}  // namespace CabecalhoGuia
