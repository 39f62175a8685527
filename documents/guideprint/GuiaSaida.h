#pragma once
// The program's own exit guide document (" GUIA DE SAÍDA "): a numbered
// delivery note per copy, on the program's current printer. The first print
// of a guide takes the next number; later prints repeat its number and date
// marked "(2ª Via)".

#include "platform/print/Printer.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace GuiaSaida {

struct LinhaRemessa {
    QString texto;
    double tamanho = 9;
    QString fonte = QStringLiteral("Arial");
    bool negrito = false;
    bool italico = false;
};
// [DadosRemessa] Linha_<i> as the document prints it; the company's
// address lines when missing or empty.
LinhaRemessa LerLinhaRemessa(int i);

struct Linha {
    qint32 linha = 0;
    QString auricular;
    QString raca;
    QString sexo;
    qint32 idade = 0;
    QDate nascimento;
    QString parque;
    double peso = 0;
    double precoKg = 0;
};

// Everything a page prints, the lookups made.
struct Documento {
    QString guia;
    QString origemExp;
    QDate dtSaida;
    qint32 numero = 0;
    QDate data;
    bool segundaVia = false;
    QString destinoNome;
    QString destinoMorada;
    QString destinoLocalidade;
    QString destinoPostal;
    QString destinoContribuinte;
    QString rotuloCodigo = QStringLiteral("V/Marca Exploração: ");
    QString destinoCodigo;
    QList<LinhaRemessa> remessa;
    QList<Linha> linhas;
    int copias = 2;
};

// The guide as stored, numbered with its stored number (reprint) or with
// the one given; nothing when no such guide.
std::optional<Documento> Ler(const QString& numero, qint32 numeroNovo);

// Copy k (from 1) on the current page.
void Desenhar(prn::Printer& impressora, const Documento& d, int copia);

// The copies, numbered; false with nothing stored when the guide does not
// exist or the printout did not reach a printer or a file (its error
// shown once no lock is held).
bool ImprimirGuiaSaida(const QString& numero, prn::Printer& impressora = prn::currentPrinter());

}  // namespace GuiaSaida
