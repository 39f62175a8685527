#pragma once
// The portrait cover of a holding's book: authority heading, title, holder
// block with its character boxes, book numbers, framed observations, the
// opening term, the signature block, the page total and the processing line
// up the left margin. The register book and its annex share it; what
// differs between them is the model.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace prn {
class Printer;
}

namespace RostoLivro {

// What the cover prints, read before anything is drawn.
struct Dados {
    QString nome, morada, contribuinte, divisao, exploracao;
    QString livroNumero, livroAnexo, regiao, autorizacao, observacoes;
    QDate abertura;
    QString emissor;
    std::optional<qint32> totalPaginas;  // printed only when set
    QString processado;
};

// What the two books' covers print differently.
struct Modelo {
    std::function<void(prn::Printer&)> cabecalho;
    QStringList titulos;  // one centred line each, from y 30
    double yTitular = 45.5;  // the holder block's first row
    QStringList frasesTermo;  // the term's lines after the date, each 1.5 below the last
};

Modelo ModeloRegisto();
Modelo ModeloAnexo();

// Draws the cover on a document the printer starts; the caller ends it.
void Imprimir(prn::Printer& p, const Modelo& modelo, const Dados& d);

// The blanks of the opening term: "00", "" and "0000" without a date.
struct DataTermo {
    QString dia, mes, ano;
};
DataTermo PartesData(const QDate& data);

}  // namespace RostoLivro
