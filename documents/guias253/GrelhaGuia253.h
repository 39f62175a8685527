#pragma once
// The grid of the Mod.253 guide windows: numbered lines (all 24 of a new
// guide, the free ones of a saved guide) over
// ModeloGrelhaGuia253, edited in place on the program's grid. A typed value
// reaches its cell only through the grid's one explicit check (confirmar):
// Enter or Tab runs it, a refusal keeps the editor open with its text (or
// emptied), Esc abandons the edit, and leaving the editor any other way
// drops it without a word. Numbers are read in the user's locale and
// refused silently when they are none, with a message when they are too
// large for their column; the value read is kept, the text only shows it.
// A date that is none beeps. The
// window adds its own checks per column and what follows an accepted value.

#include "controls/grid/GrelhaFlex.h"
#include "documents/guias253/ModeloGrelhaGuia253.h"

#include <QStringList>

#include <functional>

class GrelhaGuia253 : public GrelhaFlex {
    Q_OBJECT
public:
    // The window's check of a typed text, which it may rewrite.
    using Validador = std::function<Validacao(int linha, const QString& chave, QString& texto)>;
    using PodeEditar = std::function<bool(int linha, const QString& chave)>;
    using DepoisDeEditar = std::function<void(int linha, const QString& chave)>;

    // One row per guide line number given (see ModeloGrelhaGuia253).
    GrelhaGuia253(QList<ColunaGuia253> colunas, QWidget* parent = nullptr,
                  QList<int> numeros = ModeloGrelhaGuia253::TodasAsLinhas());

    ModeloGrelhaGuia253* modelo() const { return modelo_; }

    void setValidador(Validador v) { validador_ = std::move(v); }
    void setPodeEditar(PodeEditar p) { podeEditar_ = std::move(p); }
    void setDepoisDeEditar(DepoisDeEditar d) { depois_ = std::move(d); }

    // Runs the check of a text for a cell and, when it passes, stores the
    // value and runs what follows it; the text as checked comes back.
    Validacao confirmar(int linha, const QString& chave, QString& texto);

    // Opens the editor on a cell when the window allows it.
    bool editar(int linha, const QString& chave);

    void irPara(int linha, const QString& chave);
    // The picked tags, each into the first row without a tag and judged as
    // typed; a refused one leaves its row empty, one without a row is
    // dropped.
    void MarcarAnimais(const QStringList& marcados);
    void mostrarColuna(const QString& chave, bool mostrar);
    bool colunaVisivel(const QString& chave) const;
    // Every column but the first to its content, plus a margin.
    void alargarColunas(int margem);

    // The editors: a list for codes, a line for the rest (dates through
    // the locale's date mask).
    QWidget* criarEditor(QWidget* pai, const QModelIndex& index) override;
    void prepararEditor(QWidget* editor, const QModelIndex& index) const override;
    QString textoDoEditor(QWidget* editor) const override;

protected:
    Validacao verificar(int linha, int coluna, QString& texto) override;
    void guardar(int linha, int coluna, const QString& texto) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QString chave(int coluna) const { return modelo_->definicao(coluna).chave; }
    Validacao validarTipo(int coluna, QString& texto);

    ModeloGrelhaGuia253* modelo_;
    // The number of the text being checked, stored when the check passes.
    double lido_ = 0;
    Validador validador_;
    PodeEditar podeEditar_;
    DepoisDeEditar depois_;
};
