#pragma once
// What the three corrections of a saved document share: the work under one
// write lock, whose refusals and failures are shown only once it has rolled
// back, and the checks they repeat under it.

#include "platform/msg/MsgBox.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <variant>

namespace Correccoes {

// The fields of a document (by its number, upper-cased) as stored now, for
// its correction window; or the message that leaves the window only
// "Cancelar": "O documento solicitado já não existe na tabela!..." under
// titulo, or the engine error that kept it from being read.
std::variant<QVariantList, msg::Message> LerDocumento(const QString& tabela, const QString& numero,
                                                      const QStringList& campos, const QString& titulo);

// A refusal found under the lock, to show after the rollback.
using Recusa = std::optional<msg::Message>;

// Runs the work under the write lock and commits when it refuses nothing.
// A refusal, a posting's failure, or an engine error (told as "Ocorreu o
// Erro: " with its number and description, then fimErro, under
// tituloErro) rolls everything back and is shown then: false.
bool SobBloqueio(const QString& tituloErro, const QString& fimErro, const std::function<Recusa()>& trabalho);

// The engine error of a document that another workstation deleted since
// it was shown: its header is no longer there.
[[noreturn]] void DocumentoDesapareceu();

// "Esta Guia tem movimentos em histórico..." under that title.
msg::Message AvisoHistorico(const QString& titulo);

// A movement of the document (by its type, 253 or 255) for one of the
// animals on its lines (the lines' table) has already passed to the book's
// history. Asked of the document itself, so that one whose book lines all
// lie in the history is refused too.
bool DocumentoEmHistorico(const QString& tabelaLinhas, const QString& numero, qint32 tipo);

// The side of a holding's book that a document opened (entry) or closed
// (exit) lines on.
struct LadoLivro {
    qint32 proprietario = 0;
    QString exploracao;
    bool saida = false;
};

// The sides of a Mod.253 guide, in their order: an exit guide closes lines
// in its origin, and one to an internal holding then opens lines in the
// destination; an entry guide opens lines in its destination.
QList<LadoLivro> LadosGuia253(qint32 sentido, qint32 saiPara, qint32 origemProp, const QString& origemExp,
                              qint32 destinoProp, const QString& destinoExp);

struct LinhaLivro {
    qint32 linha = 0;
    QString auricular;
};

// The book lines of one side that carry the document of that type, in line
// order, annulled ones too.
QList<LinhaLivro> LinhasDoLado(const LadoLivro& lado, const QString& numero, qint32 tipo);

}  // namespace Correccoes
