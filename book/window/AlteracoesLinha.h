#pragma once
// The change log of one book line: its rows, oldest first, and the one
// thing of a row that may be rewritten, its observation.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace AlteracoesLinha {

struct Alteracao {
    qint32 ID = 0;
    qint32 Linha = 0;
    QVariant DtAlteracao;  // a QDateTime, or Null
    QString Campo;
    QString ValorAnt;
    QString ValorPos;
    QString Utilizador;
    QString Obs;
};

// The rows of the line, by line and then by the moment of the change.
std::vector<Alteracao> Ler(qint32 proprietario, const QString& exploracao, qint32 linha);
// The observation of one row; nothing when there is no such row.
std::optional<QString> Observacao(qint32 id);
// Rewrites the observation of one row in one write transaction (an empty
// text stays empty, not Null); false when there is no such row. db::Error
// passes, after the rollback.
bool GravarObservacao(qint32 id, const QString& obs);

}  // namespace AlteracoesLinha
