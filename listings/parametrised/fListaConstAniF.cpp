/*
 * Edits one formula column of the definition window. The user builds an expression by
 * double-clicking fields, which are inserted as {designator}, and operators, or types it once the
 * lock is cleared. The fields offered are the owner's columns with a total box set, leaving out
 * formula columns at or right of the one being edited. Confirming clamps the decimals and checks
 * every word against the offered designators. It then runs the expression through clsEquation and
 * checks it against the SQL translation and the length limit. Only after all that does it add or
 * change the column in the owner. The window's placement is restored on opening and saved on every
 * close.
 */
#include "listings/parametrised/fListaConstAniF.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "listings/parametrised/DefinicaoListagem.h"
#include "listings/parametrised/FormulaListagem.h"
#include "listings/parametrised/clsEquation.h"
#include "listings/parametrised/fListaConstAni.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>

using ui::named;

namespace {

// Saved definitions keep 255 characters of the formula row, decimals included.
constexpr int tamanhoMaximo = 253;

// Removes space characters only, so the tested and saved formula has no gaps between symbols.
QString semEspacos(const QString& texto)
{
    QString t = texto;
    return t.remove(u' ');
}

}  // namespace

// With editar set, column coluna of the source grid is changed; otherwise a new formula column is
// added.
fListaConstAniF::fListaConstAniF(fListaConstAni* dono, const FlexGrid* GrelhaOrigem, int coluna, bool editar)
    : QDialog(dono), dono_(dono), origem_(GrelhaOrigem), coluna_(coluna), editar_(editar)
{
    setObjectName(QStringLiteral("fListaConstAniF"));
    setWindowTitle(QStringLiteral("Fórmula"));
    // Replaces the default title-bar buttons with just a title, so the dialog closes through its
    // own buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    campos_ = new FlexGrid(this);
    gCampos = named<GrelhaFlex>(this, "gCampos");
    gCampos->setModel(campos_);
    gCampos->setEditavel(false);
    gCampos->setOrdenarPeloCabecalho(false);
    Operadores = named<QTableWidget>(this, "Operadores", 0, 2);
    Operadores->setHorizontalHeaderLabels({QStringLiteral("Operador"), QStringLiteral("Sinal")});
    Operadores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Operadores->setSelectionBehavior(QAbstractItemView::SelectRows);
    Operadores->verticalHeader()->hide();
    const QList<std::pair<const char*, const char*>> operadores = {
        {"Adição", "+"},   {"Subtracção", "-"},       {"Multiplicação", "*"},    {"Divisão", "/"},
        {"Potência", "^"}, {"Abrir Parênteses", "("}, {"Fechar Parênteses", ")"}};
    for (const auto& [nome, sinal] : operadores) {
        const int r = Operadores->rowCount();
        Operadores->insertRow(r);
        Operadores->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(nome)));
        Operadores->setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(sinal)));
    }
    Corpo = named<QPlainTextEdit>(this, "Corpo");
    Corpo->setReadOnly(true);
    Cabecalho = named<QLineEdit>(this, "Cabecalho");
    // Headings are kept to 30 characters.
    Cabecalho->setMaxLength(30);
    Casas = named<QLineEdit>(this, "Casas", QStringLiteral("0"));
    Casas->setAlignment(Qt::AlignRight);
    // The filter checks Casas whenever it loses focus.
    Casas->installEventFilter(this);
    cBloqueio = named<QCheckBox>(this, "cBloqueio", QStringLiteral("Fórmula Bloqueada"));
    // Locked by default, so the body changes only through double-clicks; unticking makes it
    // editable (see the toggled connection).
    cBloqueio->setChecked(true);
    bLimpar = named<QPushButton>(this, "bLimpar", QStringLiteral("&Limpar"));
    bTestar = named<QPushButton>(this, "bTestar", QStringLiteral("&Testar"));
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bCancelar = named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    bConfirmar->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Campos Disponíveis:"), this), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Operadores:"), this), 0, 3, 1, 3);
    g->addWidget(gCampos, 1, 0, 1, 3);
    g->addWidget(Operadores, 1, 3, 1, 3);
    g->addWidget(Corpo, 2, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Cabeçalho:"), this), 3, 0);
    g->addWidget(Cabecalho, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Casas Decimais:"), this), 3, 2);
    g->addWidget(Casas, 3, 3);
    g->addWidget(cBloqueio, 3, 4, 1, 2);
    g->addWidget(bLimpar, 4, 0);
    g->addWidget(bTestar, 4, 1);
    g->addWidget(bConfirmar, 4, 3);
    g->addWidget(bCancelar, 4, 4);

    connect(gCampos, &GrelhaFlex::DblClick, this, [this](int row, int) {
        // A click on the heading row or outside the rows only beeps.
        if (row < campos_->FixedRows() || row >= campos_->Rows()) {
            msg::Beep();
            return;
        }
        // Column 2 holds the designator, and the braces mark it as a field.
        Acrescentar(u'{' + campos_->TextMatrix(row, 2) + u'}');
    });
    connect(Operadores, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        Acrescentar(Operadores->item(row, 1)->text());
    });
    connect(cBloqueio, &QCheckBox::toggled, Corpo, &QPlainTextEdit::setReadOnly);
    connect(bLimpar, &QPushButton::clicked, Corpo, &QPlainTextEdit::clear);
    connect(bTestar, &QPushButton::clicked, this, [this] {
        if (TestarFormula())
            msg::MsgBox(QStringLiteral("A fórmula está correcta!..."), msg::OKOnly | msg::Information,
                        QStringLiteral("Fórmula"));
    });
    connect(bConfirmar, &QPushButton::clicked, this, &fListaConstAniF::Confirmar);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // One past MaiorNumeroFormula. It is used only for the heading of a new formula.
    const int novo = dono_->MaiorNumeroFormula() + 1;
    if (editar_) {
        int decimais = 0;
        // The stored formula text carries its decimals. SepararDecimais returns the expression for
        // the body and writes the decimals into decimais for Casas.
        Corpo->setPlainText(
            ListaParam::SepararDecimais(origem_->TextMatrix(fListaConstAni::LFormula, coluna_), decimais));
        Casas->setText(QString::number(decimais));
        Cabecalho->setText(origem_->TextMatrix(fListaConstAni::LCabecalho, coluna_));
    } else {
        Cabecalho->setText(QStringLiteral("Fórmula ") + QString::number(novo));
    }
    CarregarCampos();
    // Integer division gives 463 by 341 before the saved placement is restored.
    resize(6945 / 15, 5115 / 15);
    LugarJanela::Restaurar(this);
}

void fListaConstAniF::done(int resultado)
{
    // accept and reject both pass through done, so the placement is saved however the dialog
    // closes.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fListaConstAniF::CarregarCampos()
{
    FlexGrid& f = *campos_;
    f.setFixedRows(1);
    f.setCols(3);
    f.setRows(1);
    const char* legendas[] = {"C.", "Campo", "Designador"};
    const char* chaves[] = {"NumCampo", "Campo", "designador"};
    for (int c = 0; c < 3; ++c) {
        f.setTextMatrix(0, c, QString::fromLatin1(legendas[c]));
        f.setColKey(c, QString::fromLatin1(chaves[c]));
    }
    // The numeric columns; of the formula columns only those to its left:
    // the emission computes them from left to right.
    const int ate = editar_ ? coluna_ : origem_->Cols();
    for (int c = 1; c < origem_->Cols(); ++c)
        if (dono_->Caixa(c, fListaConstAni::LSomatorio) != 0
            && (c < ate || !ListaParam::EFormula(origem_->TextMatrix(fListaConstAni::LCampo, c))))
            f.AddItem({QStringLiteral("C") + QString::number(f.Rows()),
                       origem_->TextMatrix(fListaConstAni::LCabecalho, c),
                       origem_->TextMatrix(fListaConstAni::LCampo, c)});
    f.AutoSize(0, 2);
}

QStringList fListaConstAniF::Designadores() const
{
    QStringList d;
    // Read from column 2, in the order the fields are listed.
    for (int r = campos_->FixedRows(); r < campos_->Rows(); ++r)
        d << campos_->TextMatrix(r, 2);
    return d;
}

void fListaConstAniF::Acrescentar(const QString& simbolo)
{
    // The body is trimmed and the symbol added after a space. Those spaces are removed again
    // before testing and saving.
    Corpo->setPlainText(Corpo->toPlainText().trimmed() + u' ' + simbolo);
}

// Fails on an empty body without a message. Spaces, operators and "{" are removed and "}" turns
// into a separator, so "({A}+{B})/2" leaves the words A, B and 2. Numbers pass, and every other
// word must match a designator, ignoring case.
bool fListaConstAniF::VerificarCampos() const
{
    QString t = Corpo->toPlainText().trimmed();
    if (t.isEmpty())
        return false;
    t.remove(u' ');
    for (const char* o : {"+", "-", "*", "/", "^", "(", ")", "{"})
        t.remove(QLatin1String(o));
    t.replace(u'}', u' ');
    const QStringList designadores = Designadores();
    for (const QString& palavra : t.trimmed().split(u' ', Qt::SkipEmptyParts)) {
        bool numero = false;
        palavra.toDouble(&numero);
        if (numero)
            continue;
        bool encontrada = false;
        for (const QString& d : designadores)
            encontrada = encontrada || d.compare(palavra, Qt::CaseInsensitive) == 0;
        if (!encontrada)
            return false;
    }
    return true;
}

bool fListaConstAniF::TestarFormula() const
{
    // Spaces are removed first, and any evaluator error is shown.
    return semErro(ErroDoAvaliador(semEspacos(Corpo->toPlainText())));
}

bool fListaConstAniF::semErro(const QString& erro)
{
    // An empty error means success. Anything else is shown in a message box and gives false.
    if (erro.isEmpty())
        return true;
    msg::MsgBox(QStringLiteral("A Fórmula tem um Erro: ") + erro, msg::OKOnly | msg::Exclamation,
                QStringLiteral("Teste da Fórmula"));
    return false;
}

// Every word stands for 15.
QString fListaConstAniF::ErroDoAvaliador(const QString& corpo)
{
    QString texto = corpo;
    // The braces become spaces, so "({A}+{B})/2" reads "( A + B )/2". Splitting on those spaces
    // gives each field name as a word beside operator fragments.
    texto = texto.replace(u'}', u' ').replace(u'{', u' ').trimmed();
    clsEquation equacao;
    equacao.VarClear();
    equacao.Equation(texto);
    for (const QString& palavra : texto.split(u' '))
        equacao.Var(palavra, 15);
    if (const auto s = equacao.Solve(); !s.ok())
        return QString::number(s.Number) + QStringLiteral("\r\n") + s.Description;
    return {};
}

// What the evaluator accepts must still meet the grammar the emission
// turns into SQL, which also refuses columns to its right.
QString fListaConstAniF::ErroDaEmissao(const QString& corpo) const
{
    // The translation checks the grammar against the offered designators; any error it returns
    // stops confirmation.
    if (const QString erro = FormulaListagem::ParaSql(corpo, Designadores()).erro; !erro.isEmpty())
        return erro;
    // The limit applies to the text without spaces.
    if (corpo.size() > tamanhoMaximo)
        return QStringLiteral("a fórmula tem mais de %1 caracteres").arg(tamanhoMaximo);
    return {};
}

void fListaConstAniF::VerificarCasas()
{
    // Rounds to the nearest integer and keeps it within 0 to 4: "9" becomes 4 and "-1" becomes 0.
    const int n = int(std::nearbyint(ListaParam::ValorNumerico(Casas->text())));
    Casas->setText(QString::number(std::clamp(n, 0, 4)));
}

bool fListaConstAniF::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Casas && evento->type() == QEvent::FocusOut)
        VerificarCasas();
    // The event still goes on to the base filter, so the focus change is not swallowed.
    return QDialog::eventFilter(objecto, evento);
}

void fListaConstAniF::Confirmar()
{
    // Casas is corrected first, so the value read below is already an integer between 0 and 4.
    VerificarCasas();
    if (!VerificarCampos() || !TestarFormula())
        return;
    // The spaceless form is the one checked for the emission and handed to the owner.
    const QString formula = semEspacos(Corpo->toPlainText());
    if (!semErro(ErroDaEmissao(formula)))
        return;
    const int casas = Casas->text().toInt();
    if (editar_)
        dono_->AlterarFormula(coluna_, formula, Cabecalho->text().trimmed(), casas);
    else
        dono_->AdicionarFormula(formula, Cabecalho->text().trimmed(), casas);
    // Accepted only after the owner has the new or changed column.
    accept();
}
