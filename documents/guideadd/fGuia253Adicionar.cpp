/*
 * A dialog that adds lines to the saved Mod.253 guide numbered NumGuia, which must be set before
 * the first show, because that is when activar reads it. The header boxes are read-only copies of
 * the Guias253 row. The direction picks either the exit grid or the entry grid, and that grid's
 * free line numbers are those gOriginal does not use. Each grid gets three callbacks (may edit,
 * validate, after edit) that tie its ear-tag column to LinhasSaida253 or LinhasEntrada253. bGravar
 * checks the header through GravacaoLinhas253, builds the record from the grid and saves it in one
 * call, closing the dialog only on success.
 */
#include "documents/guideadd/fGuia253Adicionar.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Livros.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "documents/guideadd/GravacaoLinhas253.h"
#include "documents/guideadd/LinhasAdicionadas253.h"
#include "documents/guias253/ColunasGuia253.h"
#include "documents/guias253/LinhasDaGrelha253.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias253/LinhasSaida253.h"
#include "documents/picker/clsGuiasSelAnimais.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/basFile_Sistema.h"

#include <QAbstractItemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using ui::named;
using Validacao = GrelhaGuia253::Validacao;

namespace {

using Mod_Geral::CrLf;

// The entry grid's columns for added lines; the last three hold the data of a readmitted animal.
QList<ColunaGuia253> colunasEntradaAdicionar()
{
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    using C = ColunaGuia253;
    return {
        {"Seleccao", "   ", C::Fixa, {}, direita},
        {"Auricular", "Auricular (SIA)", C::Texto},
        {"DtNascimento", "Dt.Nascimento", C::Data, {}, Qt::AlignCenter},
        {"Sexo", "Sexo", C::Lista},
        {"AuricularMae", "Marca Mãe", C::Texto},
        {"AuricularPai", "Auricular Pai", C::Texto},
        {"Raca", "Raça", C::Lista},
        {"Aptidao", "Aptidão", C::Lista},
        {"Passaporte", "Passaporte", C::Texto},
        {"NumCasa", "Num.Casa", C::Texto},
        {"Parque", "Parque", C::Lista},
        {"PesoOrigem", "Peso Origem", C::Numero, "#,#0.000", direita},
        {"PesoEntrada", "Peso Entrada", C::Numero, "#,#0.000", direita},
        {"GanhoDiario", "Ganho Diário", C::Numero, "#,#0.000", direita},
        {"PrecoCompra", "Preço Compra", C::Numero, "#,#0.00", direita},
        // A readmitted animal keeps its parents' names and insemination.
        {"NomeMae", "Nome Mãe", C::Texto},
        {"NomePai", "Nome do Pai", C::Texto},
        {"Inseminacao", "Inseminação", C::Caixa},
    };
}

// calculadas are never editable in the exit grid; porDestino are shown or hidden by
// ConfigurarColunasSaida according to the destination type.
const char* const calculadas[] = {"PesoCalculado", "PrecoFinal", "ValorProducao", "Resultado"};
const char* const porDestino[] = {"DataMorte", "ParqueDestino", "NumCasa", "Aptidao", "PesoEntrada", "GanhoDiario"};

// Display-only header box: read-only, never takes the focus, and uses a grey background with
// highlight-coloured text.
QLineEdit* caixa(QWidget* pai, const char* nome, const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto* c = named<QLineEdit>(pai, nome, texto);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(alinhamento);
    c->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224); color: palette(highlight);"));
    return c;
}

// Column 0 of each row becomes the number and column 1 the text; the callback returns true to read
// on to the last row.
ListaGuia253 lista(const QString& sql, const QVariantList& valores = {})
{
    ListaGuia253 l;
    Consulta::cadaLinha(sql, valores, [&](const db::Statement& s) {
        l.append({s.value(0).toInt(), s.value(1).toString()});
        return true;
    });
    return l;
}

QString dataCurta(const QDate& d)
{
    return DateText::shortDate(d);
}

qint32 numeroDe(const QLineEdit* c)
{
    return Leitura::longPorTexto(c->text());
}

}  // namespace

fGuia253Adicionar::fGuia253Adicionar(QWidget* parent)
    : QDialog(parent), seleccionador_([this](qint32 proprietario, const QString& exploracao, int maximo) {
          return clsGuiasSelAnimais::Marcar(this, proprietario, exploracao, 0, maximo);
      })
{
    setObjectName(QStringLiteral("fGuia253Adicionar"));
    setWindowTitle(QStringLiteral("Adicionar Linha a Guia Mod.253/DGV"));
    criarControlos();
    LugarJanela::Restaurar(this);
    // The status bar states whether consanguinity checking is active (GeracoesConsanguinidade
    // above zero).
    sangue->setText(Mod_Data::GeracoesConsanguinidade() > 0 ? "Verificação de Consanguinidade (Activada) "
                                                            : "Verificação de Consanguinidade (Desactivada) ");
}

fGuia253Adicionar::~fGuia253Adicionar() = default;

void fGuia253Adicionar::criarControlos()
{
    auto* frame = named<QGroupBox>(this, "Frame1", QStringLiteral("Dados da Guia:"));
    auto* g = new QGridLayout(frame);
    // These placeholder texts remain only if CarregarGuia finds no guide.
    Numero = caixa(frame, "Numero", "A000000");
    Sentido = caixa(frame, "Sentido", "Entrada");
    Sentido->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224); color: red;"));
    Label1_3 = named<QLabel>(frame, "Label1_3", QStringLiteral("Para:"));
    TipoDestino = caixa(frame, "TipoDestino", "Exploração Interna");
    OrigemProp = caixa(frame, "OrigemProp", "0", Qt::AlignRight);
    OrigemPropDes = caixa(frame, "OrigemPropDes", {});
    OrigemExp = caixa(frame, "OrigemExp", {});
    DestinoNumero = caixa(frame, "DestinoNumero", "0", Qt::AlignRight);
    DestinoDesignacao = caixa(frame, "DestinoDesignacao", {});
    DestinoExploracao = caixa(frame, "DestinoExploracao", {});
    DtSaida = caixa(frame, "DtSaida", "00-00-0000", Qt::AlignCenter);
    DtEntrada = caixa(frame, "DtEntrada", "00-00-0000", Qt::AlignCenter);
    const auto rotulo = [&](const QString& t, int linha, int coluna) { g->addWidget(new QLabel(t, frame), linha, coluna); };
    rotulo("Numero da Guia:", 0, 0);
    g->addWidget(Numero, 0, 1);
    rotulo("Movimento:", 0, 2);
    g->addWidget(Sentido, 0, 3);
    g->addWidget(Label1_3, 0, 4);
    g->addWidget(TipoDestino, 0, 5);
    rotulo("Origem:", 1, 0);
    g->addWidget(OrigemProp, 1, 1);
    g->addWidget(OrigemPropDes, 1, 2, 1, 3);
    g->addWidget(OrigemExp, 1, 5);
    rotulo("Destino:", 2, 0);
    g->addWidget(DestinoNumero, 2, 1);
    g->addWidget(DestinoDesignacao, 2, 2, 1, 3);
    g->addWidget(DestinoExploracao, 2, 5);
    // Each box wide enough for what it shows.
    for (QLineEdit* c : {Numero, Sentido, OrigemExp, DestinoExploracao, DtSaida, DtEntrada})
        c->setMinimumWidth(Twips::px(1300));
    TipoDestino->setMinimumWidth(Twips::px(1900));
    for (QLineEdit* c : {OrigemProp, DestinoNumero})
        c->setMinimumWidth(Twips::px(960));
    // Only the name column stretches when the dialog widens.
    g->setColumnStretch(2, 1);
    rotulo("Data de Saída:", 3, 2);
    g->addWidget(DtSaida, 3, 3);
    rotulo("Data de Entrada:", 3, 4);
    g->addWidget(DtEntrada, 3, 5);

    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar Linhas"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // Without autoDefault, pressing Enter in the grid does not press these buttons.
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);
    Tb1 = named<QTabBar>(this, "Tb1");
    Tb1->addTab(QStringLiteral("Animais Componentes"));
    bColunas = named<QToolButton>(this, "bColunas");
    bColunas->setText(QStringLiteral("↔"));
    bColunas->setToolTip(QStringLiteral("Alargar colunas ao conteúdo"));
    bLimpar = named<QPushButton>(this, "bLimpar", QStringLiteral("Limpar Guia"));
    bLimpar->setToolTip(QStringLiteral("Limpar linhas da Guia"));
    bSelAnimais = named<QPushButton>(this, "bSelAnimais", QStringLiteral("Sel.Animais"));
    bSelAnimais->setToolTip(QStringLiteral("Seleccionar animais da exploração"));
    for (QPushButton* b : {bLimpar, bSelAnimais})
        b->setAutoDefault(false);
    // Both grids are built here; activar shows only the one for the guide's direction.
    gSaida = new GrelhaGuia253(ColunasSaida253(), this);
    gSaida->setObjectName(QStringLiteral("gSaida"));
    gEntrada = new GrelhaGuia253(colunasEntradaAdicionar(), this);
    gEntrada->setObjectName(QStringLiteral("gEntrada"));
    Estado = named<QStatusBar>(this, "Estado");
    registos = named<QLabel>(Estado, "registos", QStringLiteral("Animais: 0"));
    sangue = named<QLabel>(Estado, "sangue");
    Estado->addWidget(registos, 1);
    Estado->addWidget(sangue, 2);

    auto* cima = new QHBoxLayout;
    cima->addWidget(frame, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    botoes->addStretch();
    cima->addLayout(botoes);
    auto* barra = new QHBoxLayout;
    barra->addWidget(Tb1);
    barra->addWidget(bColunas);
    barra->addWidget(bLimpar);
    barra->addWidget(bSelAnimais);
    barra->addStretch();
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cima);
    tudo->addLayout(barra);
    tudo->addWidget(gSaida, 1);
    tudo->addWidget(gEntrada, 1);
    tudo->addWidget(Estado);
    resize(Twips::px(9075), Twips::px(5700));

    connect(bGravar, &QPushButton::clicked, this, [this] { bGravar_Click(); });
    connect(bSair, &QPushButton::clicked, this, [this] { reject(); });
    // Widens the visible grid's columns to their content, plus 100 twips.
    connect(bColunas, &QToolButton::clicked, this, [this] { grelha()->alargarColunas(Twips::px(100)); });
    connect(bLimpar, &QPushButton::clicked, this, [this] { bLimpar_Click(); });
    connect(bSelAnimais, &QPushButton::clicked, this, [this] { bSelAnimais_Click(); });
}

void fGuia253Adicionar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::LimitarTamanho(this, 8970, 4020);
    // The guide is loaded only on the first show, not each time the dialog is shown again.
    if (primeiraActivacao_)
        activar();
}

void fGuia253Adicionar::activar()
{
    primeiraActivacao_ = false;
    CarregarGuia();
    // Only direction 1 uses the exit grid; every other value, unknown ones included, uses the
    // entry grid.
    const bool saida = sentido_ == 1;
    if (saida) {
        PrepararGrelhaSaida();
        ConfigurarColunasSaida(tipoDestino_);
    } else {
        PrepararGrelhaEntrada();
        CarregarParquesEntrada();
    }
    gSaida->setVisible(saida);
    gEntrada->setVisible(!saida);
    bSelAnimais->setVisible(saida);
    // Comes last, because grelha() depends on sentido_, which CarregarGuia sets.
    PrepararLinhasLivres();
}

void fGuia253Adicionar::done(int r)
{
    LugarJanela::Gravar(this);
    QDialog::done(r);
}

void fGuia253Adicionar::CarregarGuia()
{
    // With no matching row, the boxes keep their placeholders and sentido_ and tipoDestino_ keep
    // their current values.
    const auto c = Consulta::primeiraLinha(
        QStringLiteral("SELECT Numero, Sentido, SaiPara, OrigemProp, OrigemExp, DestinoProp, DestinoExp,"
                       " DestinoMatadouro, DtSaida, DtEntrada FROM Guias253 WHERE Numero = ?"),
        {NumGuia});
    if (!c)
        return;
    const QVariantList& v = *c;
    Numero->setText(Leitura::textoTestado(v[0]));
    sentido_ = Leitura::longPorTexto(v[1]);
    Sentido->setText(sentido_ == 0 ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
    const int saiPara = Leitura::longPorTexto(v[2]);
    // An entry always gets 0. An exit keeps SaiPara when it is 0 to 2 and gets -1 otherwise, so
    // SaiPara 5 shows "<indeterminado>" through QStringList::value's default.
    tipoDestino_ = sentido_ != 1 ? 0 : (saiPara >= 0 && saiPara <= 2 ? saiPara : -1);
    Label1_3->setVisible(sentido_ == 1);
    TipoDestino->setVisible(sentido_ == 1);
    TipoDestino->setText(
        QStringList{"Matadouro", "Cliente Externo", "Exploração Interna"}.value(tipoDestino_, "<indeterminado>"));
    const qint32 origem = Leitura::longPorTexto(v[3]);
    const qint32 destino = Leitura::longPorTexto(v[5]);
    const QString destinoExp = Leitura::textoTestado(v[6]);
    OrigemExp->setText(Leitura::textoTestado(v[4]));
    if (sentido_ == 0 || sentido_ == 1) {
        OrigemProp->setText(QString::number(origem));
        // The origin of an entry is a supplier; the origin of an exit is an owner.
        OrigemPropDes->setText(sentido_ == 0 ? Mod_Data::NomeDoFornecedor(origem) : Mod_Data::NomeDoProprietario(origem));
    } else {
        OrigemProp->setText(QStringLiteral("0"));
        OrigemPropDes->setText(QStringLiteral("<indeterminado>"));
        OrigemExp->clear();
    }
    DestinoNumero->setAlignment(Qt::AlignRight);
    // An owner and holding for an entry or an internal exit, a slaughterhouse code shown
    // left-aligned, or a client number.
    if (sentido_ == 0 || tipoDestino_ == 2) {
        DestinoNumero->setText(QString::number(destino));
        DestinoDesignacao->setText(Mod_Data::NomeDoProprietario(destino));
        DestinoExploracao->setText(destinoExp);
    } else if (tipoDestino_ == 0) {
        DestinoNumero->setAlignment(Qt::AlignLeft);
        DestinoNumero->setText(Leitura::textoTestado(v[7]));
        DestinoDesignacao->setText(Mod_Data::NomeDoMatadouro(DestinoNumero->text()));
        DestinoExploracao->clear();
    } else if (tipoDestino_ == 1) {
        DestinoNumero->setText(QString::number(destino));
        DestinoDesignacao->setText(Mod_Data::NomeDoCliente(destino));
        DestinoExploracao->setText(destinoExp);
    } else if (sentido_ == 1) {
        DestinoNumero->setText(QStringLiteral("0"));
        DestinoDesignacao->setText(QStringLiteral("<indeterminado>"));
        DestinoExploracao->clear();
    }
    DtSaida->setText(dataCurta(Leitura::data(v[8])));
    DtEntrada->setText(dataCurta(Leitura::data(v[9])));
}

void fGuia253Adicionar::PrepararLinhasLivres()
{
    // Without gOriginal the grid keeps its own numbering.
    if (!gOriginal)
        return;
    QSet<int> usadas;
    for (int r = 0; r < gOriginal->rowCount(); ++r)
        usadas.insert(gOriginal->index(r, 0).data().toString().trimmed().toInt());
    QList<int> livres;
    for (int n = 1; n <= ModeloGrelhaGuia253::Linhas; ++n) {
        if (!usadas.contains(n))
            livres << n;
    }
    grelha()->modelo()->setNumeros(livres);
}

int fGuia253Adicionar::ContarAnimaisGrelha()
{
    const ModeloGrelhaGuia253* m = grelha()->modelo();
    int n = 0;
    // Rows are numbered from 1. Besides returning the count of rows with a tag, this refreshes the
    // "Animais" label.
    for (int l = 1; l <= m->linhas(); ++l) {
        if (!m->auricular(l).isEmpty())
            ++n;
    }
    registos->setText("Animais: " + QString::number(n));
    return n;
}

void fGuia253Adicionar::ConfigurarColunasSaida(int tipo)
{
    // Type -1 leaves the columns as they are.
    if (tipo < 0 || tipo > 2)
        return;
    const bool interna = tipo == 2;
    const bool producao = Mod_Data::ControloProducaoActivo();
    for (const char* c : porDestino) {
        const QString chave = QString::fromLatin1(c);
        const bool producaoSo = chave == "PesoEntrada" || chave == "GanhoDiario";
        // DataMorte is never shown. ParqueDestino, NumCasa and Aptidao show only for an internal
        // destination, and PesoEntrada and GanhoDiario also need production control: internal with
        // production off shows those three alone.
        gSaida->mostrarColuna(chave, interna && chave != "DataMorte" && (!producaoSo || producao));
    }
}

ListaGuia253 fGuia253Adicionar::ListaParques(qint32 proprietario, const QString& exploracao)
{
    return lista(QStringLiteral("SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ?"
                                " ORDER BY Numero"),
                 {proprietario, exploracao});
}

ListaGuia253 fGuia253Adicionar::ListaRacas()
{
    return lista(QStringLiteral("SELECT Codigo, Designacao FROM TbRacas ORDER BY Designacao"));
}

ListaGuia253 fGuia253Adicionar::ListaAptidoes()
{
    return lista(QStringLiteral("SELECT Codigo, Designacao FROM TbAptidao ORDER BY Designacao"));
}

void fGuia253Adicionar::CarregarParquesEntrada()
{
    // An entry's pens belong to the destination owner and holding.
    gEntrada->modelo()->setLista("Parque", ListaParques(numeroDe(DestinoNumero), DestinoExploracao->text()));
}

// Only these six fields decide whether a row is complete, as judged by
// LinhasEntrada253::LinhaCompleta.
bool fGuia253Adicionar::LinhaEntradaCompleta(int linha) const
{
    const ModeloGrelhaGuia253* m = gEntrada->modelo();
    LinhasEntrada253::Linha l;
    l.dtNascimento = m->valor(linha, "DtNascimento").toDate();
    l.sexo = m->valor(linha, "Sexo").toInt();
    l.raca = m->valor(linha, "Raca").toInt();
    l.auricularMae = m->valor(linha, "AuricularMae").toString();
    l.aptidao = m->valor(linha, "Aptidao").toInt();
    l.parque = m->valor(linha, "Parque").toInt();
    return LinhasEntrada253::LinhaCompleta(l);
}

void fGuia253Adicionar::bSelAnimais_Click()
{
    const int linhas = gSaida->modelo()->linhas();
    const int animais = ContarAnimaisGrelha();
    // The picker may mark only the rows still free: 10 rows with 7 tagged allows 3. A full grid
    // just beeps.
    if (animais >= linhas) {
        msg::Beep();
        return;
    }
    cSel_MarcouAnimais(seleccionador_(numeroDe(OrigemProp), OrigemExp->text(), linhas - animais));
}

void fGuia253Adicionar::cSel_MarcouAnimais(const QStringList& marcados)
{
    gSaida->MarcarAnimais(marcados);
}

void fGuia253Adicionar::bLimpar_Click()
{
    // An empty grid has nothing to clear, so no question is asked.
    if (ContarAnimaisGrelha() <= 0)
        return;
    if (msg::MsgBox("Confirma a limpeza da Grelha da Guia?", msg::YesNo | msg::Question | msg::DefaultButton2,
                    "Limpar Grelha")
        != msg::Answer::Yes)
        return;
    ModeloGrelhaGuia253* m = grelha()->modelo();
    // Every row is cleared, then the focus goes to the first row's tag.
    for (int l = 1; l <= m->linhas(); ++l)
        m->limparLinha(l);
    grelha()->irPara(1, "Auricular");
    grelha()->setFocus();
    ContarAnimaisGrelha();
}

void fGuia253Adicionar::bGravar_Click()
{
    // Only a successful save closes the dialog; a failure keeps it open with its rows.
    const bool gravada = sentido_ == 1 ? GravarLinhasSaida() : GravarLinhasEntrada();
    if (gravada)
        accept();
}

LinhasSaida253::Contexto fGuia253Adicionar::contexto() const
{
    LinhasSaida253::Contexto c;
    c.proprietario = numeroDe(OrigemProp);
    c.exploracao = OrigemExp->text();
    // Text that does not parse gives an invalid date, which VerificarRetencao reads as today.
    c.dtSaida = QLocale().toDate(DtSaida->text(), basFile::FormatoDataCurta());
    c.saiPara = tipoDestino_;
    c.destProprietario = numeroDe(DestinoNumero);
    c.destExploracao = DestinoExploracao->text();
    return c;
}

QStringList fGuia253Adicionar::outras(int linha) const
{
    const ModeloGrelhaGuia253* m = grelha()->modelo();
    QStringList r;
    // The tags of every other row, empty ones included, against which ValidarAuricular looks for
    // repeats.
    for (int l = 1; l <= m->linhas(); ++l) {
        if (l != linha)
            r << m->auricular(l);
    }
    return r;
}

// --- the exit grid ------------------------------------------------------------

void fGuia253Adicionar::PrepararGrelhaSaida()
{
    ModeloGrelhaGuia253* m = gSaida->modelo();
    // Destination pens are loaded only for an internal destination whose number is not blank.
    if (tipoDestino_ == 2 && !DestinoNumero->text().trimmed().isEmpty())
        m->setLista("ParqueDestino", ListaParques(numeroDe(DestinoNumero), DestinoExploracao->text()));
    m->setLista("Aptidao", ListaAptidoes());
    const bool producao = Mod_Data::ControloProducaoActivo();
    // Weight, price and result columns show only under production control.
    for (const char* c : {"PesoCalculado", "PesoSaida", "PrecoKg", "PrecoFinal", "ValorProducao", "Resultado"})
        gSaida->mostrarColuna(c, producao);
    // The tag is always editable and the calculated columns never are; every other column is
    // editable only on a row with an animal.
    gSaida->setPodeEditar([this](int linha, const QString& chave) {
        if (chave == QLatin1String("Auricular"))
            return true;
        for (const char* c : calculadas) {
            if (chave == QLatin1String(c))
                return false;
        }
        return gSaida->modelo()->temAnimal(linha);
    });
    gSaida->setValidador([this](int linha, const QString& chave, QString& texto) {
        return validarSaida(linha, chave, texto);
    });
    gSaida->setDepoisDeEditar([this](int linha, const QString& chave) { depoisDaSaida(linha, chave); });
}

Validacao fGuia253Adicionar::validarSaida(int linha, const QString& chave, QString& texto)
{
    // Only the ear-tag column is validated; any other text is accepted as typed.
    if (chave != QLatin1String("Auricular"))
        return Validacao::Aceite;
    texto = LinhasSaida253::NormalizarAuricular(texto);
    // Emptying a tag clears the row and is accepted.
    if (texto.isEmpty()) {
        LimparLinhaSaida(linha);
        return Validacao::Aceite;
    }
    const LinhasSaida253::Contexto c = contexto();
    const LinhasSaida253::Resultado r
        = LinhasSaida253::ValidarAuricular(texto, outras(linha), c, LinhasAdicionadas253::VerificarRetencao);
    // A repeated tag gives RecusadaVazia; any other refusal gives Recusada.
    if (r == LinhasSaida253::Resultado::Repetido)
        return Validacao::RecusadaVazia;
    if (r == LinhasSaida253::Resultado::Recusado)
        return Validacao::Recusada;
    // The risk mark comes from RiscoNoDestino for this row's destination pen.
    gSaida->modelo()->setRisco(
        linha, LinhasSaida253::RiscoNoDestino(texto, c, gSaida->modelo()->valor(linha, "ParqueDestino").toInt()));
    return Validacao::Aceite;
}

void fGuia253Adicionar::depoisDaSaida(int linha, const QString& chave)
{
    ModeloGrelhaGuia253* m = gSaida->modelo();
    // A new weight or price recomputes the row, and the exit weight becomes the entry weight.
    if (chave == QLatin1String("PesoSaida") || chave == QLatin1String("PrecoKg")) {
        CalcularResultadoLinha(linha);
        m->setValor(linha, "PesoEntrada", m->valor(linha, "PesoSaida"));
    } else if (chave == QLatin1String("Auricular") && m->auricular(linha).isEmpty()) {
        m->setValor(linha, "GanhoDiario", QVariant());
    } else if (chave == QLatin1String("Auricular")) {
        const LinhasSaida253::Contexto c = contexto();
        LinhasDaGrelha253::ValoresDaSaida(*m, linha, c.proprietario, c.exploracao);
        if (tipoDestino_ == 2)
            m->setValor(linha, "NumCasa",
                        QString::number(m->numeroDaLinha(linha)
                                        + Mod_Data::UltimaLinhaLivro(c.destProprietario, c.destExploracao)));
    }
    ContarAnimaisGrelha();
}

void fGuia253Adicionar::CalcularResultadoLinha(int linha)
{
    const LinhasSaida253::Contexto c = contexto();
    LinhasDaGrelha253::CalcularResultado(*gSaida->modelo(), linha, c.proprietario, c.exploracao);
}

void fGuia253Adicionar::LimparLinhaSaida(int linha)
{
    ModeloGrelhaGuia253* m = gSaida->modelo();
    // The marks are read before limparLinha, which would otherwise drop them.
    const bool risco = m->risco(linha);
    const bool negativo = m->negativo(linha, "Resultado");
    m->limparLinha(linha);
    // The marks stay until a new tag or price replaces them.
    m->setRisco(linha, risco);
    m->setNegativo(linha, "Resultado", negativo);
}

bool fGuia253Adicionar::GravarLinhasSaida()
{
    GravacaoLinhas253::Cabecalho c;
    c.numero = Numero->text();
    c.tipoDestino = tipoDestino_;
    c.origemProp = numeroDe(OrigemProp);
    c.origemExp = OrigemExp->text();
    c.destino = DestinoNumero->text();
    c.destinoExp = DestinoExploracao->text();
    c.dtSaida = contexto().dtSaida;
    c.dtEntrada = QLocale().toDate(DtEntrada->text(), basFile::FormatoDataCurta());
    GravacaoLinhas253::Foco foco;
    // The header is checked before the busy cursor, so a refusal's message appears with the normal
    // cursor.
    if (!GravacaoLinhas253::VerificarSaida(c, ContarAnimaisGrelha(), foco)) {
        if (foco == GravacaoLinhas253::Foco::Numero)
            Numero->setFocus();
        return false;
    }
    CursorOcupado cursor;
    Mod_Data::DadosGuia253 d = GravacaoLinhas253::DadosSaida(c);
    // The tagged rows become the record's lines.
    LinhasDaGrelha253::Saida(*gSaida->modelo(), d);
    return GravacaoLinhas253::Gravar(d);
}

// --- the entry grid -----------------------------------------------------------

void fGuia253Adicionar::PrepararGrelhaEntrada()
{
    ModeloGrelhaGuia253* m = gEntrada->modelo();
    m->setLista("Sexo", {{LinhasEntrada253::Macho, "Macho"}, {LinhasEntrada253::Femea, "Fêmea"}});
    m->setLista("Raca", ListaRacas());
    m->setLista("Aptidao", ListaAptidoes());
    const bool producao = Mod_Data::ControloProducaoActivo();
    for (const char* c : {"PesoOrigem", "PesoEntrada", "GanhoDiario", "PrecoCompra"})
        gEntrada->mostrarColuna(c, producao);
    // The readmission columns stay hidden but are still filled and saved with the row.
    for (const char* c : {"NomeMae", "NomePai", "Inseminacao"})
        gEntrada->mostrarColuna(c, false);
    // The tag is always editable; the other columns only once the row has an animal.
    gEntrada->setPodeEditar([this](int linha, const QString& chave) {
        return chave == QLatin1String("Auricular") || gEntrada->modelo()->temAnimal(linha);
    });
    gEntrada->setValidador([this](int linha, const QString& chave, QString& texto) {
        return validarEntrada(linha, chave, texto);
    });
    gEntrada->setDepoisDeEditar([this](int linha, const QString& chave) { depoisDaEntrada(linha, chave); });
}

Validacao fGuia253Adicionar::validarEntrada(int linha, const QString& chave, QString& texto)
{
    using namespace LinhasEntrada253;
    ModeloGrelhaGuia253* m = gEntrada->modelo();
    if (chave == QLatin1String("Auricular")) {
        // Trimmed as an exit's: " PT1" is PT1, not a second animal.
        texto = LinhasSaida253::NormalizarAuricular(texto);
        if (texto.isEmpty())
            return Validacao::Aceite;
        // When a readmitted animal is found, its data fills the row before the verdict is applied,
        // even if the tag is refused.
        std::optional<Readmissao> r;
        const Resultado v = ValidarAuricular(texto, outras(linha), r);
        if (r) {
            // An invalid birth date is stored as a null value, with the dashed text shown.
            m->setValor(linha, "DtNascimento", r->dtNascimento.isValid() ? QVariant(r->dtNascimento) : QVariant(),
                        DateText::dashed(r->dtNascimento));
            m->setValor(linha, "Sexo", r->sexo);
            m->setValor(linha, "AuricularMae", r->auricularMae);
            m->setValor(linha, "AuricularPai", r->auricularPai);
            m->setValor(linha, "Raca", r->raca);
            m->setValor(linha, "Aptidao", r->aptidao);
            m->setValor(linha, "Passaporte", r->passaporte);
            m->setValor(linha, "NomeMae", r->nomeMae);
            m->setValor(linha, "NomePai", r->nomePai);
            m->setValor(linha, "Inseminacao", r->inseminacao);
        }
        return v == Resultado::Aceite ? Validacao::Aceite : Validacao::Recusada;
    }
    if (chave == QLatin1String("AuricularMae"))
        return ValidarAuricularMae(texto) == Resultado::Aceite ? Validacao::Aceite : Validacao::Recusada;
    // The father's first two characters are upper-cased: "pt123" becomes "PT123".
    if (chave == QLatin1String("AuricularPai") && !texto.trimmed().isEmpty())
        texto = texto.left(2).toUpper() + texto.mid(2);
    return Validacao::Aceite;
}

void fGuia253Adicionar::depoisDaEntrada(int linha, const QString& chave)
{
    ModeloGrelhaGuia253* m = gEntrada->modelo();
    if (chave == QLatin1String("Auricular")) {
        // An emptied tag clears the whole row; a new one gets its house number as on an exit, then
        // copies the previous row's values.
        if (m->auricular(linha).trimmed().isEmpty()) {
            m->limparLinha(linha);
        } else {
            m->setValor(linha, "NumCasa",
                        QString::number(m->numeroDaLinha(linha)
                                        + Mod_Data::UltimaLinhaLivro(numeroDe(DestinoNumero), DestinoExploracao->text())));
            CopiarLinhaAnterior(linha);
        }
    } else if (chave == QLatin1String("Raca")) {
        // A new race sets that race's default values in the row.
        LinhasDaGrelha253::DefeitosDaRaca(*m, linha);
    }
    ContarAnimaisGrelha();
}

void fGuia253Adicionar::CopiarLinhaAnterior(int linha)
{
    LinhasDaGrelha253::CopiarLinhaAnterior(*gEntrada->modelo(), linha);
}

bool fGuia253Adicionar::GravarLinhasEntrada()
{
    GravacaoLinhas253::Cabecalho c;
    c.numero = Numero->text();
    c.origemProp = numeroDe(OrigemProp);
    c.origemExp = OrigemExp->text();
    c.destino = DestinoNumero->text();
    c.destinoExp = DestinoExploracao->text();
    c.dtSaida = QLocale().toDate(DtSaida->text(), basFile::FormatoDataCurta());
    c.dtEntrada = QLocale().toDate(DtEntrada->text(), basFile::FormatoDataCurta());
    GravacaoLinhas253::Foco foco;
    if (!GravacaoLinhas253::VerificarEntrada(c, ContarAnimaisGrelha(), foco)) {
        if (foco == GravacaoLinhas253::Foco::Numero)
            Numero->setFocus();
        return false;
    }
    CursorOcupado cursor;
    const ModeloGrelhaGuia253* m = gEntrada->modelo();
    // Every row with an animal must be complete; the first incomplete row cancels the save and
    // names its line number.
    for (int l = 1; l <= m->linhas(); ++l) {
        if (m->temAnimal(l) && !LinhaEntradaCompleta(l)) {
            msg::MsgBox("A linha <" + QString::number(m->numeroDaLinha(l)) + "> com a marca '" + m->auricular(l) + "'"
                            + CrLf + "tem campo inválidos ou não preenchidos..." + CrLf + CrLf + "Gravação Cancelada!",
                        msg::OKOnly | msg::Exclamation, "Linha Inválida");
            return false;
        }
    }
    // The entry record is built from the header, then the tagged rows are appended and saved in
    // one call.
    Mod_Data::DadosGuia253 d = GravacaoLinhas253::DadosEntrada(c);
    LinhasDaGrelha253::Entrada(*m, d);
    return GravacaoLinhas253::Gravar(d);
}
