#pragma once
// The save of a Mod.255 declaration as its windows run it: the header's
// tests in their order, each grid row with a tag tested and turned into a
// line under its own row number, then one transaction that takes the write
// lock, tests the number and every line again under it and posts the
// births, deaths, disappearances and ear-tag losses. Every box is shown
// with the files free.

#include "data/posting/DadosGuias.h"
#include "documents/comum/CabecalhoGuia.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace GravacaoGuia255 {

// Where a refused test leaves the focus.
using Foco = CabecalhoGuia::Foco;

// The stored form of a typed number: a letter of the set and 1 to 999999
// (a5 -> A000005); the box holds seven characters.
std::optional<QString> NumeroGuia(const QString& texto);

struct Cabecalho {
    QString guia;  // as typed
    QDate dtGuia;
    QDate dtOcorreInf;
    QDate dtOcorreSup;
    qint32 proprietario = 0;
    QString exploracao;
};

// A row of the births grid, its cells read; Linha is its row number.
using LinhaNascimento = Mod_Data::DadosGuia255Nascimento;

// A row of the occurrence grid with its four ticks.
struct LinhaOcorrencia {
    qint32 Linha = 0;
    QString Auricular;
    QDate DtOcorrencia;
    bool Morte = false;
    bool Desapareceu = false;
    bool Queda1 = false;
    bool Queda2 = false;
};

// A calf row complete enough to be saved: birth date, sex, breed, dam,
// aptitude and pen.
bool VerificarLinhaNascimento(const LinhaNascimento& l);
// An occurrence row with a tick and a date.
bool VerificarLinhaOcorrencia(const LinhaOcorrencia& l);
// The occurrence code of a row's ticks (the last of Morte, Desapareceu,
// Queda1, Queda2 that is ticked).
qint32 CodigoOcorrencia(const LinhaOcorrencia& l);

// The tests before the save, in order, each with its message; the record
// to post, or nothing. Rows whose tag is blank are skipped; tags are kept
// trimmed, so blanks round one never make a second animal. The occurrence
// rows with a tag that the grid holds, saved ones included, count as
// animals: a declaration with a saved occurrence saves with no new line.
std::optional<Mod_Data::DadosGuia255> MontarGuia(const Cabecalho& c, const QList<LinhaNascimento>& nascimentos,
                                                 const QList<LinhaOcorrencia>& ocorrencias, Foco& foco,
                                                 int ocorrenciasNaGrelha = 0);

// A new declaration (nova) or the lines added to a saved one, in one
// transaction with its lines tested again under the lock. Any refusal or
// failure rolls everything back and, the lock released, says so; true
// once committed.
bool Gravar(const Mod_Data::DadosGuia255& d, bool nova);

}  // namespace GravacaoGuia255
