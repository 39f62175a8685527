#pragma once
// Prints the records of a recordset in the columns of the grid bound to it,
// as a paged listing: each value formatted and placed by its field's type.
// The records are read through a clone, so the window's own recordset and
// grid stay on their record.

#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <vector>

class QTableView;

namespace printouts {
class PaginaListagem;
}

// One column of the bound grid: its heading, the field it shows, its width
// (only the proportions count) and whether it shows.
struct ColunaGrelha {
    QString Caption;
    QString DataField;
    double Width = 0;
    bool Visible = true;
};

// The columns of a view whose model names each column's field in its
// heading's Qt::UserRole datum.
std::vector<ColunaGrelha> ColunasDaVista(const QTableView& vista);

class clsImprimirGrelha : public QObject {
    Q_OBJECT

public:
    explicit clsImprimirGrelha(prn::Printer& impressora = prn::currentPrinter(), QObject* parent = nullptr);

    const std::vector<ColunaGrelha>& Grelha() const { return colunas_; }
    void setGrelha(std::vector<ColunaGrelha> colunas) { colunas_ = std::move(colunas); }
    const db::Recordset* RecordSet() const { return recordset_; }
    void setRecordSet(const db::Recordset* recordset) { recordset_ = recordset; }
    QString Titulo() const { return titulo_; }
    void setTitulo(const QString& titulo) { titulo_ = titulo; }
    QString Obs1() const { return obs1_; }
    void setObs1(const QString& obs) { obs1_ = obs; }
    QString Ordenacao() const { return ordenacao_; }
    void setOrdenacao(const QString& ordenacao) { ordenacao_ = ordenacao; }
    // Today unless set.
    void setDataImpressao(const QDate& data) { data_ = data; }

    // Prints in the printer's current orientation.
    void Executar();

signals:
    void Percentagem(double percentagem);

private:
    void imprimir();
    void cabecalhos(printouts::PaginaListagem& pagina) const;
    void linha(printouts::PaginaListagem& pagina, const db::Recordset& registo) const;

    prn::Printer& impressora_;
    std::vector<ColunaGrelha> colunas_;
    const db::Recordset* recordset_ = nullptr;
    QString titulo_;
    QString obs1_;
    QString ordenacao_;
    QDate data_;
};
