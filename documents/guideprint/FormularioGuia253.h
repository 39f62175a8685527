#pragma once
// The official Mod.253 form: the values of one saved guide at their places
// on the pre-printed paper, in millimetres from the printable area's
// top-left corner shifted by the stored margins, Courier New 9.

#include "platform/print/Printer.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace Mod_Data {
struct DadosGuia253;
}

namespace FormularioGuia253 {

inline constexpr int Caixas = 24;

// A party as the form shows it.
struct Bloco {
    QString nome;
    QString contribuinte;
    QString marca;
    QString endereco;
};

// Everything the form prints, the lookups already made.
struct Guia {
    QString numero;
    int sentido = 0;
    int pais = 0;
    int saiPara = 0;
    QString certificado;
    QDate dtCertificado;
    Bloco origem;
    QDate dtSaida;  // only for an entry or an exit
    std::optional<Bloco> destino;
    std::optional<Bloco> matadouro;
    qint32 transportador = 0;
    QString transpNome;
    QString transpMatricula;
    QString transpContribuinte;
    QString transpAprovacao;
    QStringList auriculares;  // in line order
};

// The guide and its lines as the database holds them now (on the
// program's connection, so a save's own writes are seen); nothing when
// there is no such guide.
std::optional<Guia> Ler(const QString& numero);
// The same from a guide not saved yet (what the print window shows).
Guia DeDados(const Mod_Data::DadosGuia253& dados);

// One page of the form at the current page.
void Desenhar(prn::Printer& impressora, const Guia& guia, double margemEsq, double margemTop);

}  // namespace FormularioGuia253
