#pragma once
// The save of the weighing entry window, on plain rows: the weighings of
// one owner, holding and date of the rows the user edited since the
// reading. Each edited row's weighing of that date is deleted, and added
// again with the row's weight and growth when its weight is not 0. Rows
// left alone keep what is stored, so a weighing a colleague saved
// meanwhile for one of them survives. The growth questions come before
// the write transaction, never under it.

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace GravarPesagens {

struct Linha {
    QString auricular;
    double peso = 0;         // the values the cells show; an empty cell is 0
    double crescimento = 0;
    bool alterada = false;   // edited since the reading
};

struct Pesagens {
    qint32 proprietario = 0;
    QString exploracao;
    QDate data;
    std::vector<Linha> linhas;  // in the grid's order
};

// "Existem lançamentos de pesagens sem existir ..." once for every row,
// in order, that has a weight but no growth; false at the first No.
bool ConfirmarCrescimentos(const std::vector<Linha>& linhas);

// One write transaction; progress gets the rows done so far. db::Error
// passes with nothing stored.
void Gravar(db::Connection& ligacao, const Pesagens& pesagens, const std::function<void(int)>& progresso = {});

}  // namespace GravarPesagens
