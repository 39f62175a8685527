/*
 * Runs the entry guide window: a supplier frame, an owner-and-holding frame and the transporter
 * frame sit above a grid of animal lines whose columns come from colunasEntrada. Choosing a
 * supplier or a holding fills the grey boxes, the book number and the pen list. Typing an ear tag
 * checks it against the other lines and may bring in a readmitted animal's data; the line then
 * gets a proposed house number and values from the line above. Saving checks the header, then
 * every line with an animal, then the guide number. Only a saved guide stores the last choices and
 * starts a blank one.
 */
#include "documents/guias253/fEntrada253.h"

#include "core/Mod_Geral_Texto.h"
#include "ui/BotaoFicha.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Relogio.h"
#include "documents/guias253/DataComMarca.h"
#include "documents/guias253/GravacaoGuia253.h"
#include "documents/guias253/LinhasDaGrelha253.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias253/NumeroGuia253.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/partners/clsFicFornecedores.h"
#include "platform/msg/MsgBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using ui::botaoFicha;
using ui::named;
using Validacao = GrelhaGuia253::Validacao;

namespace {

using Mod_Geral::CrLf;

// Each entry gives the column's key, header and kind, and for some a display format and alignment.
// The line model and this window read cells by these keys. "PesoOrigem" to "PrecoCompra" are the
// four columns AjustarColunasProducao shows or hides; weights take three decimals and the price
// two.
QList<ColunaGuia253> colunasEntrada()
{
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    using C = ColunaGuia253;
    return {
        {"Seleccao", "   ", C::Fixa, {}, direita},
        {"Auricular", "Auricular (SIA)", C::Texto},
        {"DtNascimento", "Dt.Nascimento", C::Data, {}, Qt::AlignCenter},
        {"Sexo", "Sexo", C::Lista},
        {"AuricularMae", "Auricular Mãe", C::Texto},
        {"NomeMae", "Nome Mãe", C::Texto},
        {"Inseminacao", "Inseminação", C::Caixa, {}, Qt::AlignCenter},
        {"AuricularPai", "Auricular Pai", C::Texto},
        {"NomePai", "Nome do Pai", C::Texto},
        {"Raca", "Raça", C::Lista},
        {"Aptidao", "Aptidão", C::Lista},
        {"Passaporte", "Passaporte", C::Texto},
        {"NumCasa", "Num.Casa", C::Texto},
        {"Parque", "Parque", C::Lista},
        {"PesoOrigem", "Peso Origem", C::Numero, "#,#0.000", direita},
        {"PesoEntrada", "Peso Entrada", C::Numero, "#,#0.000", direita},
        {"GanhoDiario", "Ganho Diário", C::Numero, "#,#0.000", direita},
        {"PrecoCompra", "Preço Compra", C::Numero, "#,#0.00", direita},
    };
}


}  // namespace

// The base gets the window's name, its title, a label text and the columns. The frames are built
// in tab order, because frameDoSeparador gives each tab the frame of the same index.
fEntrada253::fEntrada253(QWidget* parent)
    : JanelaGuia253(parent, "fEntrada253", "Entrada de Animais (Mod.253/DGV)", "Origem:", colunasEntrada())
{
    bLimpar->setToolTip("Limpar linhas da guia");
    QFrame* origem = novoFrame("Fr(0)");
    Fornecedor = named<ComboNum>(origem, "Fornecedor");
    bFornecedores = botaoFicha(origem, "bFornecedores", "Ficheiro de Fornecedores");
    FornContribuinte = caixaCinza(origem, "FornContribuinte");
    FornMarca = caixaCinza(origem, "FornMarca");
    FornMorada = caixaCinza(origem, "FornMorada");
    DtSaida = caixaData(origem, "DtSaida");
    DtSaida->installEventFilter(this);
    linhaFrame(origem, "Fornecedor:", Fornecedor, bFornecedores);
    linhaFrame(origem, "Contribuinte:", FornContribuinte);
    linhaFrame(origem, "Marca:", FornMarca);
    linhaFrame(origem, "Morada:", FornMorada);
    linhaFrame(origem, "Data de Saída:", DtSaida);

    QFrame* destino = novoFrame("Fr(1)");
    Proprietario = named<ComboNum>(destino, "Proprietario");
    bProprietarios = botaoFicha(destino, "bProprietarios", "Ficheiro de Proprietários");
    Exploracao = named<ComboText>(destino, "Exploracao");
    bExploracoes = botaoFicha(destino, "bExploracoes", "Ficheiro de Explorações");
    Livro = caixaCinza(destino, "Livro");
    DtEntrada = caixaData(destino, "DtEntrada");
    bCarregarParques = botaoFicha(destino, "bCarregarParques", "Carregar Parques da Exploração");
    linhaFrame(destino, "Proprietário:", Proprietario, bProprietarios);
    linhaFrame(destino, "Exploração:", Exploracao, bExploracoes);
    linhaFrame(destino, "Livro:", Livro, bCarregarParques);
    linhaFrame(destino, "Data de Entrada:", DtEntrada);

    novoFrameTransportador();

    // The entry window adds no extra header fields, check boxes, buttons or legend to the base
    // layout.
    montar({}, {}, {}, nullptr);

    LugarJanela::Restaurar(this);
    PreencherFornecedores();
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
    PreencherTransportadores();
    // Sex is a fixed two-item list keyed by the LinhasEntrada253 codes; race and aptitude come
    // from their tables, sorted by name.
    linhas()->setLista("Sexo", {{LinhasEntrada253::Macho, "Macho"}, {LinhasEntrada253::Femea, "Fêmea"}});
    linhas()->setLista("Raca", lista("SELECT Codigo, Designacao FROM TbRacas ORDER BY Designacao"));
    linhas()->setLista("Aptidao", lista("SELECT Codigo, Designacao FROM TbAptidao ORDER BY Designacao"));
    AjustarColunasProducao();
    // Tab 0 shows frame 0, the supplier.
    Tb->setCurrentIndex(0);
    mostrarSeparador();
    ligarCombos();
    ligarFichas();
    ligarGrelha();
    connect(bGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    // This runs last, after every handler above is connected, so the remembered supplier, owner,
    // holding and transporter are set through the same combos a user would change.
    LerUltimosValores();
}

// The date is copied on every focus loss, which overwrites an entry date typed before. The event
// is still passed on, so the exit date keeps its own focus handling.
bool fEntrada253::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == DtSaida && evento->type() == QEvent::FocusOut)
        DtEntrada->setDate(DtSaida->date());
    return JanelaGuia253::eventFilter(objecto, evento);
}

void fEntrada253::AjustarColunasProducao()
{
    // The setting is read again at each call, so a guide started after it changes shows or hides
    // the weight and price columns to match.
    const bool producao = Mod_Data::ControloProducaoActivo();
    for (const char* c : {"PesoOrigem", "PesoEntrada", "GanhoDiario", "PrecoCompra"})
        Grelha->mostrarColuna(c, producao);
}

void fEntrada253::PreencherFornecedores()
{
    // Each supplier shows as "Name [Mark]", and the list is sorted by that text. COALESCE keeps a
    // supplier with no mark as "Name []" instead of letting a null mark empty the whole text.
    preencher(Fornecedor,
              "SELECT Numero, Nome || ' [' || COALESCE(Marca, '') || ']' AS Nome1 FROM Fornecedores ORDER BY Nome1",
              {}, "Numero", "Nome1");
}

void fEntrada253::CarregarParques()
{
    // Fills the choices of the "Parque" column from the owner and holding now selected.
    ListaParques(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), "Parque");
}

void fEntrada253::ligarCombos()
{
    // Reselecting the same supplier changes nothing. Otherwise the tax number, mark and address
    // boxes are refilled; DadosGuia saves that mark as the origin.
    connect(Fornecedor, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        if (novo == ultimo)
            return;
        FornContribuinte->setText(Mod_Data::ContribuinteDoFornecedor(novo));
        FornMarca->setText(Mod_Data::MarcaDoFornecedor(novo));
        FornMorada->setText(Mod_Data::EnderecoDoFornecedor(novo));
    });
    // Keeps the owner and holding combos and their file buttons in step. Only its FichaFechou
    // signal is used here, to reload the pens once a file window closes.
    auto* dono = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes,
                                            {.recarregarAposFicha = true, .dicaComProprietario = true});
    connect(dono, &ProprietarioExploracao::FichaFechou, this, [this] { CarregarParques(); });
    // A change of case alone is not a new holding. The book number and pens are read with the code
    // carried by the signal, paired with the owner now selected.
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        if (novo.compare(ultimo, Qt::CaseInsensitive) == 0)
            return;
        Livro->clear();
        Livro->setText(Mod_Data::NumeroLivro(Proprietario->mValorNumero(), novo));
        ListaParques(Proprietario->mValorNumero(), novo, "Parque");
    });
}

void fEntrada253::ligarFichas()
{
    // Opens the supplier file on the current supplier. Afterwards the list is read again, since
    // names or marks may have changed, and the same number is set back so the combo shows its
    // refreshed entry.
    connect(bFornecedores, &QToolButton::clicked, this, [this] {
        clsFicFornecedores c;
        c.BuscaFornecedor = Fornecedor->mValorNumero();
        c.Executar(this);
        PreencherFornecedores();
        Fornecedor->setmValorNumero(Fornecedor->mValorNumero());
    });
    // The repaint makes cells that are already filled show the texts of the reloaded pens.
    connect(bCarregarParques, &QToolButton::clicked, this, [this] {
        CarregarParques();
        Grelha->viewport()->update();
    });
}

void fEntrada253::ligarGrelha()
{
    // On a line with no animal only the ear tag can be typed; every other cell opens once the line
    // has one.
    Grelha->setPodeEditar([this](int linha, const QString& chave) {
        return chave == QLatin1String("Auricular") || linhas()->temAnimal(linha);
    });
    Grelha->setValidador([this](int linha, const QString& chave, QString& texto) { return validar(linha, chave, texto); });
    Grelha->setDepoisDeEditar([this](int linha, const QString& chave) { depoisDeEditar(linha, chave); });
    connect(linhas(), &ModeloGrelhaGuia253::marcou, this, [this] { ContarAnimais(true); });
}

Validacao fEntrada253::validar(int linha, const QString& chave, QString& texto)
{
    using namespace LinhasEntrada253;
    // The trimmed tag is written back through texto, so it is stored without spaces. An empty tag
    // is accepted here, and depoisDeEditar then clears the line.
    if (chave == QLatin1String("Auricular")) {
        texto = texto.trimmed();
        if (texto.isEmpty())
            return Validacao::Aceite;
        // r comes back filled when the tag belongs to an animal being readmitted. Its data is
        // written into the line whatever the verdict, and an invalid birth date becomes an empty
        // cell.
        std::optional<Readmissao> r;
        const Resultado v = ValidarAuricular(texto, outrasAuriculares(linha), r);
        if (r) {
            linhas()->setValor(linha, "DtNascimento", r->dtNascimento.isValid() ? QVariant(r->dtNascimento) : QVariant());
            linhas()->setValor(linha, "Sexo", r->sexo);
            linhas()->setValor(linha, "AuricularMae", r->auricularMae);
            linhas()->setValor(linha, "NomeMae", r->nomeMae);
            linhas()->setValor(linha, "AuricularPai", r->auricularPai);
            linhas()->setValor(linha, "NomePai", r->nomePai);
            linhas()->setValor(linha, "Inseminacao", r->inseminacao);
            linhas()->setValor(linha, "Raca", r->raca);
            linhas()->setValor(linha, "Aptidao", r->aptidao);
            linhas()->setValor(linha, "Passaporte", r->passaporte);
        }
        return v == Resultado::Aceite ? Validacao::Aceite : Validacao::Recusada;
    }
    // The mother's tag can be refused, but the father's never is. When NomeDoPai finds a name for
    // the father's tag, given the line's insemination flag, that name replaces the father's name.
    if (chave == QLatin1String("AuricularMae"))
        return ValidarAuricularMae(texto) == Resultado::Aceite ? Validacao::Aceite : Validacao::Recusada;
    if (chave == QLatin1String("AuricularPai")) {
        if (const auto nome = NomeDoPai(texto, linhas()->valor(linha, "Inseminacao").toBool()))
            linhas()->setValor(linha, "NomePai", *nome);
    }
    return Validacao::Aceite;
}

void fEntrada253::depoisDeEditar(int linha, const QString& chave)
{
    // Clearing the tag empties the whole line. A new tag gets a house number proposed from the
    // owner, holding and line, then takes values from the line above.
    if (chave == QLatin1String("Auricular")) {
        if (linhas()->auricular(linha).trimmed().isEmpty()) {
            linhas()->limparLinha(linha);
        } else {
            linhas()->setValor(linha, "NumCasa", LinhasEntrada253::NumCasaProposto(Proprietario->mValorNumero(),
                                                                                  Exploracao->mValorCodigo(), linha));
            CopiarLinhaAnterior(linha);
        }
    } else if (chave == QLatin1String("Raca")) {
        // A race change brings in that race's default values.
        LinhasDaGrelha253::DefeitosDaRaca(*linhas(), linha);
    }
    ContarAnimais(true);
}

void fEntrada253::CopiarLinhaAnterior(int linha)
{
    LinhasDaGrelha253::CopiarLinhaAnterior(*linhas(), linha);
}

// Gathers the six fields the check needs. An empty cell reads as 0 or an invalid date, and
// LinhasEntrada253::LinhaCompleta judges those values.
bool fEntrada253::LinhaCompleta(int linha) const
{
    LinhasEntrada253::Linha l;
    l.dtNascimento = linhas()->valor(linha, "DtNascimento").toDate();
    l.sexo = linhas()->valor(linha, "Sexo").toInt();
    l.raca = linhas()->valor(linha, "Raca").toInt();
    l.auricularMae = linhas()->valor(linha, "AuricularMae").toString();
    l.aptidao = linhas()->valor(linha, "Aptidao").toInt();
    l.parque = linhas()->valor(linha, "Parque").toInt();
    return LinhasEntrada253::LinhaCompleta(l);
}

Mod_Data::DadosGuia253 fEntrada253::DadosGuia() const
{
    Mod_Data::DadosGuia253 d = cabecalhoGuia();
    // An entry guide is dated by the exit date, and Sentido 0 marks it as an entry. The origin
    // holding field holds the supplier's mark, not a holding code.
    d.DtGuia = d.DtSaida = DtSaida->date();
    d.Sentido = 0;
    d.OrigemProp = Fornecedor->mValorNumero();
    d.OrigemExp = FornMarca->text();
    d.DestinoProp = Proprietario->mValorNumero();
    d.DestinoExp = Exploracao->mValorCodigo();
    d.EntDataEntrada = DtEntrada->date();
    LinhasDaGrelha253::Entrada(*linhas(), d);
    return d;
}

bool fEntrada253::GravarGuiaEntrada253()
{
    GravacaoGuia253::CabecalhoEntrada c;
    c.animais = ContarAnimais(true);
    c.guia = Guia->text();
    c.pais = Pais->currentIndex();
    c.fornecedor = Fornecedor->mValorNumero();
    c.proprietario = Proprietario->mValorNumero();
    c.exploracao = Exploracao->mValorCodigo();
    GravacaoGuia253::Foco foco;
    if (!GravacaoGuia253::VerificarEntrada(c, foco)) {
        focoEm(foco);
        return false;
    }
    // The busy cursor stays until the function returns.
    CursorOcupado cursor;
    for (int l = 1; l <= linhas()->linhas(); ++l) {
        if (linhas()->temAnimal(l) && !LinhaCompleta(l)) {
            msg::MsgBox("A linha <" + QString::number(l) + "> com a marca '" + linhas()->auricular(l).trimmed() + "'"
                            + CrLf + "tem campo inválidos ou não preenchidos..." + CrLf + CrLf + "Gravação Cancelada!",
                        msg::OKOnly | msg::Exclamation, "Linha Inválida");
            return false;
        }
    }
    const Mod_Data::DadosGuia253 d = DadosGuia();
    // The field shows the number as it goes into the data, even if the save then fails.
    // NumeroLivre runs first, so a number already in use stops the save before Gravar.
    Guia->setText(d.Numero);
    return GravacaoGuia253::NumeroLivre(d.Numero) && GravacaoGuia253::Gravar(d);
}

void fEntrada253::Gravar()
{
    // A failed save leaves the guide, its lines and the remembered values as they are.
    if (!GravarGuiaEntrada253())
        return;
    GravarUltimosValores();
    InicializarGuia();
}

void fEntrada253::InicializarGuia()
{
    // Lines are numbered from 1 to linhas(); each is cleared, and the production columns are set
    // again from the current setting.
    novoCabecalho();
    DtSaida->setDate(Relogio::Hoje());
    DtEntrada->setDate(Relogio::Hoje());
    for (int l = 1; l <= linhas()->linhas(); ++l)
        linhas()->limparLinha(l);
    AjustarColunasProducao();
    ContarAnimais(true);
}

void fEntrada253::GravarUltimosValores()
{
    // The keys carry the Entrada253_ prefix that LerUltimosValores reads back. Numbers are stored
    // as text, and the holding defaults to an empty code when none is stored.
    gravarIni("Entrada253_Fornecedor", QString::number(Fornecedor->mValorNumero()));
    gravarIni("Entrada253_Proprietario", QString::number(Proprietario->mValorNumero()));
    gravarIni("Entrada253_Exploracao", Exploracao->mValorCodigo());
    gravarIni("Entrada253_Transportador", QString::number(Transportador->mValorNumero()));
}

void fEntrada253::LerUltimosValores()
{
    Fornecedor->setmValorNumero(lerIniNumero("Entrada253_Fornecedor"));
    Proprietario->setmValorNumero(lerIniNumero("Entrada253_Proprietario"));
    Exploracao->setmValorCodigo(lerIni("Entrada253_Exploracao", ""));
    Transportador->setmValorNumero(lerIniNumero("Entrada253_Transportador"));
}
