#pragma once
// The official Mod.255-B form: one saved declaration's birth (block A),
// holder and holding (B), identifying agent (C) and occurrence lines (D) at
// their places on the pre-printed paper, in millimetres from the form's
// origin (margin + 26.5, margin + 45), Arial 9.

#include "platform/print/Printer.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace FormularioGuia255b {

struct Nascimento {
    QString auricular;
    QString sexo;
    QDate dtNascimento;
    double peso = 0;
    qint32 tipoNascimento = 0;
    qint32 tipoParto = 0;
    QString raca;  // designations, looked up
    QString cor;
    QString obs;
    QString mae;
    QString pai;
    bool te = false;
    QString dadora;
};

struct Ocorrencia {
    QString auricular;
    QDate dtOcorrencia;
    qint32 ocorrencia = -1;
};

struct Agente {
    QString codigo;
    QString nome;
    qint32 organizacao = -1;  // 0 OPP, 1 LG, 2 SVR, 3 Criador
    QDate dtIdentificacao;
};

// Everything the form prints, the lookups already made.
struct Declaracao {
    QString numero;
    QDate dtEmissao;
    QString exploracao;
    QString designacao;
    QString localProducao;
    QString concelho;
    QString contribuinte;
    QString nome;
    QString morada;
    qint32 codPostal = 0;
    QString localidade;
    std::optional<Nascimento> nascimento;  // the first birth line
    QList<Ocorrencia> ocorrencias;         // in line order, with a tag
};

// The declaration as the database holds it now (on the program's
// connection, so a save's own writes are seen); nothing when there is no
// such declaration or it has no line.
std::optional<Declaracao> Ler(const QString& numero);
// A header of that number is stored (with or without lines).
bool ExisteCabecalho(const QString& numero);
// The agent the print window stored ("-1": none).
Agente LerAgente(const QString& seccao);

// One page of the form at the current page.
void Desenhar(prn::Printer& impressora, const Declaracao& d, const std::optional<Agente>& agente, double margemEsq,
              double margemTop);

}  // namespace FormularioGuia255b
