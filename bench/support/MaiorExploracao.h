#pragma once
// The office folder (see EscritorioGerado) and the holding that the benchmark
// works on: by default the one with the most book lines, or the first row
// (owner, mark) of a SELECT that ranks them otherwise.

#include "bench/support/EscritorioGerado.h"
#include "core/ProgramState.h"
#include "platform/db/Statement.h"

#include <QString>

struct MaiorExploracao {
    EscritorioGerado pasta;
    qint32 proprietario = pasta.resumo().maiorProprietario;
    QString exploracao = pasta.resumo().maiorExploracao;

    MaiorExploracao() = default;

    explicit MaiorExploracao(const char* ordenadas)
    {
        db::Statement maior(Arranque::Dados().connection(), ordenadas);
        maior.step();
        proprietario = maior.value(0).toInt();
        exploracao = maior.value(1).toString();
    }
};
