#pragma once
// The filter-builder control: a small picture on a record card or a browse
// window that opens the filter dialog, where the user builds a condition of
// up to six field / operator / value rows.
//
// Host contract, immediately before and after each use:
//   1. set ArrayValores (the fields the user may filter on),
//   2. set OperadorJuncao and TipoFiltro (record cards search, browse
//      windows filter),
//   3. call Executar, which returns when the user has closed the dialog,
//   4. read Accao: FltFiltro, apply Filtro; FltLimpo, the user cleared the
//      filter (Filtro is empty); FltCancelado, leave things as they are
//      (Filtro is empty too).
// Filtro is an SQL condition without the word WHERE, safe to run as it is.
// A host that adds it to a condition of its own puts it in parentheses:
// rows joined by "ou" bind loosely otherwise.
//
// Each control keeps its own inputs, answer and last rows (in a temporary
// file it makes when created and removes when destroyed).

#include "filter/Crivex1Export.h"
#include "filter/SessaoFiltro.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace Crivex1 {

class CRIVEX1_EXPORT Crivador : public QWidget {
    Q_OBJECT

public:
    explicit Crivador(QWidget* parent = nullptr);
    ~Crivador() override;
    Crivador(const Crivador&) = delete;
    Crivador& operator=(const Crivador&) = delete;

    const FilterFields& ArrayValores() const { return sessao_.campos; }
    void setArrayValores(const FilterFields& campos);

    modJuncao OperadorJuncao() const { return sessao_.juncao; }
    void setOperadorJuncao(modJuncao juncao);

    defTipoFiltro TipoFiltro() const { return sessao_.tipo; }
    void setTipoFiltro(defTipoFiltro tipo);

    // Shows the dialog modally.
    void Executar();
    // A record card's search, steps 1 to 4 at once: the fields joined by
    // "e", as a search; the condition when the user chose one.
    std::optional<QString> Buscar(const FilterFields& campos);

    QString Filtro() const { return sessao_.filtro; }
    void setFiltro(const QString& filtro);

    // The user's last answer; only the dialog sets it.
    modAccao Accao() const { return sessao_.accao; }

    // The state file of the rows; empty when none could be made (the dialog
    // then remembers nothing). Only the file the control made is removed.
    QString FicDef() const { return sessao_.ficTemp; }
    void setFicDef(const QString& ficheiro);

private:
    SessaoFiltro sessao_;
    QString ficheiroProprio_;
    QLabel* Picture1 = nullptr;
};

// The library's beep (a refused entry). A host routes it to its own message
// layer, and a test counts it; without a handler it is the system's beep.
CRIVEX1_EXPORT void setBeepHandler(std::function<void()> handler);

// The library's today (what an empty date value starts at). A host gives it
// its own clock; without one it is the system's date.
CRIVEX1_EXPORT void setClock(std::function<QDate()> hoje);

}  // namespace Crivex1
