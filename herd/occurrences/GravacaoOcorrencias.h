#pragma once
// The saves of occurrences (AnimaisOcorrencias), on plain values: a batch
// of one holding's animals, all or nothing, and one occurrence of the
// animal card, new or corrected. Messages are shown only once the write
// transaction is over.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace GravacaoOcorrencias {

// One row of the batch as the grid holds it, texts as shown.
struct Linha {
    QString auricular;
    qint32 ocorrencia = 0;
    QString dtOcorrencia;
    QString guia;
    QString dtGuia;
    QString obs;
};

// Today for a date that is none; the document date only with a document.
struct Ocorrencia {
    QString auricular;
    qint32 ocorrencia = 0;
    QDate dtOcorrencia;
    QString numGuia;
    QDate dtGuia;
    QString obs;
};
Ocorrencia Ler(const Linha& linha, const QDate& hoje);

// The index of the first row saved as type 0 (no type), -1 when none.
int PrimeiraSemTipo(const QList<Linha>& linhas);

// Every row updates the occurrence of its key or adds it, in one write
// transaction; two rows of one key leave the lower one's values. An error
// undoes all of it, then shows "Ocorreu o Erro: ..." titled "Gravar
// Ocorrências" and answers false. `avancar` runs after each row.
bool GravarOcorrencias(qint32 proprietario, const QString& exploracao, const QList<Ocorrencia>& linhas,
                       const std::function<void(int)>& avancar = {});

// The single occurrence dialog's values.
struct Registo {
    QString auricular;
    QDate dtOcorrencia;
    qint32 ocorrencia = 0;
    qint32 proprietario = 0;
    QString exploracao;
    QString documento;
    QDate dtDocumento;  // invalid: none (Null)
    QString obs;
};

enum class Resultado { Gravado, JaExiste, NaoExiste, Erro };

// A new row; the key taken (or nothing inserted) answers JaExiste after
// "Registo Já Existe", another error Erro after its message.
Resultado Inserir(const Registo& r);
// The correction of the row of that key; NaoExiste when it is gone (no
// message: the caller asks whether to insert it), Erro after its message.
Resultado Corrigir(const Registo& r);

}  // namespace GravacaoOcorrencias
