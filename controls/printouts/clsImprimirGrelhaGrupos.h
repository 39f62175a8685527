#pragma once
// Prints a grouping grid as the user has grouped it: its visible columns
// wider than 220 twips, subtotal rows in bold indented by their level and
// joined to their parent group by a dotted outline, detail rows fitted to
// their columns, and on every page the header block with a legend of the
// grouping levels, the column headings and the footer. No question, no
// totals line; margins as set (0 stays 0); the orientation is left as it is.

#include "controls/grid/PrintableGrid.h"
#include "controls/printouts/clsColunasGrelhaGrupos.h"
#include "platform/print/Printer.h"

#include <QDate>
#include <QImage>
#include <QObject>
#include <QString>

#include <vector>

class GrelhaGrupos;

class clsImprimirGrelhaGrupos : public QObject {
    Q_OBJECT

public:
    explicit clsImprimirGrelhaGrupos(prn::Printer& impressora = prn::currentPrinter(), QObject* parent = nullptr);

    // The grouping grid, its FlexGrid and Grupos read when the run starts.
    void setGrelhaGrupos(const GrelhaGrupos* grelha);
    // A grid grouped on its leading columns, read as it is.
    void setGrelhaGrupos(const grid::PrintableGrid* flexGrid, int grupos);
    QString Titulo() const { return titulo_; }
    void setTitulo(const QString& titulo) { titulo_ = titulo; }
    QString Obs() const { return obs_; }
    void setObs(const QString& obs) { obs_ = obs; }
    double obsFontSize() const { return obsFontSize_; }
    void setObsFontSize(double size) { obsFontSize_ = size; }
    bool obsFontBold() const { return obsFontBold_; }
    void setObsFontBold(bool bold) { obsFontBold_ = bold; }
    bool ImprimirLinhas() const { return imprimirLinhas_; }
    void setImprimirLinhas(bool on) { imprimirLinhas_ = on; }
    bool ShellImpressora() const { return shellImpressora_; }
    void setShellImpressora(bool on) { shellImpressora_ = on; }
    // Today unless set.
    void setDataImpressao(const QDate& data) { data_ = data; }

    void Executar();

signals:
    void Progresso(double Percentagem, long TotalReg);

private:
    void imprimir();
    void dispor();
    void cabecalho();
    void legenda();
    void titulosColunas();
    void linhasColunas();
    void subtotal(int row);
    void detalhe(int row);
    void quebrarPagina();
    void linhaFecho();
    void rodape();
    void conector(double x, double deY, double m, double xPonto);
    QString celula(int row, const clsColunasGrelhaGrupos& coluna) const;
    double direitaTabela() const;
    double primeiraEsquerda() const;
    double ultimaDireita() const;
    double alturaA() const;
    int nivel(int row) const;

    prn::Printer& impressora_;
    const GrelhaGrupos* controlo_ = nullptr;
    const grid::PrintableGrid* grelha_ = nullptr;
    int grupos_ = 0;
    QString titulo_;
    QString obs_;
    double obsFontSize_ = 0;
    bool obsFontBold_ = false;
    bool imprimirLinhas_ = true;
    bool shellImpressora_ = false;
    QDate data_;

    // One run.
    double esquerda_ = 0;
    double topo_ = 0;
    double p_ = 0;
    std::vector<clsColunasGrelhaGrupos> colunas_;
    std::vector<double> fundoNivel_;
    double topoBanda_ = 0;
    double fundoBanda_ = 0;
    bool subtotalPendente_ = false;
    QImage logoEmpresa_;
    QImage logoPrograma_;
};
