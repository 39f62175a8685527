#pragma once
// What the slaughter windows read and write: the exit guides to a
// slaughterhouse of a date range, one guide's header and lines, the save of
// the carcass results, and the numbers of its grid as the user sees them
// (the workstation's decimal separator, values rounded as displayed).

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace DadosAbate {

struct GuiaAbate {
    QString numero;
    QDate dtSaida;
    QString matadouro;  // name, then " [code]"
    qint32 animais = 0;
    QString proprietario;  // name, then " [number]"
    QString exploracao;
};

// Exit guides (Sentido 1) to a slaughterhouse (SaiPara 0) whose exit date
// lies in the range, both ends included, by number. db::Error passes.
std::vector<GuiaAbate> LerGuias(const QDate& inferior, const QDate& superior);

struct CabecalhoGuia {
    QDate dtSaida;
    qint32 proprietario = 0;
    QString nome;
    QString exploracao;
    QString matadouro;
    QString nomeMatadouro;
};

// Empty (owner 0) for a number without a guide.
CabecalhoGuia LerCabecalhoGuia(const QString& numero);

struct LinhaAbate {
    QString auricular;
    QVariant pesoSaida;
    QVariant valorKilo;
    QVariant pesoCarcaca;
    QVariant valorKiloCar;
    QString classificacao;
    qint32 linha = 0;
};

// The guide's lines whose animal has a record, in line order.
std::vector<LinhaAbate> LerLinhasGuia(const QString& numero);

struct ResultadoAbate {
    QString auricular;
    double pesoCarcaca = 0;
    double valorKiloCar = 0;
    QString classificacao;
};

// Writes the three carcass fields of every row whose animal exists, in one
// write transaction; a db::Error passes after the rollback.
void GravarDadosAbate(const std::vector<ResultadoAbate>& linhas);

// --- numbers as the window's totals show them
// "0.000" and "0.00" with the workstation's decimal separator.
QString Formatar(double valor, int casas);
// The yield of a carcass on an exit weight, none for an exit weight of 0.
std::optional<double> Rendimento(double pesoCarcaca, double pesoSaida);

}  // namespace DadosAbate
