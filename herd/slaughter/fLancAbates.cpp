/*
 * Lists the exit guides to a slaughterhouse whose exit date lies between DtInf and DtSup, read
 * through DadosAbate when the user asks. It opens fLancAbates1 for the guide on the current row,
 * whose number is read through the column key "NumGuia". The grid's header is rebuilt before each
 * read. The status bar shows how many guides were read.
 */
#include "herd/slaughter/fLancAbates.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "data/lookups/Relogio.h"
#include "herd/ErroGravacao.h"
#include "herd/slaughter/DadosAbate.h"
#include "herd/slaughter/fLancAbates1.h"
#include "platform/db/Error.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using ui::named;

fLancAbates::fLancAbates(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLancAbates");
    setWindowTitle("Recolha de Dados de Abates");
    // Only the close button is kept in the title bar.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* datas = named<QGroupBox>(this, "Frame1", "Datas das Guias:");
    DtInf = ui::SeletorData(datas, "DtInf");
    DtSup = ui::SeletorData(datas, "DtSup");
    auto* ld = new QHBoxLayout(datas);
    ld->addWidget(new QLabel("Entre:", datas));
    ld->addWidget(DtInf);
    ld->addWidget(new QLabel("e", datas));
    ld->addWidget(DtSup);
    bLerGuias = named<QPushButton>(this, "bLerGuias", "Ler Guias >>");
    auto* cima = new QHBoxLayout;
    cima->addWidget(datas);
    cima->addWidget(bLerGuias, 0, Qt::AlignBottom);
    cima->addStretch();

    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(grelha_);
    Grelha->verticalHeader()->hide();
    Grelha->setOrdenarPeloCabecalho(true);
    Grelha->setColunasMoveis(true);
    bLancamentos = named<QPushButton>(this, "bLancamentos", "Lançamentos...");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(bLancamentos);
    baixo->addWidget(bSair);
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    auto* registos = named<QLabel>(Estado, "registos", "Registos: 0");
    registos->setFrameShape(QFrame::Panel);
    registos->setFrameShadow(QFrame::Sunken);
    Estado->addWidget(registos, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->hide();

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 6, 6, 0);
    tudo->addLayout(cima);
    tudo->addWidget(Grelha, 1);
    tudo->addLayout(baixo);
    tudo->addWidget(Estado);

    connect(bLerGuias, &QPushButton::clicked, this, &fLancAbates::LerGuias);
    connect(bLancamentos, &QPushButton::clicked, this, &fLancAbates::AbrirLancamentos);
    // A double-click on the header row opens nothing; any other row opens that guide's results.
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int row, int) {
        if (row >= grelha_->FixedRows())
            AbrirLancamentos();
    });
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    resize(700, 400);
    // Restaurar runs after the default size, so a stored placement wins over it.
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    const QDate hoje = Relogio::Hoje();
    // The range starts on the 1st of the current month and ends today, so on the 20th it covers
    // twenty days.
    DtInf->setDate(QDate(hoje.year(), hoje.month(), 1));
    DtSup->setDate(hoje);
    FormatarGrelhaGuias();
    ui::LimitarTamanho(this, 6570, 3135);
}

fLancAbates::~fLancAbates() = default;

void fLancAbates::FormatarGrelhaGuias()
{
    // One row leaves just the header, dropping the guides of an earlier read.
    grelha_->setRows(1);
    const QList<std::pair<const char*, const char*>> colunas{{"Guia", "NumGuia"},         {"Dt.Emissão", "DtGuia"},
                                                             {"Matadouro", "Matadouro"},  {"Num.Animais", "Animais"},
                                                             {"Proprietário", "Proprietario"},
                                                             {"Exploração", "Exploracao"}};
    grelha_->setCols(static_cast<int>(colunas.size()));
    for (int c = 0; c < colunas.size(); ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(colunas[c].first));
        grelha_->setColKey(c, QString::fromLatin1(colunas[c].second));
    }
    // The exit date column, found by its key, is typed as a date.
    grelha_->setColDataType(grelha_->ColIndex("DtGuia"), grid::TipoData);
    grelha_->setFixedAlignment(grid::AlinhaCentro);
}

void fLancAbates::LerGuias()
{
    CursorOcupado cursor(true);
    // The grid is emptied first, so a failed read leaves only the header, with the error shown and
    // the count in the status bar unchanged.
    FormatarGrelhaGuias();
    std::vector<DadosAbate::GuiaAbate> guias;
    try {
        guias = DadosAbate::LerGuias(DtInf->date(), DtSup->date());
    } catch (const db::Error& erro) {
        ErroGravacao::Mostrar(erro);
        return;
    }
    // Redraw stays off while the rows are added and the columns sized, then the grid draws once.
    grelha_->setRedraw(false);
    for (const auto& g : guias)
        grelha_->AddItem({g.numero, g.dtSaida, g.matadouro, g.animais, g.proprietario, g.exploracao});
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->setRedraw(true);
    // Found by the object name given in the constructor.
    Estado->findChild<QLabel*>("registos")->setText("Registos: " + QString::number(guias.size()));
}

QString fLancAbates::GuiaSeleccionada() const
{
    const int row = Grelha->Row();
    // The header row, or a row past the end as in an empty list, gives an empty number.
    if (row < grelha_->FixedRows() || row >= grelha_->Rows())
        return {};
    return grelha_->TextMatrix(row, grelha_->ColIndex("NumGuia"));
}

void fLancAbates::AbrirLancamentos()
{
    const QString numero = GuiaSeleccionada();
    if (numero.isEmpty())
        return;
    // Modal: the guide number is set before exec, and the list is not reread when the window
    // closes.
    fLancAbates1 janela(this);
    janela.NumGuia = numero;
    janela.exec();
}

