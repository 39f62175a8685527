#pragma once
// The rules of the initial entries window on plain values: the lists of
// its code columns, whether a holding's book already holds document lines,
// the cell checks that are its own, the required cells of a line and the
// save of one line in a write transaction of its own.

#include "data/posting/DadosGuias.h"
#include "documents/guias253/ModeloGrelhaGuia253.h"

#include <QDate>
#include <QString>

namespace LancamentosIniciais {

// Code and designation, as the grid's list columns offer them.
ListaGuia253 ListaRacas();
ListaGuia253 ListaAptidoes();
ListaGuia253 ListaParques(qint32 proprietario, const QString& exploracao);
// The codes of the sex column.
ListaGuia253 ListaSexos();

// The holding's book holds a line entered by a document (type not 999).
bool LivroTemGuias(qint32 proprietario, const QString& exploracao);

// "Animal Existe": the animal file holds the tag, whatever its holding and
// situation; with bMensagem the message says where.
bool AuricularExiste(const QString& auricular, bool bMensagem);

// A typed tag: normalised, then the check digit, the other lines' tags and
// the animal file, each with its message, all run. True when it passes.
bool ValidarAuricular(QString& auricular, const QStringList& outras);

// One line's cells as values.
struct Linha {
    int numero = 0;  // the line number shown
    QString auricular;
    QDate dtNascimento;
    qint32 sexo = 0;  // 1 male, 2 female
    QString nomeAnimal;
    QString auricularMae;
    QString nomeMae;
    bool inseminacao = false;
    QString auricularPai;
    QString nomePai;
    qint32 raca = 0;
    qint32 aptidao = 0;
    QString guia;
    QDate dtEntrada;
    QString expOrigem;
    QString passaporte;
    QString numCasa;
    qint32 parque = 0;
    double pesoOrigem = 0;
    double pesoEntrada = 0;
    double ganhoDiario = 0;
    double precoCompra = 0;
};

// The five required cells, each missing one with its own message
// ("Campo: …"), in order. True when all are there.
bool VerificarLinha(const Linha& linha);

// The record the postings take; hidden value cells count 0.
Mod_Data::DadosGuiaInicial LancamentoInicial(qint32 proprietario, const QString& exploracao, const Linha& linha,
                                             bool comValores);

// Posts one line in its own write transaction. On a failure its message,
// then "A gravação da Linha …", and false; else the entry's number saved.
bool GravarLinha(const Mod_Data::DadosGuiaInicial& dados, int posicao, qint32& linhaGravada);

}  // namespace LancamentosIniciais
