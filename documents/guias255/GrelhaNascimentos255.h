#pragma once
// The births grid of the Mod.255 windows: 18 numbered rows, one calf each,
// judged cell by cell as typed (the calf's tag, its birth date, its dam),
// the house number, the row above's defaults and the breed's aptitude and
// gain filled in, the count of births in the status bar. The editing
// window's grid carries the later-document mark "M." and locks the saved
// rows (and every row of a printed declaration).

#include "documents/guias253/GrelhaGuia253.h"
#include "documents/guias255/GravacaoGuia255.h"

#include <functional>

class QLabel;

class GrelhaNascimentos255 : public GrelhaGuia253 {
    Q_OBJECT
public:
    static constexpr int Linhas = 18;

    // What the grid reads of its window when a check needs it.
    struct Contexto {
        std::function<qint32()> proprietario;
        std::function<QString()> exploracao;
        // Editing window: no cell of the declaration may change.
        std::function<bool()> impressa;
        QLabel* painel = nullptr;  // "nascimentos"
    };

    GrelhaNascimentos255(bool edicao, Contexto contexto, QWidget* parent = nullptr);

    bool edicao() const { return edicao_; }

    // Every row empty again, with the breed and aptitude lists read anew.
    void PrepararGrelhaNascimentos();
    void MostrarColunasCusto();
    static ListaGuia253 CarregarRacas();
    static ListaGuia253 CarregarAptidoes();
    int ContarNascimentos();
    // Every row emptied (nothing when there is no birth); the current cell
    // back to the first tag.
    void LimparGrelhaNascimentos();
    // Only the rows not loaded from the saved declaration.
    void LimparNovosNascimentos();
    void LimparLinhaNascimento(int linha);
    void CopiarLinhaAnterior(int linha);
    bool VerificarLinhaNascimento(int linha) const;

    // The row as the save reads it.
    GravacaoGuia255::LinhaNascimento linha(int linha) const;
    // Every row, or only those not loaded from the saved declaration.
    QList<GravacaoGuia255::LinhaNascimento> linhasParaGravar(bool soNovas) const;
    // The tooltip of the "M." cell (empty elsewhere).
    QString DicaGuiaPosterior(int linha, const QString& chave) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool podeEditar(int linha, const QString& chave);
    Validacao validar(int linha, const QString& chave, QString& texto);
    void depoisDeEditar(int linha, const QString& chave);
    QStringList outrasAuriculares(int linha) const;

    bool edicao_;
    Contexto contexto_;
};
