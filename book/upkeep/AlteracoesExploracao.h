#pragma once
// The logged changes to a holding's book data, as the change list shows
// them: by date and time, then by ID. db::Error passes.

#include <QDateTime>
#include <QString>

#include <vector>

namespace AlteracoesExploracao {

struct Alteracao {
    qint32 ID = 0;
    QDateTime DtAlteracao;
    QString Utilizador;
    QString Campo;
    QString ValorAnt;
    QString ValorPos;
};

std::vector<Alteracao> Ler(qint32 proprietario, const QString& exploracao);

}  // namespace AlteracoesExploracao
