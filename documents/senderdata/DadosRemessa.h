#pragma once
// The sender lines and copies of the exit guide as section `DadosRemessa`
// of the shared settings keeps them: each line "text|size|name|bold|italic",
// the size in the workstation's number format.

#include <QString>

#include <optional>

namespace DadosRemessa {

struct Linha {
    QString texto;
    double tamanho = 9.75;
    QString nome = QStringLiteral("Arial");
    bool negrito = false;
    bool italico = false;
};

inline constexpr int Linhas = 8;

// The stored value of a line as the window reads it; nothing for an empty
// value. Missing fields count as empty; a size of 0 (or none) gives 10.
std::optional<Linha> LerLinha(const QString& valor);
QString EscreverLinha(const Linha& linha);

// The copies as the box shows them when the window opens: the leading
// number of a numeric value, else "2".
QString CopiasAoAbrir(const QString& guardado);
// The copies typed, when the box is left: a number rounded half to even,
// other text its leading number, 0 giving "2".
QString NormalizarCopias(const QString& texto);

}  // namespace DadosRemessa
