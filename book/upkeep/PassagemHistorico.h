#pragma once
// Passing a holding's closed book lines to history, on plain values: the
// lines whose exit date is on or before a date, and their move from the
// book into the history table, field by field by name, all in one write
// transaction. Nothing is shown while it is open: a failure rolls every
// line back and then reports.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace PassagemHistorico {

// One selected line as the window lists it.
struct LinhaLivro {
    qint32 Linha = 0;
    QString Auricular;
    QDate DtNascimento;
    QString Sexo;
    QString AuricularMae;
    QDate SaiDataSaida;
    QDate MorteData;
    qint32 Desaparecido = 0;
    qint32 MortoExploracao = 0;
    QString SaiMatadouro;
    QString SaiExploracao;
    QString SaiDocumento;
    qint32 SaiDocumentoTipo = 0;
};

// The book's lines with an exit date on or before ate, by line number;
// deleted lines too, lines without an exit date never. db::Error passes.
std::vector<LinhaLivro> SeleccionarLinhas(qint32 proprietario, const QString& exploracao, const QDate& ate);

// Moves one line inside the caller's write transaction: none when it is no
// longer in the book; a history row of the same number is replaced only
// when it holds the same animal. A refusal or an error throws
// posting::Falha with the pass's message.
bool PassarLinhaHistorico(qint32 proprietario, const QString& exploracao, qint32 linha);

// Every line in one write transaction; progresso is told after each line
// (how many done). On a failure all is rolled back, then its message shown,
// and false.
bool PassarHistorico(qint32 proprietario, const QString& exploracao, const QList<qint32>& linhas,
                     const std::function<void(int feitas)>& progresso = {});

}  // namespace PassagemHistorico
