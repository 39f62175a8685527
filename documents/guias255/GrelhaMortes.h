#pragma once
// The occurrence grid gMortes of the four declaration windows: one row per
// animal of the declaring holding that died, disappeared or lost an ear
// tag, its date, one tick of the four and, under production control, its
// value. Each window sets it by its row of the difference table (rows, the
// "M." column, trimming, what follows a repeated tag, the retention
// warning, the recent ear-tag-loss notice, the locks of saved rows, the
// status-bar texts).

#include "documents/guias253/GrelhaGuia253.h"
#include "documents/guias255/GravacaoGuia255.h"

#include <QDate>

#include <functional>

class QLabel;

class GrelhaMortes : public GrelhaGuia253 {
    Q_OBJECT
public:
    struct Definicao {
        int linhas = 17;
        QString tituloAuricular = QStringLiteral("Auricular (SIA)");
        bool edicao = false;  // the "M." column, the saved rows locked
        bool aparar = true;   // a typed tag trimmed first
        // After "Auricular Repetido" the animal checks still run.
        bool verificarAposRepetido = false;
        bool avisarRetencao = true;
        bool quedaRecente = false;  // the "Prazo Limite" notice on a lost ear tag
        QString textoQuedas = QStringLiteral("Quedas de Brincos: ");
    };
    static Definicao Guia255();
    static Definicao EditaGuia255();
    static Definicao Guia255b();
    static Definicao EditaGuia255b();

    // What the grid reads of its window when a check needs it.
    struct Contexto {
        std::function<qint32()> proprietario;
        std::function<QString()> exploracao;
        // The retention warning's and the ear-tag-loss notice's date.
        std::function<QDate()> data;
        // Editing window: no cell of the declaration may change.
        std::function<bool()> impressa;
        QLabel* mortes = nullptr;
        QLabel* desaparecimentos = nullptr;
        QLabel* quedas = nullptr;
        QLabel* registos = nullptr;  // the Mod.255-B windows only
    };

    GrelhaMortes(Definicao definicao, Contexto contexto, QWidget* parent = nullptr);

    const Definicao& definicao() const { return definicao_; }

    void PrepararGrelhaMortes();
    int ContarLinhasMortes() const;
    int ContarMortos();
    int ContarDesaparecidos();
    int ContarQuedas();
    int MostrarTotalAnimais();
    void LimparLinhaMortes(int linha);
    // After a save or "Limpar Guia": every row, cell by cell (soNovas: the
    // rows not loaded from the saved declaration); nothing when no row has
    // a tag.
    void EsvaziarGrelhaMortes(bool soNovas = false);
    // "Limpar Grelha" of the Mod.255-B windows: row by row, the current
    // cell left where it is.
    void LimparGrelhaMortes(bool soNovas = false);
    bool VerificarLinhaOcorrencia(int linha) const;

    // The animal picker: given the holding and the most marks, it answers
    // the marked tags in its order.
    using Seleccionador = std::function<QStringList(qint32 proprietario, const QString& exploracao, int maximo)>;
    // The program's picker, over all pens of the holding, modal on dono.
    static Seleccionador SeleccionadorAnimais(QWidget* dono);
    // The picker for the free rows and its tags into them; with no row
    // free, a beep alone.
    void SeleccionarAnimais(const Seleccionador& seleccionador);

    GravacaoGuia255::LinhaOcorrencia linha(int linha) const;
    QList<GravacaoGuia255::LinhaOcorrencia> linhasParaGravar(bool soNovas) const;
    // The tick of a stored occurrence code (0 to 3; another sets none).
    void marcarOcorrencia(int linha, qint32 codigo);
    // Editing window: the grid prepared again and the declaration's saved
    // occurrence lines in the rows of their numbers (a line without one is
    // not shown), each locked with its later-document mark.
    void CarregarOcorrencias(const QString& numero);

private:
    bool podeEditar(int linha, const QString& chave) const;
    Validacao validar(int linha, const QString& chave, QString& texto);
    void depoisDeEditar(int linha, const QString& chave);
    void marcou(int linha, const QString& chave);
    int contar(const std::function<bool(int)>& conta, QLabel* painel, const QString& texto) const;
    void contarTodos();

    Definicao definicao_;
    Contexto contexto_;
};
