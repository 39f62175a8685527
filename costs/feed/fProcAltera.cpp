/*
 * Dialog that corrects one animal's automatic calculations and daily postings. Each tab is a Folha
 * (a grid model and its view) and is loaded the first time it is shown after the first activation.
 * By then the caller has filled the owner, holding and ear tag fields and the names have been
 * looked up. An accepted edit that changes a value puts a red marker on the cell, sets the sheet's
 * alterada flag and recomputes the sum rows in place. Gravar sends only the marked cells of each
 * changed sheet and clears the markers when that sheet's save succeeds.
 */
#include "costs/feed/fProcAltera.h"

#include "core/DateText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "costs/feed/GravacaoProcessamentos.h"
#include "costs/ValorNaCelula.h"
#include "costs/feed/SomasNoLugar.h"
#include "data/lookups/CommandLevels.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using ui::named;

namespace {

// formatoDe gives the weight format only to PesoGanho; every other column takes the cost format.
const QString kPesoGanho = QStringLiteral("0.000");
const QString kCusto = QStringLiteral("0.00");

// The marker of a changed cell: a small red triangle at its top left.
QPixmap Image1()
{
    // alterado only tests whether a cell has a picture, so any picture set on an editable cell
    // counts as a change.
    QPixmap imagem(9, 11);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 0), QPoint(0, 10)}));
    return imagem;
}

// The grid shows the day in dashed form; the stored text itself goes into the row data, which
// saving sends back.
QString diaMostrado(const QString& guardado)
{
    return DateText::dashed(db::textToDate(guardado));
}

QLineEdit* caixaLeitura(QWidget* janela, const char* nome)
{
    auto* caixa = named<QLineEdit>(janela, nome);
    caixa->setReadOnly(true);
    caixa->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    return caixa;
}

// A stored amount; nothing when Null.
std::optional<double> lido(const db::Statement& ler, int i)
{
    // A Null amount stays empty and the cell shows blank instead of 0.
    return ler.isNull(i) ? std::nullopt : std::optional<double>(ler.value(i).toDouble());
}

}  // namespace

fProcAltera::fProcAltera(QWidget* dono) : QDialog(dono)
{
    setObjectName(QStringLiteral("fProcAltera"));
    setWindowTitle(QStringLiteral("Alteração de Processamentos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(Twips::px(7950), Twips::px(5670));

    PropNumero = caixaLeitura(this, "PropNumero");
    PropNumero->setAlignment(Qt::AlignRight);
    // Starts at 0, so toInt still yields a number if the caller sets nothing.
    PropNumero->setText(QStringLiteral("0"));
    PropNome = caixaLeitura(this, "PropNome");
    ExpMarca = caixaLeitura(this, "ExpMarca");
    ExpDesignacao = caixaLeitura(this, "ExpDesignacao");
    Auricular = caixaLeitura(this, "Auricular");
    NumCasa = caixaLeitura(this, "NumCasa");
    for (QLineEdit* c : {PropNumero, ExpMarca, Auricular})
        c->setFixedWidth(Twips::px(1500));
    auto* cabecalho = new QGridLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    cabecalho->addWidget(PropNumero, 0, 1);
    cabecalho->addWidget(PropNome, 0, 2, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Exploração:"), this), 1, 0);
    cabecalho->addWidget(ExpMarca, 1, 1);
    cabecalho->addWidget(ExpDesignacao, 1, 2, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Auricular:"), this), 2, 0);
    cabecalho->addWidget(Auricular, 2, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Num.Casa:"), this), 2, 2);
    cabecalho->addWidget(NumCasa, 2, 3);
    cabecalho->setColumnStretch(4, 1);

    Tb = named<QTabWidget>(this, "Tb");
    // The calculations sheet becomes tab 0 and the postings sheet tab 1; Tb_Click and the load
    // order depend on these indexes.
    for (Folha* f : {&calculos_, &lancamentos_}) {
        f->grelha = new FlexGrid(this);
        const bool primeira = f == &calculos_;
        auto* pagina = named<QWidget>(Tb, primeira ? "Fr0" : "Fr1");
        f->vista = named<GrelhaFlex>(pagina, primeira ? "Grelha0" : "Grelha1");
        f->vista->setModel(f->grelha);
        f->vista->setEditavel(true);
        auto* l = new QVBoxLayout(pagina);
        l->setContentsMargins(2, 3, 2, 2);
        l->addWidget(f->vista);
        Tb->addTab(pagina, primeira ? QStringLiteral("Cálculos Automáticos") : QStringLiteral("Lançamentos Diários"));
        Tb->setTabToolTip(Tb->count() - 1, primeira ? QStringLiteral("Cálculos de peso e custos administrativos automáticos")
                                                    : QStringLiteral("Lançamentos diários de ração e de custos extra"));
        // The lambdas keep a reference to the member Folha, which lives as long as the dialog.
        ligar(*f);
    }

    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("Listagem"));
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {bConfPRN, bListagem, bGravar, bSair}) {
        b->setFixedSize(Twips::px(1410), Twips::px(330));
        b->setAutoDefault(false);
    }
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(bConfPRN);
    botoes->addWidget(bListagem);
    botoes->addStretch(1);
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelCalculos_ = Mod_Geral::PainelEstado(Estado, "registos0", QStringLiteral("Cálculos Automaticos: [n/d] "));
    painelLancamentos_ = Mod_Geral::PainelEstado(Estado, "registos1", QStringLiteral("Lançamentos Diários: [n/d] "));
    painelImpressora_ = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora: "));
    Estado->addWidget(painelCalculos_);
    Estado->addWidget(painelLancamentos_);
    Estado->addWidget(painelImpressora_, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();

    auto* meio = new QHBoxLayout;
    meio->addWidget(Tb, 1);
    meio->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addLayout(meio, 1);
    layout->addWidget(Estado);

    // Changing tab loads that tab's sheet the first time only.
    connect(Tb, &QTabWidget::currentChanged, this, [this](int) { Tb_Click(); });
    connect(bGravar, &QPushButton::clicked, this, &fProcAltera::bGravar_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    // Centred at the size it shows with: the layout's and the limiter's
    // minimum may exceed the design size, and the printer's panel wants room.
    painelImpressora_->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
    LimitarTamanho();
    layout->activate();
    resize(size().expandedTo(minimumSize()).expandedTo(minimumSizeHint()));
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    // Level 0 disables saving and also cancels every edit in BeforeEdit.
    nivel_ = CommandLevels::NivelManutencao(QStringLiteral("Animais_ProcessaRacao"), Arranque::NomeUtilizador);
    bGravar->setEnabled(nivel_ != 0);
    // The headers exist before any load; each load formats its grid again anyway.
    FormatarGrelhaCalculos();
    FormatarGrelhaLancamentos();
}

void fProcAltera::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The first show does the first activation's work.
    Form_Activate();
}

void fProcAltera::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void fProcAltera::LimitarTamanho()
{
    ui::LimitarTamanho(this, 8130, 4125, ui::LimiteMaximo::Ecra);
}

void fProcAltera::Form_Activate()
{
    // The size is limited on every activation; the rest runs once, after the caller has filled the
    // header fields.
    LimitarTamanho();
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    const qint32 proprietario = PropNumero->text().toInt();
    PropNome->setText(Mod_Data::NomeDoProprietario(proprietario));
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(proprietario, ExpMarca->text()));
    NumCasa->setText(Mod_Data::NumCasaDoAnimal(Auricular->text()));
    Tb->setCurrentIndex(0);
    // setCurrentIndex may already have called Tb_Click through currentChanged; the carregada flag
    // keeps the sheet from loading twice.
    Tb_Click();
}

void fProcAltera::Tb_Click()
{
    // Adding the tabs in the constructor emits currentChanged before the header is filled, so no
    // load may happen yet.
    if (primeiraActivacao_)
        return;
    if (Tb->currentIndex() == 0 && !calculos_.carregada) {
        CarregarCalculos();
        calculos_.carregada = true;
    } else if (Tb->currentIndex() == 1 && !lancamentos_.carregada) {
        CarregarLancamentos();
        lancamentos_.carregada = true;
    }
}

int fProcAltera::col(const Folha& f, const char* chave) const
{
    return f.grelha->ColIndex(QString::fromLatin1(chave));
}

void fProcAltera::ligar(Folha& f)
{
    connect(f.vista, &GrelhaFlex::BeforeEdit, this,
            [this, &f](int row, int c, bool& cancel) { BeforeEdit(f, row, c, cancel); });
    connect(f.vista, &GrelhaFlex::ValidateEdit, this,
            [this, &f](int row, int c, QString& texto, bool& cancel) { ValidateEdit(f, row, c, texto, cancel); });
    connect(f.vista, &GrelhaFlex::AfterEdit, this, [this, &f](int row, int c) { AfterEdit(f, row, c); });
    // Scrolling is refused while an editor is open, so the editor stays on its cell.
    connect(f.vista, &GrelhaFlex::BeforeScroll, this, [&f](bool& cancel) { cancel = f.vista->editorAberto() != nullptr; });
}

void fProcAltera::formatar(Folha& f, const std::vector<const char*>& chaves, const std::vector<const char*>& titulos)
{
    FlexGrid* g = f.grelha;
    g->setRedraw(false);
    // Formatting starts from scratch: the sum rows go, only the header row stays, and hidden flags
    // and alignments are reset because agrupar hid the pen column and left-aligned the date
    // column.
    g->LimparSubtotais();
    g->setFixedRows(1);
    g->setRows(1);
    g->setCols(static_cast<int>(chaves.size()));
    for (int c = 0; c < g->Cols(); ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(titulos[static_cast<size_t>(c)]));
        g->setColKey(c, QString::fromLatin1(chaves[static_cast<size_t>(c)]));
        g->setColHidden(c, false);
        // The first two columns are left-aligned and the number columns right-aligned.
        g->setColAlignment(c, c >= 2 ? grid::AlinhaDireita : grid::AlinhaEsquerda);
    }
    g->setColAlignment(col(f, "DtCalculo"), grid::AlinhaCentro);
    // nParque holds the bare pen number that saving reads back.
    g->setColHidden(col(f, "nParque"), true);
    g->setFixedAlignment(grid::AlinhaCentro);
    // No outline column until agrupar sets the date column as one.
    g->setOutlineCol(-1);
    g->setEditable(true);
    g->setRedraw(true);
}

void fProcAltera::FormatarGrelhaCalculos()
{
    formatar(calculos_, {"Parque", "DtCalculo", "PesoGanho", "CustoAdmin", "nParque"},
             {"Parque", "Dt.Cálculo", "Peso Ganho", "Custo Admin.", "nParque"});
}

void fProcAltera::FormatarGrelhaLancamentos()
{
    formatar(lancamentos_, {"Parque", "DtCalculo", "CustoAlim", "CustoExtra", "CustoTotal", "nParque"},
             {"Parque", "Dt.Cálculo", "Custo Alim..", "Custo Extra", "Custo Total do Dia", "nParque"});
}

void fProcAltera::mostrarFita(bool mostrar)
{
    Fita->setValue(0);
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora_, QFrame::Sunken, mostrar);
}

// Reloads the calculations sheet from scratch and leaves it unchanged and unmarked.
void fProcAltera::CarregarCalculos()
{
    FormatarGrelhaCalculos();
    mostrarFita(true);
    const qint32 proprietario = PropNumero->text().toInt();
    db::Statement ler(Arranque::DBase().connection(),
                      QStringLiteral("SELECT Parque, DtCalculo, Peso, CustoAdmin FROM AnimaisCalculosAutomaticos "
                                     "WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ? "
                                     "ORDER BY DtCalculo, Parque"));
    ler.bindAll({proprietario, ExpMarca->text(), Auricular->text()});
    FlexGrid* g = calculos_.grelha;
    g->setRedraw(false);
    int n = 0;
    while (ler.step()) {
        const qint32 parque = ler.value(0).toInt();
        g->AddItem({Mod_Data::DesignacaoDoParque(proprietario, ExpMarca->text(), parque) + QStringLiteral(" [")
                        + QString::number(parque) + u']',
                    diaMostrado(ler.value(1).toString()),
                    QString(), QString(), QString::number(parque)},
                   ler.value(1).toString());
        // The row just added is the last one; mostrar stores the number with the cell's format.
        mostrar(calculos_, g->Rows() - 1, "PesoGanho", lido(ler, 2));
        mostrar(calculos_, g->Rows() - 1, "CustoAdmin", lido(ler, 3));
        ++n;
    }
    painelCalculos_->setText(QStringLiteral("Cálculos Automáticos: ") + QString::number(n) + u' ');
    // Sum rows are built only when there are rows to group.
    if (n > 0)
        agrupar(calculos_);
    g->setRedraw(true);
    mostrarFita(false);
    calculos_.alterada = false;
}

// Reloads the postings sheet the same way; the day comes from DtLancamento.
void fProcAltera::CarregarLancamentos()
{
    FormatarGrelhaLancamentos();
    mostrarFita(true);
    const qint32 proprietario = PropNumero->text().toInt();
    db::Statement ler(Arranque::DBase().connection(),
                      QStringLiteral("SELECT Parque, DtLancamento, CustoAlimentacao, CustoExtras "
                                     "FROM AnimaisLancamentosDiarios "
                                     "WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ? "
                                     "ORDER BY DtLancamento, Parque"));
    ler.bindAll({proprietario, ExpMarca->text(), Auricular->text()});
    FlexGrid* g = lancamentos_.grelha;
    g->setRedraw(false);
    int n = 0;
    while (ler.step()) {
        const qint32 parque = ler.value(0).toInt();
        g->AddItem({Mod_Data::DesignacaoDoParque(proprietario, ExpMarca->text(), parque) + QStringLiteral(" [")
                        + QString::number(parque) + u']',
                    diaMostrado(ler.value(1).toString()), QString(), QString(), QString(), QString::number(parque)},
                   ler.value(1).toString());
        const int row = g->Rows() - 1;
        mostrar(lancamentos_, row, "CustoAlim", lido(ler, 2));
        mostrar(lancamentos_, row, "CustoExtra", lido(ler, 3));
        // The total reads Null parts as 0, so it shows a number even when one part is blank.
        mostrar(lancamentos_, row, "CustoTotal", ler.value(2).toDouble() + ler.value(3).toDouble());
        ++n;
    }
    painelLancamentos_->setText(QStringLiteral("Lançamentos Diários: ") + QString::number(n) + u' ');
    if (n > 0)
        agrupar(lancamentos_);
    g->setRedraw(true);
    mostrarFita(false);
    lancamentos_.alterada = false;
}

// A sum row per run of one pen (in date order: a pen left and entered again
// is a run of its own), its caption in the date column, which folds.
void fProcAltera::agrupar(Folha& f)
{
    FlexGrid* g = f.grelha;
    const QPalette paleta = palette();
    const int cParque = col(f, "Parque");
    const bool calculos = &f == &calculos_;
    // Each call groups on the pen column and sums one column; only the first passes the sum rows'
    // colours.
    if (calculos) {
        g->Subtotal(FlexGrid::Soma, cParque, col(f, "PesoGanho"), kPesoGanho, paleta.color(QPalette::Button),
                    paleta.color(QPalette::Highlight));
        g->Subtotal(FlexGrid::Soma, cParque, col(f, "CustoAdmin"), kCusto);
    } else {
        g->Subtotal(FlexGrid::Soma, cParque, col(f, "CustoExtra"), kCusto, paleta.color(QPalette::Button),
                    paleta.color(QPalette::Highlight));
        g->Subtotal(FlexGrid::Soma, cParque, col(f, "CustoAlim"), kCusto);
        g->Subtotal(FlexGrid::Soma, cParque, col(f, "CustoTotal"), kCusto);
    }
    // The sum rows' captions are copied into the date column because the pen column is hidden next
    // and the date column becomes the outline column.
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (g->IsSubtotal(r))
            g->setTextMatrix(r, col(f, "DtCalculo"), g->TextMatrix(r, cParque));
    g->setOutlineCol(col(f, "DtCalculo"));
    g->setColHidden(cParque, true);
    g->setColAlignment(col(f, "DtCalculo"), grid::AlinhaEsquerda);
    g->AutoSize(0, g->Cols() - 1, 100);
}

// Recomputes the same columns that agrupar sums, with the same formats, without rebuilding the
// groups.
void fProcAltera::somar(Folha& f)
{
    if (&f == &calculos_)
        RacaoDiaria::SomarNoLugar(*f.grelha, {{col(f, "PesoGanho"), kPesoGanho}, {col(f, "CustoAdmin"), kCusto}});
    else
        RacaoDiaria::SomarNoLugar(*f.grelha, {{col(f, "CustoExtra"), kCusto},
                                              {col(f, "CustoAlim"), kCusto},
                                              {col(f, "CustoTotal"), kCusto}});
}

void fProcAltera::BeforeEdit(Folha& f, int row, int c, bool& cancel)
{
    const bool editavel = &f == &calculos_ ? (c == col(f, "PesoGanho") || c == col(f, "CustoAdmin"))
                                           : (c == col(f, "CustoAlim") || c == col(f, "CustoExtra"));
    // Only the two amount columns of a sheet are editable, never on a sum row and never at level
    // 0; CustoTotal is always derived.
    cancel = nivel_ == 0 || f.grelha->IsSubtotal(row) || !editavel;
}

void fProcAltera::ValidateEdit(Folha& f, int row, int c, QString& texto, bool& cancel)
{
    const QString& formato = formatoDe(f, c);
    // Text that cannot be read with the format's decimal places cancels the edit and leaves the
    // cell as it was.
    std::optional<double> valor = FormatoNumero::LerDigitado(texto, FormatoNumero::CasasDecimais(formato));
    if (!valor) {
        cancel = true;
        return;
    }
    valor = FormatoNumero::Arredondar(*valor, FormatoNumero::CasasDecimais(formato));
    // The comparison is with the value the cell holds now, not the loaded one, so editing a value
    // back to its original keeps the marker; an equal value adds no marker.
    if (Celula::ValorGuardado(*f.grelha, row, c) != valor) {
        f.grelha->setCellPicture(row, c, Image1());
        f.grelha->setCellPictureAlignment(row, c, 0);
        f.alterada = true;
    }
    Celula::MostrarValor(*f.grelha, row, c, valor, formato);
    // The editor receives the formatted text, so the committed text matches the stored value.
    texto = f.grelha->TextMatrix(row, c);
}

void fProcAltera::AfterEdit(Folha& f, int row, int)
{
    if (&f == &lancamentos_)
        mostrar(f, row, "CustoTotal", valorDe(f, row, "CustoExtra").value_or(0) + valorDe(f, row, "CustoAlim").value_or(0));
    somar(f);
}

// The changed cells are those with the change marker.
bool fProcAltera::alterado(const Folha& f, int row, const char* chave) const
{
    return !f.grelha->CellPicture(row, col(f, chave)).isNull();
}

const QString& fProcAltera::formatoDe(const Folha& f, int c) const
{
    return c == col(f, "PesoGanho") ? kPesoGanho : kCusto;
}

void fProcAltera::mostrar(Folha& f, int row, const char* chave, std::optional<double> valor)
{
    const int c = col(f, chave);
    Celula::MostrarValor(*f.grelha, row, c, valor, formatoDe(f, c));
}

std::optional<double> fProcAltera::valorDe(const Folha& f, int row, const char* chave) const
{
    return Celula::ValorGuardado(*f.grelha, row, col(f, chave));
}

void fProcAltera::tirarMarcas(Folha& f)
{
    // Only the editable columns can carry a marker, so those are the only ones cleared.
    const std::vector<const char*> chaves = &f == &calculos_ ? std::vector<const char*>{"PesoGanho", "CustoAdmin"}
                                                             : std::vector<const char*>{"CustoExtra", "CustoAlim"};
    for (int r = f.grelha->FixedRows(); r < f.grelha->Rows(); ++r)
        for (const char* chave : chaves)
            f.grelha->setCellPicture(r, col(f, chave), QPixmap());
    f.alterada = false;
}

bool fProcAltera::GravarCalculos()
{
    const Folha& f = calculos_;
    std::vector<Processamentos::CalculoAlterado> linhas;
    // Sum rows and rows without a marker are skipped; within a row only the marked fields are
    // filled, the others stay at their default.
    for (int r = f.grelha->FixedRows(); r < f.grelha->Rows(); ++r) {
        if (f.grelha->IsSubtotal(r) || (!alterado(f, r, "PesoGanho") && !alterado(f, r, "CustoAdmin")))
            continue;
        Processamentos::CalculoAlterado l;
        l.DtCalculo = f.grelha->RowData(r).toString();
        if (alterado(f, r, "PesoGanho"))
            l.Peso = valorDe(f, r, "PesoGanho");
        if (alterado(f, r, "CustoAdmin"))
            l.CustoAdmin = valorDe(f, r, "CustoAdmin");
        linhas.push_back(l);
    }
    std::optional<msg::Message> erro;
    {
        // The busy cursor is scoped to the save alone, so it is restored before any message
        // appears.
        CursorOcupado ocupado;
        erro = Processamentos::GravarCalculos({PropNumero->text().toInt(), ExpMarca->text(), Auricular->text()},
                                                 linhas);
    }
    if (erro)
        msg::MsgBox(erro->text, erro->style, erro->title);
    // True only when the save reported no error.
    return !erro;
}

bool fProcAltera::GravarLancamentos()
{
    const Folha& f = lancamentos_;
    std::vector<Processamentos::LancamentoAlterado> linhas;
    for (int r = f.grelha->FixedRows(); r < f.grelha->Rows(); ++r) {
        if (f.grelha->IsSubtotal(r) || (!alterado(f, r, "CustoAlim") && !alterado(f, r, "CustoExtra")))
            continue;
        Processamentos::LancamentoAlterado l;
        // The pen number comes from the hidden nParque column, not from the caption.
        l.Parque = f.grelha->TextMatrix(r, col(f, "nParque")).toInt();
        l.DtLancamento = f.grelha->RowData(r).toString();
        if (alterado(f, r, "CustoAlim"))
            l.CustoAlimentacao = valorDe(f, r, "CustoAlim");
        if (alterado(f, r, "CustoExtra"))
            l.CustoExtras = valorDe(f, r, "CustoExtra");
        linhas.push_back(l);
    }
    std::optional<msg::Message> erro;
    {
        CursorOcupado ocupado;
        erro = Processamentos::GravarLancamentos(
            {PropNumero->text().toInt(), ExpMarca->text(), Auricular->text()}, linhas);
    }
    if (erro)
        msg::MsgBox(erro->text, erro->style, erro->title);
    return !erro;
}

void fProcAltera::bGravar_Click()
{
    // Also guards a click when the user's level has disabled saving.
    if (!bGravar->isEnabled())
        return;
    // Each sheet is saved on its own: a failure in the first still lets the second save, and a
    // failed sheet keeps its markers so that a new Gravar sends them again.
    if (calculos_.alterada && GravarCalculos())
        tirarMarcas(calculos_);
    if (lancamentos_.alterada && GravarLancamentos())
        tirarMarcas(lancamentos_);
}
