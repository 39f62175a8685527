#pragma once
// What the animal card's controls hold, as plain values: the window copies
// its controls into it before a save and out of it after clearing.

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

struct ValoresFicha {
    // The record's own data
    QString Auricular;
    QString NumCasa;
    QDate DtNascimento;  // the picker's date; invalid when it holds none
    QString Sexo;        // the chosen item ("Macho", "Fêmea"); empty for none
    qint32 Raca = 0;     // the breed box's code
    std::optional<qint32> Aptidao;  // item data of the chosen item
    QString Passaporte;
    QString AuricularMae;
    QString AuricularPai;
    bool Inseminacao = false;
    QString NomePai;
    QString NomeMae;
    std::optional<qint32> Cor;
    QString Nome;
    // The four number boxes as typed, in the locale's form.
    QString PesoOrigem;
    QString PesoEntrada;
    QString PrecoCompra;
    QString GanhoDiario;
    QString Obs;
    QString Sigla;
    QString Chip;
    bool Transferencia = false;
    QString DadoraSIA;
    QString DadoraNome;
    std::optional<qint32> Situacao;

    // The grey boxes of the location, never saved
    QString PropNumero;
    QString PropNome;
    QString ExpMarca;
    QString ExpDesignacao;
    QString ParqueNumero;
    QString ParqueDesignacao;
    QString UltimaGuia;
    QString DtUltimaGuia;
    QString ModUltimaGuia;
    QVariant ModUltimaGuiaTag;  // the document type the box keeps
    QString DtEntrada;
};
