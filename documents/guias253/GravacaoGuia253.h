#pragma once
// The save of a Mod.253 guide as both windows run it: the window's tests of
// the header in their order, then one transaction that takes the write
// lock, tests the number, the destination and every line again under it and
// posts the guide. An exit guide's official form is chosen before that
// transaction, drawn inside it from the guide as written, and printed and
// marked printed after the commit; a form given up or not drawn undoes the
// save and, the lock free, asks whether to save the guide unprinted.

#include "data/posting/DadosGuias.h"
#include "platform/msg/MsgBox.h"

#include <optional>

#include <QString>

class ImpressaoGuia253;

namespace GravacaoGuia253 {

// Where a refused test leaves the focus.
enum class Foco { Nenhum, Guia, Pais };

struct CabecalhoSaida {
    int animais = 0;
    QString guia;
    int pais = 0;  // -1 for none chosen
    qint32 proprietario = 0;
    QString exploracao;
    int saiPara = 0;
    QString matadouro;
    qint32 cliente = 0;
    qint32 destProprietario = 0;
    QString destExploracao;
    qint32 transportador = 0;
    bool imprimir = false;
};
// The exit window's tests, each with its message; false at the first that
// fails.
bool VerificarSaida(const CabecalhoSaida& c, Foco& foco);

struct CabecalhoEntrada {
    int animais = 0;
    QString guia;
    int pais = 0;
    qint32 fornecedor = 0;
    qint32 proprietario = 0;
    QString exploracao;
};
bool VerificarEntrada(const CabecalhoEntrada& c, Foco& foco);

// Under the write lock: the destination gone or the first line that no
// longer holds (repeated, left the origin, taken), with its message.
std::optional<msg::Message> RecusaDaGuia(const Mod_Data::DadosGuia253& guia);

// "Já existe uma guia com este número: N." when the number is taken.
bool NumeroLivre(const QString& numero);

// The guide in one transaction. With imprimir the official form is drawn
// inside it and printed after the commit (see above); a form given up or
// not drawn asks whether to save all the same.
// Any refusal or failure rolls everything back and, the lock released,
// says so; true once committed.
bool Gravar(const Mod_Data::DadosGuia253& guia, bool imprimir = false,
            ImpressaoGuia253* impressao = nullptr);

}  // namespace GravacaoGuia253
