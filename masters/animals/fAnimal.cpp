/*
 * Shows one record of the recordset DN on the animal card, along with the tab pages that belong to
 * it. The constructor builds the header and tab pages, wires the signals, fills the code lists and
 * restores the window's place. At its first show the card either clears itself for a new record or
 * shows DN's current record. MostrarRegisto moves DN, clears every tab's loaded tag, copies the
 * fields into the boxes and then lets Tb_Click read the selected tab's page. A page is read at
 * most once per record: Tb_Click tags its tab "1" after a successful read, and every database
 * error is shown through TabelaCodigos::MostrarErro rather than passed on.
 */
#include "masters/animals/fAnimal.h"

#include "core/DateText.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "controls/combo/ComboNum.h"
#include "controls/navigator/VolanteV3.h"
#include "data/lookups/CommandLevels.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "masters/animals/GrelhaCongelada.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "masters/animals/card/GuiasAnimal.h"
#include "masters/animals/card/ImpressaoFicha.h"
#include "masters/animals/card/LivroAnimal.h"
#include "masters/animals/card/OcorrenciasAnimal.h"
#include "masters/animals/card/RegistoAnimal.h"
#include "masters/animals/card/ValoresActuais.h"
#include "masters/animals/card/clsEstatisticaVaca.h"
#include "masters/animals/RegrasFicha.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The tab bar counts from 0 and Separador counts from 1, so Estatisticas (2) is tab index 1.
constexpr int kEstatisticas = fAnimal::Estatisticas - 1;

// Only the date part is formatted; the time of day is dropped.
QString dataCurta(const QDateTime& data)
{
    return DateText::shortDate(data.date());
}

// Reads a field by its Latin-1 name and returns its value as text.
QString texto(const db::Recordset& DN, const char* campo)
{
    return DN.value(QString::fromLatin1(campo)).toString();
}

}  // namespace

// The four grid models must exist before construirSeparadores, which hands them to the views as
// models. Timer1 must exist before ligar, which connects its timeout to the warning blink.
fAnimal::fAnimal(QWidget* parent) : QDialog(parent)
{
    setObjectName("fAnimal");
    setWindowTitle("Ficha de Animal");
    mPesagens_ = new GrelhaFicha(this);
    mMov_ = new GrelhaFicha(this);
    mGuias_ = new GrelhaFicha(this);
    mOcorrencias_ = new GrelhaFicha(this);
    for (GrelhaFicha* g : {mPesagens_, mMov_, mGuias_, mOcorrencias_})
        g->setFonte(font());
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // 300 ms is the half-period of the birth-date warning blink that the timeout toggles.
    Timer1->setInterval(300);

    construirCabecalho();
    construirSeparadores();
    ligar();

    // If reading the level below throws, the save button stays disabled.
    ActivarGravacao(0);  // until the level is read
    try {
        LugarJanela::Restaurar(this);
        // The save follows the daily-feed command's level, not a card's own.
        ActivarGravacao(CommandLevels::NivelManutencao("Animais_ProcessaRacao", Arranque::NomeUtilizador));
        for (QPushButton* b : {bEliminarOcorre, bAdicionarOcorre, bEditarOcorrencia, bRetencoes, bDadosEntrada})
            b->setCursor(Qt::PointingHandCursor);
        bProcessamentos->setCursor(Qt::OpenHandCursor);
        // On a database error this stays false, so the card falls back to the weighings grid.
        controloProducao_ = Mod_Data::ControloProducaoActivo();
        carregarListas();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Runs after the try so that the layout is settled even when loading failed. The two frames
    // share one grid cell, and only one is made visible.
    frEst[0]->setVisible(controloProducao_);
    frEst[1]->setVisible(!controloProducao_);
    Tb->setTabText(kEstatisticas, controloProducao_ ? "Estatísticas" : "Pesagens");
    // Tab 0 is already current at construction, so this reaches Tb_Click directly and shows the
    // location frame; setCurrentIndex alone would emit no change.
    SeleccionarSeparador(Localizacao);
}

fAnimal::~fAnimal() = default;

void fAnimal::carregarListas()
{
    // Index 0 is Macho and index 1 is Fêmea; mostrarCampos later picks between them by the field's
    // first letter.
    Sexo->addItems({"Macho", "Fêmea"});
    Sexo->setCurrentIndex(0);
    // Each fill reads the database and may throw db::Error, which the constructor's try catches.
    const db::Database& base = Arranque::DBase();
    FichaAnimal::PreencherRacas(*Raca, base);
    FichaAnimal::PreencherAptidoes(*Aptidao, base);
    FichaAnimal::PreencherSituacoes(*Situacao, base);
    FichaAnimal::PreencherCores(*Cor, base);
}

void fAnimal::ligar()
{
    // A click or the keyboard; a page already read is not read again.
    connect(Tb, &QTabBar::currentChanged, this, &fAnimal::Tb_Click);
    // The navigator signal carries references while the slot takes values, so a lambda copies them
    // across.
    connect(Volante, &VolanteV3::Deslocou, this,
            [this](qint16& sentido, qint16& n) { Volante_Deslocou(sentido, n); });
    // Each timeout flips the warning icon, so it blinks while Timer1 runs.
    connect(Timer1, &QTimer::timeout, this, [this] { pDtNascimento->setVisible(!pDtNascimento->isVisible()); });
    // The card sets the date with the signal blocked: a change is the user's.
    connect(DtNascimento, &QDateEdit::dateChanged, this, [this] { avisoDataNascimento(false); });
    connect(Situacao, &QComboBox::currentIndexChanged, this, &fAnimal::actualizarValido);
    connect(chkTransferencia, &QCheckBox::toggled, this, &fAnimal::bloquearDadora);
    // Keeps the user's frozen-column count so that the next read of the Movimentos page reapplies
    // it.
    connect(gMov, &GrelhaCongelada::ColunasFixasAlteradas, this, [this](int n) { ColunasFixasMov = n; });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(bGravar, &QPushButton::clicked, this, &fAnimal::Gravar);
    connect(bBuscas, &QPushButton::clicked, this, &fAnimal::Buscas);
    connect(bImprimir, &QPushButton::clicked, this, [this] {
        CursorOcupado ampulheta;
        FichaAnimal::ImprimirFicha(this, Auricular->text());
    });
    connect(bGuia, &QToolButton::clicked, this, &fAnimal::EditarGuiaUltima);
    connect(gGuias, &QTableView::doubleClicked, this, &fAnimal::EditarGuiaDaLinha);
    connect(bAdicionarOcorre, &QPushButton::clicked, this, &fAnimal::AdicionarOcorrencia);
    connect(bEditarOcorrencia, &QPushButton::clicked, this, &fAnimal::EditarOcorrencia);
    connect(gOcorrencias, &QTableView::doubleClicked, this, &fAnimal::EditarOcorrencia);
    connect(bEliminarOcorre, &QPushButton::clicked, this, &fAnimal::EliminarOcorrencia);
    connect(bProcessamentos, &QPushButton::clicked, this, &fAnimal::Processamentos);
    connect(bTbCores, &QToolButton::clicked, this, &fAnimal::TabelaCores);
    connect(bTbRacas, &QToolButton::clicked, this, &fAnimal::TabelaRacas);
    connect(bArvore, &QToolButton::clicked, this, [this] { JanelasAnimal::AbrirArvore(Auricular->text(), this); });
    connect(bArvoreMae, &QToolButton::clicked, this,
            [this] { JanelasAnimal::AbrirArvore(AuricularMae->text(), this); });
    connect(bArvorePai, &QToolButton::clicked, this,
            [this] { JanelasAnimal::AbrirArvore(AuricularPai->text(), this); });
    connect(bDescendencia, &QPushButton::clicked, this,
            [this] { JanelasAnimal::ListarDescendencia(Auricular->text(), this); });
    connect(bDadosEntrada, &QPushButton::clicked, this,
            [this] { JanelasAnimal::AbrirDadosEntrada(Auricular->text().trimmed(), this); });
    connect(bRetencoes, &QPushButton::clicked, this,
            [this] { JanelasAnimal::AbrirRetencoes(Auricular->text(), this); });
    connect(bProprietarios, &QToolButton::clicked, this,
            [this] { JanelasAnimal::AbrirProprietario(GravacaoFicha::NumeroInicial(PropNumero->text()), this); });
    connect(bExploracoes, &QToolButton::clicked, this, [this] {
        JanelasAnimal::AbrirExploracao(GravacaoFicha::NumeroInicial(PropNumero->text()), ExpMarca->text(), this);
    });
    connect(bParques, &QToolButton::clicked, this, [this] {
        JanelasAnimal::AbrirParque(GravacaoFicha::NumeroInicial(PropNumero->text()), ExpMarca->text(),
                                   GravacaoFicha::NumeroInicial(ParqueNumero->text()), this);
    });
    // eventFilter handles the focus events of these seven boxes: the name lookups for the mother,
    // father and donor, and the number formatting of the four value boxes.
    for (QWidget* w : QList<QWidget*>{AuricularMae, AuricularPai, DadoraSIA, PesoOrigem, PesoEntrada, PrecoCompra,
                                      GanhoDiario})
        w->installEventFilter(this);
}

// Level 0 disables the save and levels 1 and 2 enable it; any other value leaves the button as it
// is.
void fAnimal::ActivarGravacao(qint32 nNivel)
{
    if (nNivel == 0)
        bGravar->setEnabled(false);
    else if (nNivel == 1 || nNivel == 2)
        bGravar->setEnabled(true);
}

// While a new record is being entered, the navigator, the search and the exit button are disabled,
// so the user cannot move DN away from the blank card.
void fAnimal::DefinirModoFicha(bool bNovo)
{
    ModoNovo = bNovo;
    setWindowTitle(bNovo ? "Ficha de Animal [NOVA]" : "Ficha de Animal");
    if (bNovo)
        LimparFicha();
    for (QWidget* w : QList<QWidget*>{Volante, bBuscas, bSair})
        w->setEnabled(!bNovo);
}

// Acts only on the first show, after the opener has set DN and ModoNovo. Later shows, for example
// after a minimise, change nothing.
void fAnimal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!PrimeiraActivacao_)
        return;
    PrimeiraActivacao_ = false;
    if (ModoNovo) {
        DefinirModoFicha(true);
    } else {
        DefinirModoFicha(false);
        // Direction 0 with one record is the same call Buscas makes after positioning DN, so the
        // card shows DN's current record.
        MostrarRegisto(0, 1);
    }
}

// Both accept and reject pass through here, so the blink stops and the window's place is saved on
// every close.
void fAnimal::done(int resultado)
{
    Timer1->stop();
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

// Directions ±1 and ±3 always move by one record, while ±2 move by the count the navigator gives.
// For example, sentido 2 with n 10 calls MostrarRegisto(2, 10). Any other direction does nothing.
void fAnimal::Volante_Deslocou(qint16 nSentido, qint16 nRegistos)
{
    CursorOcupado ampulheta;
    if (nSentido == -3 || nSentido == -1 || nSentido == 1 || nSentido == 3)
        MostrarRegisto(nSentido, 1);
    else if (nSentido == -2 || nSentido == 2)
        MostrarRegisto(nSentido, nRegistos);
}

int fAnimal::SeparadorActual() const
{
    // Tab index 0 gives Localizacao (1), and index 5 gives Observacoes (6).
    return Tb->currentIndex() + 1;
}

bool fAnimal::SeparadorCarregado(int separador) const
{
    // MostrarRegisto clears the tags with an empty QVariant, whose text is empty, so a cleared tab
    // reads as not loaded.
    return Tb->tabData(separador - 1).toString() == QLatin1String("1");
}

void fAnimal::SeleccionarSeparador(int separador)
{
    // Selecting the tab that is already current emits no currentChanged, so Tb_Click is called
    // directly to redisplay and load it.
    if (Tb->currentIndex() == separador - 1)
        Tb_Click();
    else
        Tb->setCurrentIndex(separador - 1);
}

void fAnimal::Tb_Click()
{
    const int separador = SeparadorActual();
    // Fr is kept in Separador order, so frame separador-1 is the page of that tab.
    Mod_Geral::MostrarSeparador(QList<QWidget*>(Fr.begin(), Fr.end()), separador - 1);
    // mostrarCampos fills the location and notes pages, so they are never read here and never
    // tagged.
    if (separador == Localizacao || separador == Observacoes || SeparadorCarregado(separador))
        return;
    CursorOcupado ampulheta;
    try {
        carregarPagina(separador);
    } catch (const db::Error& erro) {
        // Not marked: the next selection tries again.
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    Tb->setTabData(separador - 1, QStringLiteral("1"));
    // Emitted only after a successful read, once per tab per record shown.
    emit PaginaCarregada(separador);
}

// Every page is read by the trimmed ear tag. Localizacao, Observacoes and any unknown number fall
// to default and read nothing.
void fAnimal::carregarPagina(int separador)
{
    const QString auricular = Auricular->text().trimmed();
    const db::Database& base = Arranque::DBase();
    switch (separador) {
    // With production control on, the tab holds the current-values page; otherwise it holds the
    // weighings grid.
    case Estatisticas:
        if (controloProducao_)
            carregarValores();
        else
            FichaAnimal::CarregarPesagens(*mPesagens_, base, auricular);
        break;
    case Movimentos:
        FichaAnimal::CarregarMovimentos(*mMov_, base, auricular, ColunasFixasMov, pHistorico->pixmap());
        // Reapplies the frozen-column count to the view after the rows are reloaded.
        gMov->setColunasFixas(ColunasFixasMov);
        break;
    case Guias:
        FichaAnimal::CarregarGuias(*mGuias_, base, auricular);
        break;
    case Ocorrencias:
        FichaAnimal::CarregarOcorrencias(*mOcorrencias_, base, auricular);
        break;
    default:
        break;
    }
}

void fAnimal::carregarValores()
{
    // There is nothing to compute without a recordset, and valoresCarregados_ is left as it was.
    if (!DN)
        return;
    const FichaAnimal::ValoresActuais valores = FichaAnimal::CalcularValoresActuais(
        Arranque::DBase(), *DN, PropNumero->text(), ExpMarca->text(), Auricular->text().trimmed());
    const QMap<QString, QString> textos = valores.Textos();
    // Each key is a box's object name. A key with no matching QLineEdit under the card is skipped.
    for (auto it = textos.begin(); it != textos.end(); ++it) {
        if (auto* caixa = findChild<QLineEdit*>(it.key()))
            caixa->setText(it.value());
    }
    // In new-record mode the boxes hold no record's values.
    valoresCarregados_ = !ModoNovo;
}

void fAnimal::MostrarRegisto(qint16 nSentido, qint32 nRegistos)
{
    // A missing, closed or empty recordset only beeps, and the card is left as it was.
    if (!DN || !DN->isOpen() || DN->recordCount() <= 0) {
        msg::Beep();
        return;
    }
    try {
        // A failed move beeps, but the card still goes on to redisplay DN's current record.
        if (!GravacaoFicha::Mover(*DN, nSentido, nRegistos))
            msg::Beep();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // Every tab's tag is cleared so that each page is read again for the new record when it is
    // next selected.
    for (int i = 0; i < Tb->count(); ++i)
        Tb->setTabData(i, QVariant());
    valoresCarregados_ = false;
    try {
        // mostrado_ keeps the record as shown so that the save can compare the boxes against it.
        mostrado_ = GravacaoFicha::Alterar(*DN);
        mostrarCampos();
    } catch (const db::Error& erro) {
        // No page is read for a record that could not be shown whole.
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // Reads the selected tab's page only after the header shows the new record.
    Tb_Click();
    try {
        mostrarEstatisticaVaca();
        bDadosEntrada->setVisible(FichaAnimal::TemEntradaInicial(Arranque::DBase(), Auricular->text()));
        // Lets pending events, such as repainting the new values, run before the two existence
        // lookups below.
        QApplication::processEvents();
        bArvoreMae->setEnabled(Mod_Data::ExisteAnimal(AuricularMae->text(), false));
        bArvorePai->setEnabled(Mod_Data::ExisteAnimal(AuricularPai->text(), false));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fAnimal::mostrarCampos()
{
    // Each box is set in turn. Signals of the combos and the check box fire only on a change, so
    // the handlers that depend on them are called explicitly below.
    const db::Recordset& rs = *DN;
    Auricular->setText(texto(rs, "Auricular"));
    NumCasa->setText(texto(rs, "NumCasa"));
    const QDateTime nascimento = rs.dateValue("DtNascimento");
    // The date is set with its signal blocked, so the dateChanged handler does not treat it as a
    // user edit.
    if (nascimento.isValid()) {
        mostrarData(nascimento.date());
        avisoDataNascimento(false);
    } else {
        msg::MsgBox("Este animal não tem uma data de nascimento válida...\r\n\r\n"
                    "Por defeito o campo da Data de Nascimento irá ser\r\npreenchido com a data actual...",
                    msg::OKOnly | msg::Information, "Leitura da Ficha Animal");
        // With no valid birth date, today's date is shown and the warning blinks until the user
        // changes the date.
        mostrarData(Relogio::Hoje());
        avisoDataNascimento(true);
    }
    Sexo->setCurrentIndex(Mod_Geral::IndiceTexto(Sexo, texto(rs, "Sexo").left(1), 1));
    Raca->setmValorNumero(GravacaoFicha::NumeroInicial(texto(rs, "Raca")));
    Aptidao->setCurrentIndex(Mod_Geral::IndiceItemData(Aptidao, GravacaoFicha::NumeroInicial(texto(rs, "Aptidao"))));
    Passaporte->setText(texto(rs, "Passaporte"));
    AuricularMae->setText(texto(rs, "AuricularMae"));
    AuricularPai->setText(texto(rs, "AuricularPai"));
    NomePai->setText(texto(rs, "NomePai"));
    Nome->setText(texto(rs, "Nome"));
    const QString nomeMae = texto(rs, "NomeMae");
    // When the record holds no mother's name, the name is looked up from the mother's ear tag.
    NomeMae->setText(nomeMae.isEmpty() ? Mod_Data::NomeDoAnimal(AuricularMae->text()) : nomeMae);
    chkTransferencia->setChecked(GravacaoFicha::NumeroInicial(texto(rs, "Transferencia")) != 0);
    // This is called explicitly because setChecked emits toggled only when the state changes;
    // without it the donor boxes could keep the previous record's lock.
    bloquearDadora();
    DadoraSIA->setText(texto(rs, "Dadora"));
    DadoraNome->setText(texto(rs, "DadoraNome"));
    Cor->setCurrentIndex(Mod_Geral::IndiceItemData(Cor, GravacaoFicha::NumeroInicial(texto(rs, "Cor"))));
    Situacao->setCurrentIndex(
        Mod_Geral::IndiceItemData(Situacao, GravacaoFicha::NumeroInicial(texto(rs, "Situacao"))));
    // This is called explicitly for the same reason: setCurrentIndex signals only on a change of
    // index.
    actualizarValido();
    const qint32 proprietario = GravacaoFicha::NumeroInicial(texto(rs, "Proprietario"));
    PropNumero->setText(QString::number(proprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(proprietario));
    chkInseminacao->setChecked(GravacaoFicha::NumeroInicial(texto(rs, "Inseminacao")) != 0);
    ExpMarca->setText(texto(rs, "Exploracao"));
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(proprietario, ExpMarca->text()));
    const qint32 parque = GravacaoFicha::NumeroInicial(texto(rs, "Parque"));
    ParqueNumero->setText(QString::number(parque));
    ParqueDesignacao->setText(Mod_Data::DesignacaoDoParque(proprietario, ExpMarca->text(), parque));
    UltimaGuia->setText(texto(rs, "UltimaGuia"));
    DtUltimaGuia->setText(dataCurta(rs.dateValue("DtUltimaGuia")));
    const RegrasFicha::Modelo modelo = RegrasFicha::ModeloGuia(GravacaoFicha::NumeroInicial(texto(rs, "UltimaGuiaTipo")));
    ModUltimaGuia->setText(modelo.texto);
    // The guide model's code is kept as the Tag property, which EditarGuiaUltima reads back.
    ModUltimaGuia->setProperty("Tag", modelo.tag);
    DtEntrada->setText(dataCurta(rs.dateValue("DtEntrada")));
    Obs->setPlainText(texto(rs, "Obs"));
    Sigla->setText(texto(rs, "Sigla"));
    Chip->setText(texto(rs, "Chip"));
}

void fAnimal::mostrarEstatisticaVaca()
{
    // The five boxes are cleared first, so a male, or a cow whose values are not filled, never
    // shows the previous record's figures.
    for (QLineEdit* caixa : {dtPriParto, dtUltParto, txtIntervaloUltimo, txtIntervaloMedio, txtNumFilhos})
        caixa->clear();
    // Only a record whose Sexo field is "F" (compared in upper case) gets calving statistics.
    if (DN->value("Sexo").toString().toUpper() != QLatin1String("F"))
        return;
    clsEstatisticaVaca vaca;
    vaca.CalcularEstatistica(Auricular->text(), Arranque::DBase());
    dtPriParto->setText(dataCurta(QDateTime(vaca.DtPrimeiroParto(), QTime())));
    dtUltParto->setText(dataCurta(QDateTime(vaca.DtUltimoParto(), QTime())));
    // An interval of 0 or below leaves its box empty, while the number of offspring is always
    // written.
    if (vaca.IntervaloMedioEntrePartos() > 0)
        txtIntervaloMedio->setText(QString::number(vaca.IntervaloMedioEntrePartos()));
    if (vaca.IntervaloUltimoParto() > 0)
        txtIntervaloUltimo->setText(QString::number(vaca.IntervaloUltimoParto()));
    txtNumFilhos->setText(QString::number(vaca.NumeroFilhos()));
}

void fAnimal::actualizarValido()
{
    // When no situation is selected, or the lookup throws, the record is treated as invalid and
    // the label is shown.
    bool valida = false;
    try {
        valida = Situacao->currentIndex() >= 0
                 && Mod_Data::SituacaoValida(static_cast<qint16>(Mod_Geral::ItemDataSeleccionado(Situacao)));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    lValido->setVisible(!valida);
}

void fAnimal::avisoDataNascimento(bool ligado)
{
    if (ligado) {
        Timer1->start();
    } else {
        Timer1->stop();
        pDtNascimento->hide();
    }
}

void fAnimal::mostrarData(const QDate& data)
{
    // The blocker restores the signals when it goes out of scope at the end of the method.
    const QSignalBlocker semAviso(DtNascimento);
    DtNascimento->setDate(data);
}
