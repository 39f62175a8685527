#pragma once
// Emitting a parametrised listing: every animal of the work file with the
// names of its codes and the derived columns, the columns' limits applied,
// the special and formula columns computed, in this workstation's TEMP
// result table; beside it the column table the result window reads. Both
// live as long as the Emissao; no path leaves a table behind.
//
// Limits and formulas never become SQL text: limits are read as numbers,
// dates or texts and bound; formulas go through FormulaListagem; field
// names must be columns of the result table.

#include "controls/listings/TabelaTemporaria.h"
#include "listings/parametrised/DefinicaoListagem.h"
#include "data/lookups/Relogio.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace db {
class Database;
}

namespace ListaParam {

// A condition on the result's columns that takes a row out, with its values.
struct Corte {
    QString condicao;
    QVariantList valores;
};

// The statement that applied a text column's limits, as plain text.
using Clipboard = std::function<void(const QString&)>;

class Emissao {
public:
    Emissao(const db::Database& base, const db::Database& globais, const QList<Coluna>& colunas,
            const QDate& hoje, const Clipboard& clipboard);

    const listagens::TabelaTemporaria& Resultado() const { return *resultado_; }
    const listagens::TabelaTemporaria& Campos() const { return *campos_; }
    int Registos() const { return resultado_->Registos(); }

private:
    QList<db::Field> colunasDoResultado() const;
    void seleccaoPrincipal(const QList<Corte>& limites);
    void preencherCampos(const QList<Coluna>& colunas);
    void colunasDerivadas();
    void colunasEspeciais();
    void colunasFormula();
    QList<Corte> limitesDe(const QString& condicao, bool gravarTipo);
    int tipoNoResultado(const QString& campo) const;
    void executar(const QString& sql, const QVariantList& valores = {}) const;

    const db::Database& base_;
    const db::Database& globais_;
    QDate hoje_;
    Clipboard clipboard_;
    std::unique_ptr<listagens::TabelaTemporaria> resultado_;
    std::unique_ptr<listagens::TabelaTemporaria> campos_;
    QStringList feitas_;  // the result's columns that hold their values by now
};

struct ResultadoEmissao {
    std::unique_ptr<Emissao> emissao;  // none: nothing to show
    QString erro;                      // what to tell the user, when not empty
};

// Runs the emission; an empty result gives neither an emission nor an error.
ResultadoEmissao Emitir(const db::Database& base, const db::Database& globais, const QList<Coluna>& colunas,
                        const QDate& hoje = Relogio::Hoje(), const Clipboard& clipboard = {});

// Removes from `tabela` the rows whose `campo` lies outside the limits, read
// by the type code: 8 dates (1 January 1900 is no limit; both at it keep the
// undated only), 3/4/7 numbers ("," or "."), any other code texts in the
// Portuguese order. Throws LimiteInvalido for a limit that is not a number.
struct LimiteInvalido {
    QString mensagem;
};
void AplicarLimites(const listagens::TabelaTemporaria& tabela, const QString& campo, int tipo,
                    const QString& limInferior, const QString& limSuperior, const Clipboard& clipboard = {});

// The display mask of a catalogue field of the listing "Animais"; empty when none.
QString MascaraDoCampo(const db::Database& globais, const QString& campo);

}  // namespace ListaParam
