#pragma once
// The occurrences tab of the animal card: the animal's occurrences by date
// and type designation, and the delete of the one chosen.

#include <QDate>
#include <QString>

#include <optional>

class GrelhaFicha;

namespace db {
class Database;
}

namespace FichaAnimal {

void FormatarGrelhaOcorrencias(GrelhaFicha& gOcorrencias);
void CarregarOcorrencias(GrelhaFicha& gOcorrencias, const db::Database& DBase, const QString& sAuricular);

// The occurrence of the current row (with the card's tag, its key); none
// when the row is no data row or its date does not read as a date.
struct ChaveOcorrencia {
    QDate DtOcorrencia;
    qint32 Ocorrencia = 0;
};
std::optional<ChaveOcorrencia> OcorrenciaSeleccionada(const GrelhaFicha& gOcorrencias);

// The delete button: a beep without a chosen occurrence; otherwise the
// question (No the default) and, on Yes, the delete in one transaction and
// the grid filled again. True when it deleted.
bool EliminarOcorrencia(GrelhaFicha& gOcorrencias, const db::Database& DBase, const QString& sAuricular);

}  // namespace FichaAnimal
