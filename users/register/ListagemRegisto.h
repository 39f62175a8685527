#pragma once
// "REGISTO DE ACESSOS": the access register window's rows printed in the
// paged listings' frame, portrait, five fixed columns.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace prn {
class Printer;
}
class fTbUsersReg;

namespace ListagemRegisto {

// One body row as the window shows it.
struct Linha {
    QString dtEntrada;
    QString hrEntrada;
    QString dtSaida;
    QString hrSaida;
    bool activa = false;
};

// Prints the rows and ends the document, dated; the progress gets 0 to 100.
void ImprimirLinhas(prn::Printer& impressora, const QString& utilizador, const QList<Linha>& linhas, const QDate& data,
                    const std::function<void(int)>& progresso);

// The run from the window: printer check, question, the window's rows in
// their current order, its progress bar over the "impressora" panel.
void Imprimir(fTbUsersReg& janela, prn::Printer& impressora);
void Imprimir(fTbUsersReg& janela);

}  // namespace ListagemRegisto
