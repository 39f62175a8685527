#pragma once
// Posting of the missing automatic daily calculations: for every listed
// animal, one row of AnimaisCalculosAutomaticos per day from the day after
// its last calculation (or from its entry day) to today, each day taken
// when the animal's turn comes. A day that has a row already keeps it, so
// two workstations posting one list add nothing twice. Everything in one
// write transaction, which the running totals are rebuilt in before the
// commit; no message is shown: failures come back for the window to show
// once the transaction has ended.

#include "platform/msg/MsgBox.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Error;
}

namespace CalculosDiarios {

// One animal of the list table.
struct AnimalEmFalta {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    QString Auricular;
    QString NumCasa;
    QString Sexo;
    QDate DtNascimento;
    QDate DtEntrada;
    QDate UltDtCalculo;    // invalid when it has none
    QVariant GanhoDiario;  // null when empty
};

// The animals of the list table, by owner, holding and pen (ear tag last).
std::vector<AnimalEmFalta> LerAnimaisEmFalta(const QString& tabela);

// The day after the last calculation, else the entry day (invalid when it
// has neither).
QDate PrimeiroDiaEmFalta(const QDate& ultDtCalculo, const QDate& dtEntrada);

// Where a posting stands, for its window: names as "Nome [n]" while
// posting, plain names while the totals are rebuilt (emAcumulados).
struct Progresso {
    QString proprietario;
    QString exploracao;
    QString auricular;
    QDate dia;
    bool emAcumulados = false;
    double percentagem = 0;  // 0 to 100
};
// Told at most every 100 ms, and at each change of holding or pen.
using Avanco = std::function<void(const Progresso&)>;
// Today, asked at each animal's turn.
using Hoje = std::function<QDate()>;

struct Resultado {
    // The posting's failure ("Ocorreu o Erro: ... Operação cancelada!..."):
    // nothing of it was kept.
    std::optional<msg::Message> erro;
    // The totals' failure: the rows were kept, the totals as they were.
    std::optional<msg::Message> erroAcumulados;
    int linhas = 0;  // rows added
};

// The prompt's posting: each day's weight is the animal's daily gain, its
// cost the holding's daily cost over its valid animals, to the cent (0
// without animals); an empty daily gain fails the whole posting.
Resultado EfectuarCalculosEmFalta(const std::vector<AnimalEmFalta>& animais, const Hoje& hoje,
                                   const Avanco& avanco = {});

// One animal of the review, with the values it is to be posted with.
struct CalculoRevisto {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    QString Auricular;
    QDate PrimeiroDia;
    double Peso = 0;
    double CustoAdmin = 0;
};
struct CustoExploracao {
    qint32 Proprietario = 0;
    QString Exploracao;
    double CustoDiario = 0;
};

// The review's posting: the animals' days with their own values and, when
// given, the holdings' daily costs (a holding that is gone is passed
// over). The totals are left to the prompt and the main window's check.
Resultado GravarCalculosRevistos(const std::vector<CalculoRevisto>& animais,
                                 const std::vector<CustoExploracao>& custos, const Hoje& hoje,
                                 const std::function<void(double percentagem)>& avanco = {});

// The title of the posting's messages, and the message of a posting
// cancelled by a database error.
QString TituloCalculos();
msg::Message FalhaDaGravacao(const db::Error& erro);

}  // namespace CalculosDiarios
