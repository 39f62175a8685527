#pragma once
// The second tab of the animal card: the entry values with what the daily
// calculations and postings accumulated at the animal's owner and holding
// (production control on), or the weighings with their real daily growth.

#include <QMap>
#include <QString>

class GrelhaFicha;

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace FichaAnimal {

struct ValoresActuais {
    // From the current record (0 when null or without one)
    double PesoOrigem = 0;
    double PesoEntrada = 0;
    double PrecoCompra = 0;
    double GanhoDiario = 0;
    // Sums at the owner and holding of the card
    double SomaPeso = 0;
    double SomaAdmin = 0;
    double SomaAlimentacao = 0;
    double SomaExtras = 0;

    double PesoTotal() const { return PesoEntrada + SomaPeso; }
    double CustoOperTotal() const { return PrecoCompra + SomaAdmin; }
    double ValorTotal() const { return ((PrecoCompra + SomaAdmin) + SomaAlimentacao) + SomaExtras; }

    // The texts of the card's boxes by box name (PesoOrigem, PesoEntrada,
    // PrecoCompra, GanhoDiario, PesoGanho, PesoTotal, CustoOperAcum,
    // CustoOperTotal, CustoAlimAcum, CustoExtrasAcum, ValorTotal).
    QMap<QString, QString> Textos() const;
};

// propNumero and expMarca: the texts of the card's owner and holding boxes.
// DN may stand on no record (new-record mode): the entry values are then 0.
ValoresActuais CalcularValoresActuais(const db::Database& DBase, const db::Recordset& DN,
                                      const QString& propNumero, const QString& expMarca, const QString& tag);

void FormatarGrelhaPesagens(GrelhaFicha& gPesagens);
// Every weighing of the tag, oldest first, with the real daily growth from
// the weighing before (empty on the first and where two share a date).
void CarregarPesagens(GrelhaFicha& gPesagens, const db::Database& DBase, const QString& tag);

}  // namespace FichaAnimal
