#pragma once
// The generator's office folder (100,000 animals) made afresh in a temporary
// folder and opened in the program's workspace, today fixed at the
// generator's reference date and nobody logged in: what the document
// benchmarks start from before adding rows of their own.

#include "bench/support/SqlCru.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "tests/support/Gerador.h"
#include "tests/support/TestDataFolder.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

struct EscritorioGerado {
    QTemporaryDir dir;
    gerador::Resumo resumo;

    EscritorioGerado()
    {
        gerador::Pedido p;
        p.predefinicao = gerador::Predefinicao::Escritorio;
        resumo = gerador::gerar(dir.path(), p);
        Arranque::DriveTrabalhoActual = dir.path();
        Relogio::Fixar(p.referencia);
        TestDataFolder::openWorkspace(dir.path());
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
        const QByteArray exp = resumo.maiorExploracao.toUtf8();
        sqlite3_bind_int64(st, 1, resumo.maiorProprietario);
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
