#pragma once
// The record card's frame that the partner, pen, owner and holding cards
// share: a recordset DN held for the card's life, the navigator, the buttons
// New/Cancel, Save, Delete and Exit with the rights levels (none while the
// level cannot be read), the two modes, the save with its questions (a
// record another workstation changed since it was shown is not overwritten
// unasked), the delete sequence, and the refusal to close while a new record
// is being entered. The cards give their boxes and rules.

#include "masters/partners/GravacaoFicha.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class VolanteV3;

namespace db {
class Recordset;
}

class FichaRegisto : public QDialog {
    Q_OBJECT

public:
    // Set by the opener between building the card and showing it.
    db::Recordset* DN = nullptr;
    bool ModoNovo = false;

    VolanteV3* Volante;
    QPushButton* bNovo;
    QPushButton* bGravar;
    QPushButton* bEliminar;
    QPushButton* bSair;

    // 0 disables New, Save and Delete, 1 Delete only, 2 none; any other
    // value leaves them.
    void AplicarNivel(qint32 nivel);
    // New-record mode (the boxes cleared unless limpar is false) or browse.
    void DefinirModo(bool novo, bool limpar = true);
    void MostrarRegisto(int codigo, int n = 1);
    // The first record of DN meeting the search condition, shown; without
    // one (or on an engine error, told) DN stays where it was, silently.
    void BuscarRegisto(const QString& condicao);
    qint32 NivelAcesso() const { return nivelAcesso_; }

protected:
    FichaRegisto(const QString& legenda, const QString& comando, QWidget* parent);

    // The column of buttons under the navigator, for the cards to add to.
    QVBoxLayout* colunaBotoes() const { return coluna_; }
    // Reads the level, places the window; the cards call it once built.
    void Carregar();

    virtual void LimparCampos() = 0;
    // Shows DN's current record in the boxes.
    virtual void mostrarCampos() = 0;
    virtual bool GravarRegisto() = 0;
    virtual QLineEdit* caixaChave() const = 0;
    // The card's own buttons that new-record mode disables.
    virtual QList<QWidget*> botoesDaNavegacao() const { return {}; }
    // bNovo in browse mode, after entering new-record mode.
    virtual void aoNovo() {}
    // What new-record mode does after clearing (the pens propose a number).
    virtual void aoModoNovo() {}
    virtual void aoPrimeiraActivacao() {}
    // What keeps the record shown from being deleted, tested before the
    // question and again under the write lock; nothing by default.
    virtual std::optional<GravacaoFicha::Aviso> impedimentoEliminar() { return std::nullopt; }
    virtual QString perguntaEliminar() const;
    virtual QString tituloEliminar() const { return QStringLiteral("Eliminar registo"); }
    // bNovo's caption in browse mode ("&Nova" on the cards of feminine records).
    virtual QString legendaNovo() const { return QStringLiteral("&Novo"); }
    virtual bool beepAoRecusarFecho() const { return false; }

    // The save's common part: runs gravar (new record, or change of the one
    // shown) and answers its outcome once gravar's transaction is over: a
    // taken key, the question when the record is gone (Yes saves it as new in
    // visible new-record mode, the boxes kept), the question when another
    // workstation changed it (Yes saves over those changes, No shows the
    // record as stored), any other engine error in a message; otherwise the
    // boxes keep what was typed.
    bool gravarComPerguntas(const std::function<GravacaoFicha::Resultado(const GravacaoFicha::Modo&)>& gravar,
                            const QString& jaExiste, const QString& tituloJaExiste = QStringLiteral("Registo Já Existe"));

    void showEvent(QShowEvent* event) override;
    // The key box selects its whole text when it gets the focus.
    bool eventFilter(QObject* objecto, QEvent* event) override;

public:
    void done(int resultado) override;

private:
    void Novo();
    void Eliminar();
    void fechar();

    QString legenda_;
    QString comando_;
    qint32 nivelAcesso_ = 0;  // none until read
    GravacaoFicha::Modo mostrado_;  // the record as last shown
    bool primeiraActivacao_ = true;
    bool aActivar_ = false;
    bool fechoForcado_ = false;
    QVBoxLayout* coluna_;
};
