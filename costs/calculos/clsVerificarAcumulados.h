#pragma once
// Rebuilds the per-animal running totals from the daily rows:
// AnimaisAcumAuto from the automatic daily calculations (one row per
// animal and holding), AnimaisAcumLanc from the daily cost postings (one
// row per animal, holding and pen). A total is overwritten with the fresh
// sums, never added to; a total whose daily rows are all gone keeps its
// last values.
//
// It runs in the caller's transaction and opens no window: a failure is
// kept in falha() for the caller to show once its transaction has ended.
// Create one, call one method, drop it.

#include "platform/msg/MsgBox.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct GrupoDiario;

namespace db {
class Connection;
}

class clsVerificarAcumulados {
public:
    // The one group that a call with todos false rebuilds (Parque only for
    // ExecutarLanc).
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    QString Auricular;

    // Raised after each total written: the share of the groups done (0 to
    // 100), then the group's owner, holding, pen (0 from ExecutarAuto) and
    // ear tag.
    std::function<void(double percentagem, qint32 proprietario, const QString& exploracao, qint32 parque,
                       const QString& auricular)>
        Percentagem;

    // True when the walk completed; false after a database error, whose
    // message ("Ocorreu o Erro: ...") falha() then holds. Totals written
    // before the error share the fate of the caller's transaction.
    bool ExecutarAuto(bool todos);
    bool ExecutarLanc(bool todos);

    const std::optional<msg::Message>& falha() const { return falha_; }

private:
    struct Acumulador;
    bool executar(const Acumulador& acumulador, bool todos);
    static QString colunasLidas(const Acumulador& a);
    static std::vector<GrupoDiario> todosOsGrupos(db::Connection& ligacao, const Acumulador& a);
    std::vector<GrupoDiario> umGrupo(db::Connection& ligacao, const Acumulador& a) const;

    std::optional<msg::Message> falha_;
};
