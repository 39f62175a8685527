#pragma once
// The save of the annex window: the years of every current line into
// LivrosAnexo in one write transaction, all or nothing. A line the history
// holds is not written. A year the user left alone keeps what is stored,
// so a colleague's save since the load survives, an empty one becoming 0;
// a line without a record gets one (zeros where nothing was typed), and
// every line written gets today's DtControlo.

#include "book/printing/LinhasAnexo.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace GravacaoAnexo {

struct Linha {
    qint32 linha = 0;
    bool historico = false;
    // The cells as typed; each read by its leading number, empty as 0.
    std::array<QString, LinhasAnexo::NumeroAnos> anos;
    std::array<bool, LinhasAnexo::NumeroAnos> editados{};
};

// The year a cell's text stands for: its leading number rounded, 0 when
// it has none or it does not fit the field.
qint16 Ano(const QString& texto);

// Throws db::Error after the rollback. progresso, when given, hears each
// row done (history rows included).
void Gravar(db::Connection& ligacao, qint32 proprietario, const QString& exploracao, const std::vector<Linha>& linhas,
            const QDate& hoje, const std::function<void(int)>& progresso = {});

}  // namespace GravacaoAnexo
