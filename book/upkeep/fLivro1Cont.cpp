/*
 * Builds a read-only view of one holding's book. It fills everything on the first show, so
 * Proprietario, Exploracao and ComHistorico must be set before then. It fills the identification
 * header, the book number, the annex and the opening date, then lists the book's lines in
 * gAnimais. When ComHistorico is set it adds the lines from LivrosHST and marks each of those with
 * a grey square. The inspections grid gets its headings but no rows, and only Sair is given an
 * action.
 */
#include "book/upkeep/fLivro1Cont.h"

#include "core/DateText.h"
#include "book/upkeep/Identificacao.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// The mark of a line passed to history.
QPixmap imagemHistorico()
{
    // A 10 by 10 transparent pixmap holding a grey 8 by 8 square with no outline, inset one pixel
    // on each side so the mark stays clear of the cell's edges.
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setBrush(QColor(128, 128, 128));
    pintor.setPen(Qt::NoPen);
    pintor.drawRect(1, 1, 8, 8);
    return p;
}

void prepararColunas(FlexGrid* g, const QList<QPair<QString, QString>>& definicao)
{
    // Row 0 holds the headings, so one row means headings and no data; AddItem later appends data
    // rows below it.
    g->setRows(1);
    g->setCols(int(definicao.size()));
    for (int c = 0; c < definicao.size(); ++c) {
        g->setColKey(c, definicao[c].first);
        g->setTextMatrix(0, c, definicao[c].second);
    }
    // Sizes every column to fit its heading text, with the extra 100 passed through to AutoSize.
    g->AutoSize(0, g->Cols() - 1, 100);
}

}  // namespace

fLivro1Cont::fLivro1Cont(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLivro1Cont"));
    setWindowTitle(QStringLiteral("Controlos ao Livro"));
    // The three header fields are created inside Identificacao and returned here, but they are
    // only filled in preencher.
    identificacao = new Identificacao(QString(), this);
    LivroNumero = identificacao->acrescentar("LivroNumero", QStringLiteral("Livro de Existências:"));
    LivroAnexo = identificacao->acrescentar("LivroAnexo", QStringLiteral("Livro Anexo:"));
    DtAbertura = identificacao->acrescentar("DtAbertura", QStringLiteral("Abertura:"));
    animais_ = new FlexGrid(this);
    gAnimais = named<GrelhaFlex>(this, "gAnimais");
    gAnimais->setModel(animais_);
    controlos_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(controlos_);
    ID = named<QLineEdit>(this, "ID", QStringLiteral("0"));
    Entidade = named<QLineEdit>(this, "Entidade");
    Motivo = named<QLineEdit>(this, "Motivo");
    Brigada = named<QLineEdit>(this, "Brigada");
    DataControlo = ui::SeletorData(this, "DataControlo");
    Obs = named<QLineEdit>(this, "Obs");
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar"));
    bNovo = named<QPushButton>(this, "bNovo", QStringLiteral("&Novo"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Número:"), ID);
    campos->addRow(QStringLiteral("Entidade Controladora:"), Entidade);
    campos->addRow(QStringLiteral("Motivo do Controlo:"), Motivo);
    campos->addRow(QStringLiteral("Número da Brigada:"), Brigada);
    campos->addRow(QStringLiteral("Data do Controlo:"), DataControlo);
    campos->addRow(QStringLiteral("Observações:"), Obs);
    auto* direita = new QVBoxLayout;
    direita->addWidget(Grelha, 1);
    direita->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {bGravar, bNovo, bSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    direita->addLayout(botoes);
    auto* meio = new QHBoxLayout;
    meio->addWidget(gAnimais);
    meio->addLayout(direita, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(identificacao);
    raiz->addLayout(meio, 1);
    resize(800, 520);
    LugarJanela::Restaurar(this);
}

void fLivro1Cont::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fLivro1Cont::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Filling happens only on the first show; showing the dialog again would otherwise append the
    // book's lines a second time.
    if (!primeira_)
        return;
    primeira_ = false;
    try {
        preencher();
    } catch (const db::Error& erro) {
        // A database error leaves whatever was already filled on screen, and the dialog stays
        // open.
        TabelaCodigos::MostrarErro(erro);
    }
}

void fLivro1Cont::preencher()
{
    identificacao->Preencher(Proprietario, Exploracao);
    LivroNumero->setText(Mod_Data::LivroNumeroDaExploracao(Proprietario, Exploracao));
    LivroAnexo->setText(Mod_Data::LivroAnexoDaExploracao(Proprietario, Exploracao));
    const QDate abertura = Mod_Data::DtAberturaLivro(Proprietario, Exploracao);
    DtAbertura->setText(DateText::shortDate(abertura));
    prepararColunas(controlos_, {{"ID", "Num."}, {"Entidade", "Entidade"}, {"Motivo", "Motivo"}, {"Brigada", "Num.Brigada"},
                         {"DtControlo", "Dt.Controlo"}, {"Obs", "Obs"}});
    prepararColunas(animais_, {{"Linha", "Linha"}, {"Auricular", "Animal (SIA)"}, {"Controlado", "Controlado"}});
    // The third column tags each row's source, 0 for the live book and 1 for history, so the loop
    // can still tell them apart after the union mixes them.
    QString sql = "SELECT Linha, Auricular, 0 AS Historico FROM Livros WHERE Proprietario = ? AND Exploracao = ?";
    QVariantList valores{Proprietario, Exploracao};
    if (ComHistorico) {
        sql += " UNION ALL SELECT Linha, Auricular, 1 FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ?";
        valores << Proprietario << Exploracao;
    }
    // ORDER BY after the union sorts the combined rows, so history and live lines interleave by
    // line number; with ComHistorico the four placeholders take owner, holding, owner, holding in
    // that order.
    db::Statement s(Arranque::DBase().connection(), sql + " ORDER BY Linha");
    s.bindAll(valores);
    const QPixmap historico = imagemHistorico();
    while (s.step()) {
        animais_->AddItem({s.value(0).toInt(), s.value(1).toString(), QString()});
        // Rows() - 1 is the row AddItem just appended below heading row 0.
        if (s.value(2).toInt() == 1)
            animais_->setCellPicture(animais_->Rows() - 1, 0, historico);
    }
    animais_->AutoSize(0, animais_->Cols() - 1, 100);
    // Freezes the line number and ear tag columns so they stay in view when scrolling sideways.
    gAnimais->setFrozenCols(2);
}
