#pragma once
// A parametrised listing as the definition window holds it: its columns in
// listing order and its print parameters. The emission and the saved
// definitions take it as plain values.

#include <QList>
#include <QString>

namespace ListaParam {

// Tick cells: no box (the column cannot be totalled), ticked, cleared.
enum Caixa { SemCaixa = 0, Marcada = 1, Desmarcada = 2 };

struct Coluna {
    QString campo;  // catalogue field, "_Especial_n" or "_Formula_n"
    QString cabecalho;
    QString limInferior;
    QString limSuperior;
    QString formula;  // special: "Right$(Auricular, n)"; formula: text "|" decimals
    int somatorio = SemCaixa;
    int imprimir = Marcada;
    QString primario;  // as the grid row holds it: "1", "0" or empty
};

struct Definicao {
    QString nome;
    QList<Coluna> colunas;
    QString letra = QStringLiteral("Arial");
    double tamanho = 9;
    bool linhas = true;
};

bool EEspecial(const QString& campo);
bool EFormula(const QString& campo);
// The n of "_Especial_n" / "_Formula_n"; 0 for another name.
int NumeroDe(const QString& campo);

// "{a}+{b}|2" -> "{a}+{b}" and 2; no "|": the text and 0.
QString SepararDecimais(const QString& texto, int& decimais);
// The numeric value of a text's leading characters ("." decimal), 0 when none.
double ValorNumerico(const QString& texto);

}  // namespace ListaParam
