/*
 * Runs the exit guide window, where SaiPara chooses the destination: slaughterhouse, client or
 * internal holding, each with its own frame. The origin owner and holding, the transporter and the
 * grid are shared by all three. Each typed or picked ear tag is checked against the other lines
 * and against a Contexto snapshot of the header, then filled from the origin's records. For an
 * internal exit the line also gets a destination pen, a house number and a consanguinity risk
 * mark. Saving checks the header, saves under a free number with optional printing, may print the
 * exit guide, remembers the choices and starts a blank guide.
 */
#include "documents/guias253/fSaida253.h"

#include "core/Mod_Geral_Texto.h"
#include "ui/BotaoFicha.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Numeros.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_CalculosAuto.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Consanguinidade.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/lookups/Relogio.h"
#include "documents/guias253/ColunasGuia253.h"
#include "documents/guias253/DataComMarca.h"
#include "documents/guias253/GravacaoGuia253.h"
#include "documents/guias253/ImpressaoGuia253.h"
#include "documents/guias253/LinhasDaGrelha253.h"
#include "documents/guias253/NumeroGuia253.h"
#include "documents/picker/clsGuiasSelAnimais.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/partners/clsFicClientes.h"
#include "masters/partners/clsFicMatadouros.h"
#include "platform/msg/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

using ui::botaoFicha;
using ui::named;

namespace {

using Mod_Geral::CrLf;

}  // namespace

// seleccionador_ is the callable SelAnimais uses to get the marked tags. It takes the origin
// owner, the holding and the number of lines still free.
fSaida253::fSaida253(QWidget* parent)
    : JanelaGuia253(parent, "fSaida253", "Saídas de Animais (Mod.253/DGV)", "País de Destino:", ColunasSaida253()),
      seleccionador_([this](qint32 proprietario, const QString& exploracao, int maximo) {
          // The picker of the holding's valid animals, every pen; the marks
          // are taken in once it has closed.
          return clsGuiasSelAnimais::Marcar(this, proprietario, exploracao, 0, maximo);
      })
{
    SaiPara = named<QComboBox>(this, "SaiPara");
    cImprimir = named<QCheckBox>(this, "cImprimir", "Imprimir Guia");
    cGuiaSaida = named<QCheckBox>(this, "cGuiaSaida", "Guia de Saída");
    bSelAnimais = named<QPushButton>(this, "bSelAnimais", "Sel.Animais");
    bSelAnimais->setToolTip("Seleccionar animais da exploração");
    bSelAnimais->setAutoDefault(false);
    bLimpar->setToolTip("Limpar linhas da Guia");

    QFrame* origem = novoFrame("Fr(0)");
    Proprietario = named<ComboNum>(origem, "Proprietario");
    bProprietarios = botaoFicha(origem, "bProprietarios", "Ficheiro de Proprietários");
    Exploracao = named<ComboText>(origem, "Exploracao");
    bExploracoes = botaoFicha(origem, "bExploracoes", "Ficheiro de Explorações");
    Livro = caixaCinza(origem, "Livro");
    DtSaida = caixaData(origem, "DtSaida");
    linhaFrame(origem, "Proprietário:", Proprietario, bProprietarios);
    linhaFrame(origem, "Exploração:", Exploracao, bExploracoes);
    linhaFrame(origem, "Livro:", Livro);
    linhaFrame(origem, "Data de Saída:", DtSaida);

    QFrame* matadouro = novoFrame("Fr(1)");
    Matadouro = named<ComboText>(matadouro, "Matadouro");
    bMatadouros = botaoFicha(matadouro, "bMatadouros", "Ficheiro de Matadouros");
    MatContribuinte = caixaCinza(matadouro, "MatContribuinte");
    MatMorada = caixaCinza(matadouro, "MatMorada");
    DtEntradaMat = caixaData(matadouro, "DtEntradaMat");
    linhaFrame(matadouro, "Matadouro:", Matadouro, bMatadouros);
    linhaFrame(matadouro, "Contribuinte:", MatContribuinte);
    linhaFrame(matadouro, "Morada:", MatMorada);
    linhaFrame(matadouro, "Data de Entrada:", DtEntradaMat);

    novoFrameTransportador();

    QFrame* cliente = novoFrame("Fr(3)");
    Cliente = named<ComboNum>(cliente, "Cliente");
    bClientes = botaoFicha(cliente, "bClientes", "Ficheiro de Clientes");
    CliContribuinte = caixaCinza(cliente, "CliContribuinte");
    CliMarca = caixaCinza(cliente, "CliMarca");
    CliMorada = caixaCinza(cliente, "CliMorada");
    DtEntradaCli = caixaData(cliente, "DtEntradaCli");
    linhaFrame(cliente, "Cliente:", Cliente, bClientes);
    linhaFrame(cliente, "Contribuinte:", CliContribuinte);
    linhaFrame(cliente, "Marca:", CliMarca);
    linhaFrame(cliente, "Morada:", CliMorada);
    linhaFrame(cliente, "Data de Entrada:", DtEntradaCli);

    QFrame* destino = novoFrame("Fr(4)");
    DestProprietario = named<ComboNum>(destino, "DestProprietario");
    bDestProprietarios = botaoFicha(destino, "bDestProprietarios", "Ficheiro de Proprietários");
    DestExploracao = named<ComboText>(destino, "DestExploracao");
    bDestExploracoes = botaoFicha(destino, "bDestExploracoes", "Ficheiro de Explorações");
    bDestCarregaParques = botaoFicha(destino, "bDestCarregaParques", "Carregar Parques da Exploração");
    DestLivro = caixaCinza(destino, "DestLivro");
    DtEntradaDest = caixaData(destino, "DtEntradaDest");
    // linhaFrame takes one widget after the field, so the holding-file and pen buttons share one
    // row container.
    auto* botoesDestino = new QWidget(destino);
    auto* bd = new QHBoxLayout(botoesDestino);
    bd->setContentsMargins(0, 0, 0, 0);
    bd->addWidget(bDestExploracoes);
    bd->addWidget(bDestCarregaParques);
    linhaFrame(destino, "Proprietário:", DestProprietario, bDestProprietarios);
    linhaFrame(destino, "Exploração:", DestExploracao, botoesDestino);
    linhaFrame(destino, "Livro:", DestLivro);
    linhaFrame(destino, "Data de Entrada:", DtEntradaDest);

    // The legend explains the risk image that setRisco puts on lines; montar places it with the
    // grid.
    auto* legenda = new QWidget(this);
    auto* ll = new QHBoxLayout(legenda);
    ll->setContentsMargins(0, 0, 0, 0);
    Image2 = named<QLabel>(legenda, "Image2");
    Image2->setPixmap(ImagemRiscoGuia253());
    Label4 = named<QLabel>(legenda, "Label4", "Possibilidade de Consanguinidade no destino");
    ll->addWidget(Image2);
    ll->addWidget(Label4);
    ll->addStretch();
    // The label is kept in the status bar, and mudarTipo shows it only for internal exits.
    sangue = named<QLabel>(Estado, "sangue");
    Estado->addPermanentWidget(sangue);
    // Before the place is taken, so that the window makes room for it.
    sangue->setText(Mod_Data::GeracoesConsanguinidade() >= 1 ? "Verificação de Consanguinidade (Activada) "
                                                                : "Verificação de Consanguinidade (Desactivada) ");

    // Adds the "Saída para:" field, the two print boxes, the picker button and the legend to the
    // base layout.
    montar({{"Saída para:", SaiPara}}, {cImprimir, cGuiaSaida}, {bSelAnimais}, legenda);

    // Opening, in its order.
    LugarJanela::Restaurar(this);
    // Any non-zero stored number ticks the box, and "0" is passed as the default when nothing is
    // stored. Sair writes these values back.
    cImprimir->setChecked(Numeros::LerNumero(LerSetting("ConfiguracaoLocal", "ImprimeGuia253", "0")) != 0);
    cGuiaSaida->setChecked(Numeros::LerNumero(LerSetting("ConfiguracaoLocal", "ImprimeGuia253Saida", "0")) != 0);
    PreencherMatadouros();
    PreencherClientes();
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
    ProprietarioExploracao::CarregarProprietarios(DestProprietario);
    PreencherTransportadores();
    Pais->setCurrentIndex(0);
    // The item order fixes the indices read everywhere else: 0 slaughterhouse, 1 client, 2
    // internal holding.
    SaiPara->addItems({"Matadouro", "Cliente", "Exploração Interna"});
    linhas()->setLista("Aptidao", lista("SELECT Codigo, Designacao FROM TbAptidao ORDER BY Designacao"));
    const bool producao = Mod_Data::ControloProducaoActivo();
    // These six columns follow the production setting as read at opening.
    for (const char* c : {"PesoCalculado", "PesoSaida", "PrecoKg", "PrecoFinal", "ValorProducao", "Resultado"})
        Grelha->mostrarColuna(c, producao);
    // The index is set before the signal is connected, so mudarTipo is called by hand once.
    SaiPara->setCurrentIndex(0);
    mudarTipo();
    Tb->setCurrentIndex(0);
    mostrarSeparador();
    ligarCombos();
    ligarFichas();
    ligarGrelha();
    // From here on, a change of destination shows the matching frame and columns.
    connect(SaiPara, &QComboBox::currentIndexChanged, this, [this] {
        mostrarSeparador();
        mudarTipo();
    });
    connect(bSelAnimais, &QPushButton::clicked, this, [this] { SelAnimais(); });
    connect(bGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    // Removes every earlier connection from the exit button to this window, so only Sair runs and
    // the print choices are stored before closing.
    disconnect(bSair, nullptr, this, nullptr);
    connect(bSair, &QPushButton::clicked, this, [this] { Sair(); });
    // This runs last, so a remembered SaiPara goes through the handler connected above.
    LerUltimosValores();
}

// Maps a tab to a frame. Tab 0 is the origin (frame 0), and tab 2 is the transporter (frame 2, the
// third frame created). Any other tab shows the destination frame for SaiPara; for a client exit,
// tab 1 shows frame 3. With no combo or no selection the result is -1.
int fSaida253::frameDoSeparador(int separador) const
{
    if (separador == 0)
        return 0;
    if (separador == 2)
        return 2;
    switch (SaiPara ? SaiPara->currentIndex() : -1) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 4;
    default:
        return -1;
    }
}

// Locks or frees both origin combos, giving them the Button colour while locked and the Base
// colour when free.
void fSaida253::bloquearOrigem(bool bloquear)
{
    for (ComboBase* c : {static_cast<ComboBase*>(Proprietario), static_cast<ComboBase*>(Exploracao)}) {
        c->setLocked(bloquear);
        c->setBackColor(palette().color(bloquear ? QPalette::Button : QPalette::Base));
    }
}

// An index outside 0..2, such as -1 with no selection, leaves the columns as they are. The death
// date column is always hidden here. Pen, house number and aptitude show only for an internal
// holding, and entry weight and daily gain also need production control; a client exit hides all
// five.
void fSaida253::mudarTipo()
{
    const int tipo = SaiPara->currentIndex();
    if (tipo < 0 || tipo > 2)
        return;
    const bool interno = tipo == 2;
    const bool producao = Mod_Data::ControloProducaoActivo();
    Grelha->mostrarColuna("DataMorte", false);
    for (const char* c : {"ParqueDestino", "NumCasa", "Aptidao"})
        Grelha->mostrarColuna(c, interno);
    for (const char* c : {"PesoEntrada", "GanhoDiario"})
        Grelha->mostrarColuna(c, interno && producao);
    sangue->setVisible(interno);
}

void fSaida253::PreencherMatadouros()
{
    preencher(Matadouro, "SELECT Codigo, Nome FROM Matadouros ORDER BY Nome", {}, "Codigo", "Nome");
}

void fSaida253::PreencherClientes()
{
    preencher(Cliente, "SELECT Numero, Nome FROM Clientes ORDER BY Nome", {}, "Numero", "Nome");
}

void fSaida253::ligarCombos()
{
    // Origin and destination use the same options. Only the destination reloads its pens, into the
    // "ParqueDestino" column, when a file window closes.
    const ProprietarioExploracao::Opcoes opcoes{.recarregarAposFicha = true, .dicaComProprietario = true};
    new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    auto* destino =
        new ProprietarioExploracao(this, DestProprietario, DestExploracao, bDestProprietarios, bDestExploracoes, opcoes);
    connect(destino, &ProprietarioExploracao::FichaFechou, this, [this] {
        ListaParques(DestProprietario->mValorNumero(), DestExploracao->mValorCodigo(), "ParqueDestino");
    });
    // The origin holding refreshes only its book number; pens are listed for the destination
    // alone.
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        if (novo.compare(ultimo, Qt::CaseInsensitive) == 0)
            return;
        Livro->clear();
        Livro->setText(Mod_Data::NumeroLivro(Proprietario->mValorNumero(), novo));
    });
    connect(DestExploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        if (novo.compare(ultimo, Qt::CaseInsensitive) == 0)
            return;
        DestLivro->clear();
        DestLivro->setText(Mod_Data::NumeroLivro(DestProprietario->mValorNumero(), novo));
        ListaParques(DestProprietario->mValorNumero(), novo, "ParqueDestino");
    });
    // Slaughterhouse codes are compared case-sensitively, unlike the holding codes above.
    connect(Matadouro, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        if (novo == ultimo)
            return;
        MatContribuinte->setText(Mod_Data::ContribuinteDoMatadouro(novo));
        MatMorada->setText(Mod_Data::EnderecoDoMatadouro(novo));
    });
    // A new client refills the tax number, address and mark boxes. DadosGuia saves that mark for a
    // client exit.
    connect(Cliente, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        if (novo == ultimo)
            return;
        CliContribuinte->setText(Mod_Data::ContribuinteDoCliente(novo));
        CliMorada->setText(Mod_Data::EnderecoDoCliente(novo));
        CliMarca->setText(Mod_Data::MarcaDoCliente(novo));
    });
}

void fSaida253::ligarFichas()
{
    // The repaint makes filled destination pen cells show the reloaded texts.
    connect(bDestCarregaParques, &QToolButton::clicked, this, [this] {
        ListaParques(DestProprietario->mValorNumero(), DestExploracao->mValorCodigo(), "ParqueDestino");
        Grelha->viewport()->update();
    });
    // Both file buttons reread their list afterwards and set the same value back, so edits made in
    // the file window show in the combo.
    connect(bClientes, &QToolButton::clicked, this, [this] {
        clsFicClientes c;
        c.BuscaCliente = Cliente->mValorNumero();
        c.Executar(this);
        PreencherClientes();
        Cliente->setmValorNumero(Cliente->mValorNumero());
    });
    connect(bMatadouros, &QToolButton::clicked, this, [this] {
        clsFicMatadouros c;
        c.BuscaMatadouro = Matadouro->mValorCodigo();
        c.Executar(this);
        PreencherMatadouros();
        Matadouro->setmValorCodigo(Matadouro->mValorCodigo());
    });
}

// Returns a snapshot of the header that the line checks depend on: origin owner and holding, exit
// date, destination type, and destination owner and holding. It is read anew at each call, so
// every check sees the header as it is now.
LinhasSaida253::Contexto fSaida253::contexto() const
{
    return {Proprietario->mValorNumero(), Exploracao->mValorCodigo(), DtSaida->date(), SaiPara->currentIndex(),
            DestProprietario->mValorNumero(), DestExploracao->mValorCodigo()};
}

void fSaida253::ligarGrelha()
{
    // Ear tags are always editable, other cells only once the line has an animal, and the four
    // computed columns never.
    Grelha->setPodeEditar([this](int linha, const QString& chave) {
        if (chave == QLatin1String("Auricular"))
            return true;
        if (!linhas()->temAnimal(linha))
            return false;
        if (chave == QLatin1String("PrecoFinal") || chave == QLatin1String("Resultado")
            || chave == QLatin1String("ValorProducao") || chave == QLatin1String("PesoCalculado"))
            return false;
        if (chave == QLatin1String("DataMorte") && !linhas()->valor(linha, chave).isValid()
            && SaiPara->currentIndex() == 0) {
            // The date of the topmost line above that has one.
            for (int l = linha - 1; l >= 1; --l) {
                if (linhas()->valor(l, chave).isValid())
                    linhas()->setValor(linha, chave, linhas()->valor(l, chave));
            }
        }
        return true;
    });
    // Only ear tags are checked. The tag is normalized and written back, and an empty one clears
    // the whole line at once.
    Grelha->setValidador([this](int linha, const QString& chave, QString& texto) {
        if (chave != QLatin1String("Auricular"))
            return GrelhaGuia253::Validacao::Aceite;
        texto = LinhasSaida253::NormalizarAuricular(texto);
        if (texto.isEmpty()) {
            linhas()->limparLinha(linha);
            return GrelhaGuia253::Validacao::Aceite;
        }
        const LinhasSaida253::Resultado r = LinhasSaida253::ValidarAuricular(texto, outrasAuriculares(linha), contexto());
        // A tag already on another line gets RecusadaVazia, and any other refusal gets Recusada.
        // An accepted tag gets its risk mark from the pen already on the line.
        if (r == LinhasSaida253::Resultado::Repetido)
            return GrelhaGuia253::Validacao::RecusadaVazia;
        if (r == LinhasSaida253::Resultado::Recusado)
            return GrelhaGuia253::Validacao::Recusada;
        linhas()->setRisco(linha, LinhasSaida253::RiscoNoDestino(texto, contexto(),
                                                                 linhas()->valor(linha, "ParqueDestino").toInt()));
        return GrelhaGuia253::Validacao::Aceite;
    });
    Grelha->setDepoisDeEditar([this](int linha, const QString& chave) {
        // A new weight or price per kg recomputes the line, and the exit weight is copied as the
        // entry weight.
        if (chave == QLatin1String("PesoSaida") || chave == QLatin1String("PrecoKg")) {
            CalcularValoresLinha(linha);
            linhas()->setValor(linha, "PesoEntrada", linhas()->valor(linha, "PesoSaida"));
        } else if (chave == QLatin1String("Auricular")) {
            // An emptied tag also empties the daily gain, and a new one fills the line from the
            // origin. A changed destination pen changes the risk, so the risk is recomputed.
            if (linhas()->auricular(linha).isEmpty())
                linhas()->setValor(linha, "GanhoDiario", QVariant());
            else
                depoisDoAuricular(linha);
        } else if (chave == QLatin1String("ParqueDestino")) {
            marcarRisco(linha);
        }
        ContarAnimais(true);
    });
}

void fSaida253::depoisDoAuricular(int linha)
{
    const QString t = linhas()->auricular(linha);
    const LinhasSaida253::Contexto c = contexto();
    LinhasDaGrelha253::ValoresDaSaida(*linhas(), linha, c.proprietario, c.exploracao);
    if (c.saiPara == 2)
        linhas()->setValor(linha, "NumCasa", LinhasSaida253::NumCasaProposto(t, c, linha));
    if (linha > 1) {
        linhas()->setValor(linha, "ParqueDestino", linhas()->valor(linha - 1, "ParqueDestino"));
        marcarRisco(linha);
    }
}

// The risk depends on the tag, the header and the destination pen, so this runs whenever one of
// them changes on a line.
void fSaida253::marcarRisco(int linha)
{
    const QString t = linhas()->auricular(linha);
    linhas()->setRisco(linha, LinhasSaida253::RiscoNoDestino(t, contexto(), linhas()->valor(linha, "ParqueDestino").toInt()));
}

// The results are computed against the origin owner and holding.
void fSaida253::CalcularValoresLinha(int linha)
{
    const LinhasSaida253::Contexto c = contexto();
    LinhasDaGrelha253::CalcularResultado(*linhas(), linha, c.proprietario, c.exploracao);
}

void fSaida253::cSel_MarcouAnimais(const QStringList& Marcados)
{
    Grelha->MarcarAnimais(Marcados);
}

// A full grid beeps without opening the picker. Otherwise the picker may mark only the free lines:
// with 24 lines and 20 animals, maximo is 4. The returned tags are then marked in the grid.
void fSaida253::SelAnimais()
{
    if (ContarAnimais(false) >= linhas()->linhas()) {
        msg::Beep();
        ContarAnimais(true);
        return;
    }
    const int maximo = linhas()->linhas() - ContarAnimais(true);
    cSel_MarcouAnimais(seleccionador_(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), maximo));
}

Mod_Data::DadosGuia253 fSaida253::DadosGuia() const
{
    Mod_Data::DadosGuia253 d = cabecalhoGuia();
    // Sentido 1 marks an exit, and DtGuia and DtSaida are both the exit date. Only the chosen
    // destination's fields are filled: the holding with its entry date, the slaughterhouse code,
    // or the client with its mark.
    const int tipo = SaiPara->currentIndex();
    d.DtGuia = d.DtSaida = DtSaida->date();
    d.Sentido = 1;
    d.SaiPara = tipo;
    d.OrigemProp = Proprietario->mValorNumero();
    d.OrigemExp = Exploracao->mValorCodigo();
    if (tipo == 2) {
        d.DestinoProp = DestProprietario->mValorNumero();
        d.DestinoExp = DestExploracao->mValorCodigo();
        d.EntDataEntrada = DtEntradaDest->date();
    } else if (tipo == 0) {
        d.DestinoMatadouro = Matadouro->mValorCodigo();
    } else if (tipo == 1) {
        d.SaiCliente = Cliente->mValorNumero();
        d.SaiClienteMarca = CliMarca->text();
    }
    LinhasDaGrelha253::Saida(*linhas(), d);
    return d;
}

bool fSaida253::GravarGuiaSaida253()
{
    // Every destination's values go in. VerificarSaida, given saiPara, decides which of them must
    // be set and which field gets focus on a failure.
    GravacaoGuia253::CabecalhoSaida c;
    c.animais = ContarAnimais(false);
    c.guia = Guia->text();
    c.pais = Pais->currentIndex();
    c.proprietario = Proprietario->mValorNumero();
    c.exploracao = Exploracao->mValorCodigo();
    c.saiPara = SaiPara->currentIndex();
    c.matadouro = Matadouro->mValorCodigo();
    c.cliente = Cliente->mValorNumero();
    c.destProprietario = DestProprietario->mValorNumero();
    c.destExploracao = DestExploracao->mValorCodigo();
    c.transportador = Transportador->mValorNumero();
    c.imprimir = cImprimir->isChecked();
    GravacaoGuia253::Foco foco;
    bool gravada = false;
    if (!GravacaoGuia253::VerificarSaida(c, foco)) {
        focoEm(foco);
    } else {
        // Under the busy cursor the guide number is shown as it will be saved and checked as free.
        // The guide is then saved, and printed through impressao_ when cImprimir is ticked.
        CursorOcupado cursor;
        const Mod_Data::DadosGuia253 d = DadosGuia();
        Guia->setText(d.Numero);
        gravada = GravacaoGuia253::NumeroLivre(d.Numero)
            && GravacaoGuia253::Gravar(d, cImprimir->isChecked(), impressao_);
    }
    // The lines were tested against this origin: it stays locked.
    ContarAnimais(true);
    return gravada;
}

void fSaida253::Gravar()
{
    if (!GravarGuiaSaida253())
        return;
    // The exit guide prints only after a saved guide and only when cGuiaSaida is ticked. It uses
    // impressao_ when set, otherwise ImpressaoGuia253::porOmissao().
    if (cGuiaSaida->isChecked())
        (impressao_ ? *impressao_ : ImpressaoGuia253::porOmissao()).ImprimirGuiaSaida(Guia->text());
    GravarUltimosValores();
    NovaGuia();
}

void fSaida253::NovaGuia()
{
    // Resets the exit and internal entry dates to today and clears the lines from 1 to linhas().
    novoCabecalho();
    DtSaida->setDate(Relogio::Hoje());
    DtEntradaDest->setDate(Relogio::Hoje());
    for (int l = 1; l <= linhas()->linhas(); ++l)
        linhas()->limparLinha(l);
    ContarAnimais(true);
}

void fSaida253::GravarUltimosValores()
{
    // The keys carry the Saida253_ prefix that LerUltimosValores reads back; the destination type
    // is stored as its index.
    gravarIni("Saida253_PropOrigem", QString::number(Proprietario->mValorNumero()));
    gravarIni("Saida253_ExpOrigem", Exploracao->mValorCodigo());
    gravarIni("Saida253_Matadouro", Matadouro->mValorCodigo());
    gravarIni("Saida253_Cliente", QString::number(Cliente->mValorNumero()));
    gravarIni("Saida253_PropDestino", QString::number(DestProprietario->mValorNumero()));
    gravarIni("Saida253_ExpDestino", DestExploracao->mValorCodigo());
    gravarIni("Saida253_Transportador", QString::number(Transportador->mValorNumero()));
    gravarIni("Saida253_SaiPara", QString::number(SaiPara->currentIndex()));
}

void fSaida253::LerUltimosValores()
{
    Proprietario->setmValorNumero(lerIniNumero("Saida253_PropOrigem"));
    Exploracao->setmValorCodigo(lerIni("Saida253_ExpOrigem", ""));
    Matadouro->setmValorCodigo(lerIni("Saida253_Matadouro", ""));
    Cliente->setmValorNumero(lerIniNumero("Saida253_Cliente"));
    DestProprietario->setmValorNumero(lerIniNumero("Saida253_PropDestino"));
    DestExploracao->setmValorCodigo(lerIni("Saida253_ExpDestino", ""));
    Transportador->setmValorNumero(lerIniNumero("Saida253_Transportador"));
    // Only -1 to 2 is applied, and -1 clears the selection. Any other stored value leaves the
    // index set at opening.
    const qint32 tipo = lerIniNumero("Saida253_SaiPara");
    if (tipo >= -1 && tipo <= 2)
        SaiPara->setCurrentIndex(tipo);
}

void fSaida253::Sair()
{
    // The print choices are stored as "1" or "0" under ConfiguracaoLocal, the keys the constructor
    // reads; the window then closes through reject().
    GravarSetting("ConfiguracaoLocal", "ImprimeGuia253", cImprimir->isChecked() ? "1" : "0");
    GravarSetting("ConfiguracaoLocal", "ImprimeGuia253Saida", cGuiaSaida->isChecked() ? "1" : "0");
    reject();
}
