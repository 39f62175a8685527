#pragma once
// What the saved Mod.253 guide's editor shows, read without widgets: the
// header, with the names of its parties, and the lines with their animals
// and the later-document mark of each.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace EdicaoGuia253 {

struct Cabecalho {
    qint32 sentido = 0;
    qint32 pais = 0;
    qint32 saiPara = 0;
    QString certificado;
    QDate dtCertificado;
    QDate dtSaida;
    QDate dtEntrada;
    // The boxes of the origin and destination pages and the transporter.
    QString origemDetNum, origemDetNome, origemDetCont, origemExpMarca, origemExpDesigna;
    QString destinoDetNum, destinoDetNome, destinoDetCont, destinoExpMarca, destinoExpDesigna;
    QString matCodigo, matDesigna, matCont;
    QString transpNum, transpDesigna, transpCont, transpMatricula, transpAprova;
};

// Nothing for a number no guide has.
std::optional<Cabecalho> LerCabecalho(const QString& numero);

struct Linha {
    qint32 linha = 0;
    QString auricular;
    QDate dtNascimento;
    QString sexo;  // "Fêmea" or "Macho"
    QString numCasa;
    QString aptidao;
    QString raca;
    QString passaporte;
    QString situacao;
    QString marcaMae;
    // The document that took the animal out again: number "|" type; empty
    // when this guide is its last movement.
    QString posterior;
};

// In line order; an animal without a record leaves its cells empty.
std::vector<Linha> LerLinhas(const QString& numero);

// "number|type" as the user reads it: number " Mod." type; a text without
// "|" unchanged.
QString TextoGuiaPosterior(const QString& valor);

struct Documento {
    QString numero;
    qint32 tipo = 0;
};
// The later document a mark names; an empty number when none.
Documento DocumentoPosterior(const QString& valor);

}  // namespace EdicaoGuia253
