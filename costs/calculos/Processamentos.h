#pragma once
// The processing flags of the holdings (TbProcessar) and the check
// interval, as the processing options window reads and stores them.

#include "platform/msg/MsgBox.h"

#include <QString>

#include <optional>
#include <vector>

namespace Processamentos {

// A holding where its owner has valid animals, with its flag as stored
// (anything but 1 reads as not processed).
struct Exploracao {
    QString Codigo;
    QString Designacao;
    qint32 Efectivo = 0;
    QString Livro;
    QString Tipo;  // code + " - " + designation
    QString LocProducao;
    bool Processar = false;
};
struct Proprietario {
    qint32 Numero = 0;
    QString Nome;
    std::vector<Exploracao> Exploracoes;
};

// Every owner by name, each with the holdings where it has valid animals
// (also one without a row in Exploracoes), by holding code.
std::vector<Proprietario> Ler();

struct Marca {
    qint32 Proprietario = 0;
    QString Exploracao;
    bool Processar = false;
};

// Stores the flags in one write transaction, adding the rows missing;
// flags of holdings not named stay as they are. The failure's message
// ("Erro de Gravação") comes back after the rollback.
std::optional<msg::Message> Gravar(const std::vector<Marca>& marcas);

// The interval typed, read by its leading number, rounded (halves to the
// even neighbour) and kept within 1 to 60 seconds.
int IntervaloValido(const QString& texto);
// The stored interval ([Configuracao] Intervalo, 5 when missing), within
// 1 to 60.
int LerIntervalo();
void GravarIntervalo(int segundos);

}  // namespace Processamentos
