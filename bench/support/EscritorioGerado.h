#pragma once
// The generator's office folder (100,000 animals), a copy of the one made once
// per build of the benchmark, opened in the program's workspace with today
// fixed at the generator's reference date (see PastaGerada): where every
// benchmark on the office folder starts, outside its timed loop.

#include "bench/support/SqlCru.h"
#include "tests/support/PastaGerada.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QStringList>

#include <stdexcept>

struct EscritorioGerado : PastaGerada {
    EscritorioGerado()
        : PastaGerada(gerador::Predefinicao::Escritorio)
    {
    }

    // The first `quantos` (-1: all) present animals of the largest holding
    // whose book line is still open, the females alone if asked; throws when
    // fewer are left.
    QStringList presentesDaMaior(int quantos, bool soFemeas = false) const
    {
        const QByteArray sql = QByteArray("SELECT Auricular FROM Animais WHERE Proprietario = ? AND Exploracao = ?"
                                          " AND Situacao = 1")
                               + (soFemeas ? " AND Sexo = 'F'" : "")
                               + " AND Auricular IN (SELECT Auricular FROM Livros WHERE SaiDocumentoTipo = 0) LIMIT ?";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(ligacaoCrua(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(ligacaoCrua()));
        const QByteArray exp = resumo().maiorExploracao.toUtf8();
        sqlite3_bind_int64(st, 1, resumo().maiorProprietario);
        sqlite3_bind_text(st, 2, exp.constData(), int(exp.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, quantos);
        QStringList r;
        while (sqlite3_step(st) == SQLITE_ROW)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (r.size() < quantos)
            throw std::runtime_error("not enough animals left");
        return r;
    }
};
