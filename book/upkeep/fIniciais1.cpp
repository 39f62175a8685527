/*
 * Window for entering animals into a holding's book without documents. Choosing owner and holding
 * loads the holding's saved GuiasIniciais rows into a GrelhaGuia253 as locked lines, followed by
 * one blank line. Typing an ear tag in the blank line starts it and appends the next blank line.
 * estados_ keeps one EstadoLinha per grid line (index: line minus 1), and EdicaoPermitida,
 * podeEditar and validar decide what may be typed. Gravar saves each started line through
 * LancamentosIniciais and, after full success, reloads the grid from the database.
 */
#include "book/upkeep/fIniciais1.h"

#include "book/upkeep/LancamentosIniciais.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/posting/Mod_Data_Iniciais.h"
#include "documents/guias253/GrelhaGuia253.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ui::named;

namespace {

using Mod_Geral::CrLf;

// Value columns, shown only while production control is active.
const QStringList colunasValores = {"PesoOrigem", "PesoEntrada", "GanhoDiario", "PrecoCompra"};

// The keys here are the names that setValor, valor and numero use below; the key Guia holds the
// GuiaEntrada column.
QList<ColunaGuia253> colunasIniciais()
{
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    using C = ColunaGuia253;
    // Texts take no more than their fields in GuiasIniciais and Animais hold.
    return {
        {"Seleccao", "   ", C::Fixa, {}, direita},
        {"Auricular", "Auricular (SIA)", C::Texto, {}, esquerda, 16},
        {"DtNascimento", "Dt.Nascimento", C::Data, {}, Qt::AlignCenter},
        {"Sexo", "Sexo", C::Lista, {}, esquerda},
        {"NomeAnimal", "Nome Animal", C::Texto, {}, esquerda, Mod_Data::TamanhoNomeAnimal},
        {"AuricularMae", "Auricular Mãe", C::Texto, {}, esquerda, 16},
        {"NomeMae", "Nome Mãe", C::Texto, {}, esquerda, 25},
        {"Inseminacao", "Inseminação", C::Caixa, {}, Qt::AlignCenter},
        {"AuricularPai", "Auricular Pai", C::Texto, {}, esquerda, 16},
        {"NomePai", "Nome Pai", C::Texto, {}, esquerda, 25},
        {"Raca", "Raça", C::Lista, {}, esquerda},
        {"Aptidao", "Aptidão", C::Lista, {}, esquerda},
        {"Guia", "Guia Entrada", C::Texto, {}, esquerda, 10},
        {"DtEntrada", "Dt.Entrada", C::Data, {}, Qt::AlignCenter},
        {"ExpOrigem", "Exp.Origem", C::Texto, {}, esquerda, 10},
        {"Passaporte", "Passaporte", C::Texto, {}, esquerda, 20},
        {"NumCasa", "Num.Casa", C::Texto, {}, esquerda, 10},
        {"Parque", "Parque", C::Lista, {}, esquerda},
        {"PesoOrigem", "Peso Origem", C::Numero, "#,#0.000", direita},
        {"PesoEntrada", "Peso Entrada", C::Numero, "#,#0.000", direita},
        {"GanhoDiario", "Ganho Diário", C::Numero, "#,#0.000", direita},
        {"PrecoCompra", "Preço Compra", C::Numero, "#,#0.00", direita},
    };
}

}  // namespace

fIniciais1::fIniciais1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fIniciais1"));
    setWindowTitle(QStringLiteral("Lançamentos Iniciais e Sem Socumentos nos Livros"));
    construir();
    ligar();
    LugarJanela::Restaurar(this);
    // A database error while filling owners or preparing the grid is shown, and the window still
    // opens.
    try {
        CarregarProprietarios();
        PrepararGrelha();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Gravar starts enabled; once a holding is chosen, it follows EdicaoPermitida.
    bGravar->setEnabled(true);
}

ModeloGrelhaGuia253* fIniciais1::linhas() const
{
    return Grelha->modelo();
}

void fIniciais1::construir()
{
    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Livro = named<QLineEdit>(this, "Livro");
    Livro->setReadOnly(true);
    lParques = named<QLabel>(this, "lParques");
    lParques->hide();
    bProprietarios = named<QToolButton>(this, "bProprietarios");
    bProprietarios->setToolTip(QStringLiteral("Ficheiro de Proprietários"));
    bProprietarios->setText(QStringLiteral("..."));
    bExploracoes = named<QToolButton>(this, "bExploracoes");
    bExploracoes->setToolTip(QStringLiteral("Ficheiro de Explorações"));
    bExploracoes->setText(QStringLiteral("..."));
    bCarregarParques = named<QPushButton>(this, "bCarregarParques", QStringLiteral("Parques"));
    bLivro = named<QPushButton>(this, "bLivro", QStringLiteral("Consultar Livro"));
    bLimpar = named<QPushButton>(this, "bLimpar", QStringLiteral("Limpar Guia"));
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("Gravar Animais"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    Tb = named<QTabWidget>(this, "Tb");
    Grelha = new GrelhaGuia253(colunasIniciais(), this, {1});
    Grelha->setObjectName(QStringLiteral("Grelha"));
    Tb->addTab(Grelha, QStringLiteral("Animais"));
    Estado = named<QStatusBar>(this, "Estado");
    registos = named<QLabel>(Estado, "registos", QStringLiteral("Registos: 0"));
    Estado->addWidget(registos, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();

    auto* quadro = new QGroupBox(QStringLiteral("Identificação do Proprietário/Exploração:"), this);
    auto* grade = new QGridLayout(quadro);
    grade->addWidget(new QLabel(QStringLiteral("Proprietário:"), quadro), 0, 0);
    grade->addWidget(Proprietario, 0, 1);
    grade->addWidget(bProprietarios, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Exploração:"), quadro), 1, 0);
    grade->addWidget(Exploracao, 1, 1);
    grade->addWidget(bExploracoes, 1, 2);
    grade->addWidget(bCarregarParques, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Livro:"), quadro), 2, 0);
    grade->addWidget(Livro, 2, 1);
    grade->addWidget(bLivro, 2, 3);
    grade->setColumnStretch(1, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {bLimpar, bGravar, bSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    for (QPushButton* b : {bCarregarParques, bLivro})
        b->setAutoDefault(false);
    auto* cima = new QHBoxLayout;
    cima->addWidget(quadro, 1);
    cima->addLayout(botoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cima);
    raiz->addWidget(Tb, 1);
    raiz->addWidget(Estado);
    raiz->setContentsMargins(8, 8, 8, 0);
    resize(900, 560);
}

void fIniciais1::ligar()
{
    const ProprietarioExploracao::Opcoes opcoes{.recarregarAposFicha = true, .dicaComProprietario = true};
    par_ = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    // After the owner or holding record window closes, the park list is read again.
    connect(par_, &ProprietarioExploracao::FichaFechou, this, &fIniciais1::CarregarParques);
    // Only a real change of holding reloads the grid, and the comparison ignores case, so changing
    // ab1 to AB1 reloads nothing.
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& nova, QString& ultima, const QVariant&) {
        if (nova.compare(ultima, Qt::CaseInsensitive) != 0)
            exploracaoAlterou(nova);
    });
    // The grid calls these three before, during and after each cell edit.
    Grelha->setPodeEditar([this](int linha, const QString& chave) { return podeEditar(linha, chave); });
    Grelha->setValidador(
        [this](int linha, const QString& chave, QString& texto) { return validar(linha, chave, texto); });
    Grelha->setDepoisDeEditar([this](int linha, const QString& chave) { depoisDeEditar(linha, chave); });
    connect(bCarregarParques, &QPushButton::clicked, this, &fIniciais1::CarregarParques);
    connect(bLivro, &QPushButton::clicked, this, [this] {
        JanelasDaExploracao::AbrirLivro(Proprietario->mValorNumero(), Exploracao->mValorCodigo().trimmed());
    });
    connect(bLimpar, &QPushButton::clicked, this, &fIniciais1::Limpar);
    connect(bGravar, &QPushButton::clicked, this, &fIniciais1::Gravar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

void fIniciais1::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

// --- the grid ------------------------------------------------------------------

void fIniciais1::PrepararGrelha()
{
    // Resets the grid to a single blank line numbered 1 in state Nova; estados_ must keep one
    // entry per grid line.
    linhas()->setLinhasGravadas(ModeloGrelhaGuia253::LinhasGravadas::Fechadas);
    linhas()->setNumeros({1});
    estados_ = {EstadoLinha::Nova};
    // The sex, breed and aptitude lists are read again each time the grid is prepared.
    linhas()->setLista("Sexo", LancamentosIniciais::ListaSexos());
    linhas()->setLista("Raca", LancamentosIniciais::ListaRacas());
    linhas()->setLista("Aptidao", LancamentosIniciais::ListaAptidoes());
    Grelha->alargarColunas(12);
    // Value columns follow the current production-control setting.
    MostrarColunasValores();
}

void fIniciais1::MostrarColunasValores()
{
    const bool mostrar = Mod_Data::ControloProducaoActivo();
    for (const QString& chave : colunasValores)
        Grelha->mostrarColuna(chave, mostrar);
}

void fIniciais1::CarregarLancamentos(qint32 nProprietario, const QString& sExploracao)
{
    const CursorOcupado ocupado;
    PrepararGrelha();
    // The join supplies the animal's name from Animais, which is empty when there is no animal
    // record; the 22 columns are read by position below.
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT g.Linha, g.Auricular, g.DtNascimento, g.Sexo, a.Nome, g.AuricularMae, g.NomeMae,"
                    " g.Inseminacao, g.AuricularPai, g.NomePai, g.Raca, g.Aptidao, g.GuiaEntrada, g.DtEntrada,"
                    " g.ExpOrigem, g.Passaporte, g.NumCasa, g.Parque, g.PesoOrigem, g.PesoEntrada, g.GanhoDiario,"
                    " g.PrecoCompra FROM GuiasIniciais g LEFT JOIN Animais a ON a.Auricular = g.Auricular"
                    " WHERE g.Proprietario = ? AND g.Exploracao = ? ORDER BY g.Linha");
    s.bindAll({nProprietario, sExploracao});
    QList<QVariantList> guardadas;
    while (s.step()) {
        QVariantList v;
        for (int c = 0; c < 22; ++c)
            v << s.value(c);
        guardadas << v;
    }
    // With no saved rows, the grid stays as one blank line.
    if (guardadas.isEmpty()) {
        ContarAnimais();
        return;
    }
    QList<int> numeros;
    for (const QVariantList& v : guardadas)
        numeros << v[0].toInt();
    numeros << numeros.last() + 1;
    // The progress strip sits on the status bar only while loading.
    Mod_Geral::ColocarNoPainel(Fita, Estado, registos, QFrame::Sunken, true);
    linhas()->setNumeros(numeros);
    estados_ = QList<EstadoLinha>(numeros.size(), EstadoLinha::Guardada);
    estados_.last() = EstadoLinha::Nova;
    const QStringList chaves = {"Auricular",  "DtNascimento", "Sexo",      "NomeAnimal", "AuricularMae", "NomeMae",
                                "Inseminacao", "AuricularPai", "NomePai",  "Raca",       "Aptidao",      "Guia",
                                "DtEntrada",  "ExpOrigem",    "Passaporte", "NumCasa",   "Parque",       "PesoOrigem",
                                "PesoEntrada", "GanhoDiario", "PrecoCompra"};
    for (int r = 0; r < guardadas.size(); ++r) {
        const QVariantList& v = guardadas[r];
        const int linha = r + 1;
        for (int c = 0; c < chaves.size(); ++c) {
            // The value is read at c + 1 because column 0 is the line number, so chaves must stay
            // in the SELECT's order from Auricular on.
            QVariant valor = v[c + 1];
            const QString& chave = chaves[c];
            // Sexo becomes the list code: M or m gives 1, and anything else, an empty value
            // included, gives 2. Inseminacao is true only for 1, and dates that do not parse
            // become empty.
            if (chave == QLatin1String("Sexo"))
                valor = valor.toString().toUpper() == QLatin1String("M") ? 1 : 2;
            else if (chave == QLatin1String("Inseminacao"))
                valor = valor.toInt() == 1;
            else if (chave.startsWith(QLatin1String("Dt")))
                valor = valor.toDate().isValid() ? QVariant(valor.toDate()) : QVariant();
            else if (valor.isNull())
                valor = QVariant();
            linhas()->setValor(linha, chave, valor);
        }
        // Marks the loaded line as saved in the grid too, matching its Guardada state.
        linhas()->setGravada(linha, true);
        // Progress is updated every 100 rows; with 250 rows the strip shows 0, then 40, then 80.
        if (r % 100 == 0)
            Fita->setValue(100 * r / int(guardadas.size()));
    }
    // The cursor ends on the ear tag of the last line, which is the blank one.
    Grelha->irPara(linhas()->linhas(), "Auricular");
    Mod_Geral::ColocarNoPainel(Fita, Estado, registos, QFrame::Sunken, false);
    ContarAnimais();
}

int fIniciais1::ContarAnimais()
{
    int n = 0;
    // Counts every line with an animal, saved or not; the blank line is not counted.
    for (int l = 1; l <= linhas()->linhas(); ++l)
        n += linhas()->temAnimal(l) ? 1 : 0;
    registos->setText("Registos: " + QString::number(n));
    return n;
}

void fIniciais1::BloquearProprietarioExploracao(bool bBloquear)
{
    // Locked fields take the button colour, and unlocked ones the normal field colour.
    const QColor cor = QApplication::palette().color(bBloquear ? QPalette::Button : QPalette::Base);
    Proprietario->setLocked(bBloquear);
    Exploracao->setLocked(bBloquear);
    Proprietario->setBackColor(cor);
    Exploracao->setBackColor(cor);
}

void fIniciais1::ActualizarBloqueio()
{
    bool bloquear = false;
    for (int l = 1; l <= linhas()->linhas(); ++l)
        bloquear = bloquear || (estado(l) != EstadoLinha::Guardada && linhas()->temAnimal(l));
    BloquearProprietarioExploracao(bloquear);
}

void fIniciais1::CarregarProprietarios()
{
    par_->CarregarProprietarios();
}

void fIniciais1::CarregarExploracoes(qint32 nProprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, nProprietario);
}

void fIniciais1::CarregarParques()
{
    const ListaGuia253 parques =
        LancamentosIniciais::ListaParques(Proprietario->mValorNumero(), Exploracao->mValorCodigo());
    QStringList texto;
    for (const auto& [n, d] : parques)
        texto << QString::number(n) + "\t" + d;
    lParques->setText(texto.join('|'));
    linhas()->setLista("Parque", parques);
    // Repaints the grid so the park cells show the new descriptions.
    Grelha->viewport()->update();
}

void fIniciais1::exploracaoAlterou(const QString& nova)
{
    const qint32 dono = Proprietario->mValorNumero();
    try {
        // Runs in order: book number, parks, saved lines, then the warning. Any database error
        // turns editing and saving off.
        Livro->setText(Mod_Data::NumeroLivro(dono, nova));
        CarregarParques();
        CarregarLancamentos(dono, nova);
        EdicaoPermitida = true;
        // When the book already has 253 or 255 guides the user chooses; the default answer is No,
        // which leaves editing off.
        if (LancamentosIniciais::LivroTemGuias(dono, nova)) {
            EdicaoPermitida =
                msg::MsgBox("Já existem lançadas neste livro guias do tipo 253/DGV ou 255/DGV." + CrLf + CrLf
                                + "Não é aconselhável efectuar agora este tipo de lançamentos, uma vez" + CrLf
                                + "que algumas funcionalidades poderão não estar disponíveis para eles." + CrLf + CrLf
                                + "Depois de ter lido, pretende continuar com os lançamentos?",
                            msg::YesNo | msg::Question | msg::DefaultButton2, "Guias 253/255 Lançadas")
                == msg::Answer::Yes;
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        EdicaoPermitida = false;
    }
    bGravar->setEnabled(EdicaoPermitida);
}

void fIniciais1::Limpar()
{
    // The default answer is No.
    if (msg::MsgBox("Confirma a limpeza dos novos lançamentos?", msg::YesNo | msg::Question | msg::DefaultButton2,
                    "Limpar Guia")
        != msg::Answer::Yes)
        return;
    try {
        // Reloading from the database drops every unsaved line, leaving the saved ones and one
        // blank line.
        CarregarLancamentos(Proprietario->mValorNumero(), Exploracao->mValorCodigo());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Nothing unsaved remains after a successful reload, so this normally unlocks owner and
    // holding.
    ActualizarBloqueio();
}

// --- editing -------------------------------------------------------------------

bool fIniciais1::podeEditar(int linha, const QString& chave) const
{
    // Saved lines are never edited, and a line without an animal accepts only its ear tag.
    if (!EdicaoPermitida || estado(linha) == EstadoLinha::Guardada)
        return false;
    return chave == QLatin1String("Auricular") || linhas()->temAnimal(linha);
}

GrelhaFlex::Validacao fIniciais1::validar(int linha, const QString& chave, QString& texto)
{
    using V = GrelhaFlex::Validacao;
    if (chave == QLatin1String("Auricular")) {
        // An empty ear tag is accepted; depoisDeEditar then clears the line.
        if (texto.trimmed().isEmpty())
            return V::Aceite;
        // Every other line's ear tag, saved ones included, is passed on for the duplicate check.
        QStringList outras;
        for (int l = 1; l <= linhas()->linhas(); ++l) {
            if (l != linha)
                outras << linhas()->auricular(l);
        }
        return LancamentosIniciais::ValidarAuricular(texto, outras) ? V::Aceite : V::Recusada;
    }
    if (chave == QLatin1String("AuricularMae"))
        return LinhasEntrada253::ValidarAuricularMae(texto) == LinhasEntrada253::Resultado::Aceite ? V::Aceite
                                                                                                  : V::Recusada;
    if (chave == QLatin1String("AuricularPai")) {
        // The first two characters of the father's tag are upper-cased; for example, pt123 becomes
        // PT123.
        if (!texto.trimmed().isEmpty())
            texto = texto.left(2).toUpper() + texto.mid(2);
        // NomePai is filled from the reproducers when Inseminacao is set and from the animals
        // otherwise; the father's tag itself is always accepted.
        const bool inseminacao = linhas()->valor(linha, "Inseminacao").toBool();
        linhas()->setValor(linha, "NomePai",
                           inseminacao ? Mod_Data::NomeDoReprodutor(texto) : Mod_Data::NomeDoAnimal(texto));
    }
    return V::Aceite;
}

void fIniciais1::depoisDeEditar(int linha, const QString& chave)
{
    // Only ear tag edits change a line's state.
    if (chave != QLatin1String("Auricular"))
        return;
    if (!linhas()->temAnimal(linha)) {
        LimparLinha(linha);
        return;
    }
    // Typing an ear tag on the blank line starts it and adds a new blank line after it, keeping
    // estados_ the same length as the grid.
    if (estado(linha) == EstadoLinha::Nova) {
        linhas()->acrescentarLinha(linhas()->linhas() + 1);
        estados_[linha - 1] = EstadoLinha::Iniciada;
        estados_.append(EstadoLinha::Nova);
    }
    // Owner and holding lock as soon as any animal is typed.
    BloquearProprietarioExploracao(true);
    ContarAnimais();
}

void fIniciais1::LimparLinha(int nLinha)
{
    linhas()->limparLinha(nLinha);
}

// --- saving --------------------------------------------------------------------

LancamentosIniciais::Linha fIniciais1::linhaDaGrelha(int l) const
{
    const ModeloGrelhaGuia253* m = linhas();
    LancamentosIniciais::Linha r;
    r.numero = m->numeroDaLinha(l);
    r.auricular = m->auricular(l);
    r.dtNascimento = m->valor(l, "DtNascimento").toDate();
    r.sexo = m->valor(l, "Sexo").toInt();
    r.nomeAnimal = m->valor(l, "NomeAnimal").toString();
    r.auricularMae = m->valor(l, "AuricularMae").toString();
    r.nomeMae = m->valor(l, "NomeMae").toString();
    r.inseminacao = m->valor(l, "Inseminacao").toBool();
    r.auricularPai = m->valor(l, "AuricularPai").toString();
    r.nomePai = m->valor(l, "NomePai").toString();
    r.raca = m->valor(l, "Raca").toInt();
    r.aptidao = m->valor(l, "Aptidao").toInt();
    r.guia = m->valor(l, "Guia").toString();
    r.dtEntrada = m->valor(l, "DtEntrada").toDate();
    r.expOrigem = m->valor(l, "ExpOrigem").toString();
    r.passaporte = m->valor(l, "Passaporte").toString();
    r.numCasa = m->valor(l, "NumCasa").toString();
    r.parque = m->valor(l, "Parque").toInt();
    r.pesoOrigem = m->numero(l, "PesoOrigem");
    r.pesoEntrada = m->numero(l, "PesoEntrada");
    r.ganhoDiario = m->numero(l, "GanhoDiario");
    r.precoCompra = m->numero(l, "PrecoCompra");
    return r;
}

bool fIniciais1::VerificarLinha(int nLinha) const
{
    return LancamentosIniciais::VerificarLinha(linhaDaGrelha(nLinha));
}

bool fIniciais1::GravarLancamentos()
{
    const qint32 dono = Proprietario->mValorNumero();
    const QString exploracao = Exploracao->mValorCodigo();
    // Without owner or holding it only beeps and saves nothing.
    if (dono == 0 || exploracao.isEmpty()) {
        msg::Beep();
        return false;
    }
    const bool comValores = Mod_Data::ControloProducaoActivo();
    bool tudo = true;
    for (int r = 1; r <= linhas()->linhas(); ++r) {
        // Saved lines and lines without an animal are skipped.
        if (estado(r) == EstadoLinha::Guardada || !linhas()->temAnimal(r))
            continue;
        // A line that fails its checks or its save stays unsaved and the loop goes on, so one bad
        // line does not stop the rest.
        if (!VerificarLinha(r)) {
            tudo = false;
            continue;
        }
        Mod_Data::DadosGuiaInicial dados =
            LancamentosIniciais::LancamentoInicial(dono, exploracao, linhaDaGrelha(r), comValores);
        // Numbered by its place in the grid; the save moves it past another
        // animal's entry of that number.
        dados.Linha = r;
        qint32 gravada = 0;
        // gravada receives the number the line was saved under, and that number replaces the one
        // shown in the grid.
        if (!LancamentosIniciais::GravarLinha(dados, r, gravada)) {
            tudo = false;
            continue;
        }
        estados_[r - 1] = EstadoLinha::Guardada;
        linhas()->setNumeroDaLinha(r, gravada);
        linhas()->setGravada(r, true);
    }
    return tudo;
}

void fIniciais1::Gravar()
{
    // Saving turns editing back on.
    EdicaoPermitida = true;
    const CursorOcupado ocupado;
    // The window is disabled during the save, so no cell changes partway through the loop.
    setEnabled(false);
    const bool tudo = GravarLancamentos();
    setEnabled(true);
    // After a partial failure the grid is kept: saved lines show as locked, failed ones stay for
    // correction, and owner and holding stay locked.
    if (!tudo)
        return;
    try {
        // On full success the grid is reloaded, then owner and holding are unlocked.
        CarregarLancamentos(Proprietario->mValorNumero(), Exploracao->mValorCodigo());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    BloquearProprietarioExploracao(false);
}
