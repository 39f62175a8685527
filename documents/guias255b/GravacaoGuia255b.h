#pragma once
// The save of a Mod.255-B declaration, new or with lines added: the header's tests in their
// order, the calf of the birth panel when its tag is given (complete, or
// "Dados Incorrectos"), each occurrence line with a tag under its own line
// number, the number free, then one transaction that takes the write lock,
// tests the number and every line again under it, posts the declaration
// and, when asked, prints the form before the commit. Every box is shown
// with the files free.

#include "data/posting/DadosGuias.h"
#include "documents/comum/CabecalhoGuia.h"
#include "documents/guias255/GravacaoGuia255.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class ImpressaoGuia255b;

namespace GravacaoGuia255b {

// Where a refused test leaves the focus.
using Foco = CabecalhoGuia::Foco;

struct Cabecalho {
    QString guia;  // as typed
    QDate dtDeclaracao;
    qint32 proprietario = 0;
    QString exploracao;
};

// The stored form of a typed number: a letter of the set and 1 to 9999999,
// of which at most seven characters are read (a12 -> A000012).
std::optional<QString> NumeroGuia(const QString& texto);

// The tests before the save, in order, each with its message; the record
// to post, or nothing. The calf counts when its tag is given; its panel
// said whether it is complete.
std::optional<Mod_Data::DadosGuia255> MontarGuia(const Cabecalho& c, const Mod_Data::DadosGuia255Nascimento& vitelo,
                                                 bool nascimentoCompleto,
                                                 const QList<GravacaoGuia255::LinhaOcorrencia>& ocorrencias,
                                                 Foco& foco);

// The same for lines added to a saved declaration: temAnimais counts its
// saved birth and rows too; the calf (tag empty when none) and the new
// occurrence rows are the record's only lines; the declaration must still
// be there ("Guia Não Existe").
std::optional<Mod_Data::DadosGuia255> MontarEdicao(const Cabecalho& c, bool temAnimais,
                                                   const Mod_Data::DadosGuia255Nascimento& vitelo,
                                                   bool nascimentoCompleto,
                                                   const QList<GravacaoGuia255::LinhaOcorrencia>& ocorrencias,
                                                   Foco& foco);
// The added lines posted in one transaction, the header row untouched and
// nothing printed; true once committed.
bool GravarEdicao(const Mod_Data::DadosGuia255& d);

// One transaction with its lines tested again under the lock; with
// imprimir, the form drawn inside it and printed after the commit
// (impressao null: the program's own). Any refusal or failure rolls
// everything back and, the lock released, says so; true once committed.
bool Gravar(const Mod_Data::DadosGuia255& d, bool imprimir, ImpressaoGuia255b* impressao = nullptr);

}  // namespace GravacaoGuia255b
