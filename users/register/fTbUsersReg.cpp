#include "users/register/fTbUsersReg.h"

#include "app/common/ui/CursorOcupado.h"
#include "app/common/ui/LugarJanela.h"
#include "app/common/ui/Mod_Geral_Controlos.h"
#include "app/common/ui/NamedControl.h"
#include "app/common/ui/Twips.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/ProgramState.h"
#include "platform/msg/MsgBox.h"
#include "users/MensagensUtilizadores.h"
#include "users/register/ListagemRegisto.h"


#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include <set>

using ui::placed;

namespace {

const QString tituloEliminar = QStringLiteral("Eliminar Registos");

// Dates and hours sort as such: by their ISO text, kept beside the shown one.
class Celula : public QTableWidgetItem {
public:
    Celula(const QString& texto, const QString& ordem) : QTableWidgetItem(texto)
    {
        setData(Qt::UserRole, ordem);
        setTextAlignment(Qt::AlignCenter);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bool operator<(const QTableWidgetItem& outra) const override
    {
        return data(Qt::UserRole).toString() < outra.data(Qt::UserRole).toString();
    }
};

Celula* celulaData(const QDate& data)
{
    return new Celula(data.isValid() ? QLocale().toString(data, QLocale::ShortFormat) : QString(),
                      data.toString(Qt::ISODate));
}

Celula* celulaHora(const QTime& hora)
{
    const QString texto = hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString();
    return new Celula(texto, texto);
}

QLabel* painel(QStatusBar* barra, const char* nome, const QString& texto)
{
    auto* label = ui::named<QLabel>(barra, nome, texto);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace

fTbUsersReg::fTbUsersReg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fTbUsersReg"));
    setWindowTitle(QStringLiteral("Registo de Entradas/Saídas"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    criarControlos();
    connect(bMarcar, &QPushButton::clicked, this, &fTbUsersReg::bMarcar_Click);
    connect(bDesmarcar, &QPushButton::clicked, this, &fTbUsersReg::bDesmarcar_Click);
    connect(bInverter, &QPushButton::clicked, this, &fTbUsersReg::bInverter_Click);
    connect(bApagar, &QPushButton::clicked, this, &fTbUsersReg::bApagar_Click);
    connect(bApagarTodos, &QPushButton::clicked, this, &fTbUsersReg::bApagarTodos_Click);
    connect(bListagem, &QPushButton::clicked, this, &fTbUsersReg::bListagem_Click);
    connect(bSair, &QPushButton::clicked, this, &fTbUsersReg::accept);
    LugarJanela::Restaurar(this);
    ActualizarImpressora();
}

void fTbUsersReg::criarControlos()
{
    resize(Twips::px(8100), Twips::px(4650));
    LimitarTamanho();
    placed<QLabel>(this, "Label1", Twips::rect(270, 270, 765, 240), QStringLiteral("Utilizador:"));
    Utilizador = placed<QLineEdit>(this, "Utilizador", Twips::rect(1035, 225, 3075, 285));
    Utilizador->setReadOnly(true);
    QPalette cores = Utilizador->palette();
    cores.setColor(QPalette::Base, palette().color(QPalette::Button));
    Utilizador->setPalette(cores);
    Grelha = placed<QTableWidget>(this, "Grelha", Twips::rect(270, 585, 5865, 2895), 0, 6);
    bMarcar = placed<QPushButton>(this, "bMarcar", Twips::rect(6255, 630, 1770, 330), QStringLiteral("Seleccionar Todos"));
    bDesmarcar = placed<QPushButton>(this, "bDesmarcar", Twips::rect(6255, 978, 1770, 330), QStringLiteral("Seleccionar Nenhum"));
    bInverter = placed<QPushButton>(this, "bInverter", Twips::rect(6255, 1326, 1770, 330), QStringLiteral("Inverter"));
    bApagar = placed<QPushButton>(this, "bApagar", Twips::rect(6255, 1725, 1770, 330), QStringLiteral("Apagar Selecção"));
    bApagarTodos = placed<QPushButton>(this, "bApagarTodos", Twips::rect(6255, 2070, 1770, 330), QStringLiteral("Apagar Todos"));
    bListagem = placed<QPushButton>(this, "bListagem", Twips::rect(6255, 2475, 1770, 330), QStringLiteral("&Listagem"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(6300, 3240, 1770, 330), QStringLiteral("&Sair"));
    for (QPushButton* b : {bMarcar, bDesmarcar, bInverter, bApagar, bApagarTodos, bListagem, bSair})
        b->setAutoDefault(false);
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    pRegistos = painel(Estado, "registos", QStringLiteral("Registos: 0"));
    pImpressora = painel(Estado, "impressora", QStringLiteral("Impressora:"));
    pConfImpressora = painel(Estado, "confimpressora", QStringLiteral("Conf.Impressora"));
    pConfImpressora->setCursor(Qt::PointingHandCursor);
    pConfImpressora->installEventFilter(this);
    Estado->addWidget(pRegistos);
    Estado->addWidget(pImpressora, 1);
    Estado->addWidget(pConfImpressora);
    Fita = placed<QProgressBar>(this, "Fita", Twips::rect(450, 4050, 1275, 240));
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();
    ConfigurarGrelha();
}

void fTbUsersReg::LimitarTamanho()
{
    setMinimumSize(Twips::px(6540), Twips::px(4125));
}

void fTbUsersReg::ConfigurarGrelha()
{
    Grelha->setUpdatesEnabled(false);
    Grelha->setSortingEnabled(false);
    Grelha->setRowCount(0);
    Grelha->setHorizontalHeaderLabels({QString(), QStringLiteral("Dt.Entrada"), QStringLiteral("Hr.Entrada"),
                                       QStringLiteral("Dt.Saída"), QStringLiteral("Hr.Saída"), QStringLiteral("Activa")});
    Grelha->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Grelha->verticalHeader()->hide();
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grelha->resizeColumnsToContents();
    Grelha->horizontalHeader()->setSectionResizeMode(Seleccao, QHeaderView::Fixed);
    Grelha->setColumnWidth(Seleccao, Twips::px(250));
    Grelha->setUpdatesEnabled(true);
}

void fTbUsersReg::CarregarRegisto(const QString& utilizador)
{
    ConfigurarGrelha();
    entradas_.clear();
    if (utilizador.isEmpty())
        return;
    const CursorOcupado cursor;
    MostrarFita(true);
    Grelha->setUpdatesEnabled(false);
    try {
        entradas_ = RegistoAcessos::CarregarRegisto(Arranque::DBUsers(), utilizador);
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, windowTitle());
    }
    Grelha->setRowCount(int(entradas_.size()));
    for (int r = 0; r < entradas_.size(); ++r) {
        const RegistoAcessos::Entrada& e = entradas_[r];
        auto* marca = new Celula(QString(), QString());
        marca->setData(Qt::UserRole + 1, r);
        Grelha->setItem(r, Seleccao, marca);
        Grelha->setItem(r, DtEntrada, celulaData(e.dataEntrada));
        Grelha->setItem(r, HrEntrada, celulaHora(e.horaEntrada));
        Grelha->setItem(r, DtSaida, celulaData(e.dataSaida));
        Grelha->setItem(r, HrSaida, celulaHora(e.horaSaida));
        auto* activa = new Celula(QString(), e.activa ? QStringLiteral("1") : QStringLiteral("0"));
        activa->setCheckState(e.activa ? Qt::Checked : Qt::Unchecked);
        Grelha->setItem(r, Activa, activa);
        if (r % 1000 == 0)
            Fita->setValue(int(qint64(r) * 100 / entradas_.size()));
    }
    Fita->setValue(100);
    Grelha->setSortingEnabled(true);
    Grelha->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    for (int c = DtEntrada; c <= Activa; ++c)
        Grelha->resizeColumnToContents(c);
    Grelha->setUpdatesEnabled(true);
    MostrarFita(false);
}

const RegistoAcessos::Entrada& fTbUsersReg::EntradaDaLinha(int linha) const
{
    return entradas_[Grelha->item(linha, Seleccao)->data(Qt::UserRole + 1).toInt()];
}

void fTbUsersReg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LimitarTamanho();
    if (primeiraActivacao_) {
        primeiraActivacao_ = false;
        CarregarRegisto(Utilizador->text().trimmed());
    }
}

void fTbUsersReg::bMarcar_Click()
{
    Grelha->selectAll();
}

// Nothing stays selected, as the button says.
void fTbUsersReg::bDesmarcar_Click()
{
    Grelha->clearSelection();
}

void fTbUsersReg::bInverter_Click()
{
    QItemSelection todas(Grelha->model()->index(0, 0),
                         Grelha->model()->index(Grelha->rowCount() - 1, Grelha->columnCount() - 1));
    if (Grelha->rowCount() > 0)
        Grelha->selectionModel()->select(todas, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void fTbUsersReg::bApagar_Click()
{
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação dos registos seleccionados?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, tituloEliminar)
        != msg::Answer::Yes)
        return;
    const CursorOcupado cursor;
    std::set<int, std::greater<>> linhas;
    QList<RegistoAcessos::Entrada> apagar;
    for (const QModelIndex& i : Grelha->selectionModel()->selectedRows()) {
        if (EntradaDaLinha(i.row()).activa)
            continue;
        linhas.insert(i.row());
        apagar.append(EntradaDaLinha(i.row()));
    }
    try {
        RegistoAcessos::ApagarEntradas(Arranque::DBUsers(), apagar);
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloEliminar);
        return;
    }
    for (int linha : linhas)
        Grelha->removeRow(linha);
}

void fTbUsersReg::bApagarTodos_Click()
{
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação de TODOS os registos?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, tituloEliminar)
        != msg::Answer::Yes)
        return;
    const CursorOcupado cursor;
    try {
        RegistoAcessos::ApagarInactivas(Arranque::DBUsers(), Utilizador->text().trimmed());
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloEliminar);
        return;
    }
    CarregarRegisto(Utilizador->text().trimmed());
}

void fTbUsersReg::bListagem_Click()
{
    ListagemRegisto::Imprimir(*this);
}

void fTbUsersReg::ActualizarImpressora()
{
    pImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
}

void fTbUsersReg::ConfigurarImpressora()
{
    pConfImpressora->setFrameShadow(QFrame::Sunken);
    QApplication::processEvents();
    Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
    ActualizarImpressora();
    pConfImpressora->setFrameShadow(QFrame::Raised);
}

bool fTbUsersReg::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == pConfImpressora && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ConfigurarImpressora();
        return true;
    }
    return QDialog::eventFilter(objecto, evento);
}

void fTbUsersReg::MostrarFita(bool mostrar)
{
    Mod_Geral::ColocarNoPainel(Fita, Estado, pImpressora, QFrame::Sunken, mostrar);
}

void fTbUsersReg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dispor();
}

void fTbUsersReg::Dispor()
{
    const int esquerda = Grelha->x();
    const int barra = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - barra, width(), barra);
    Grelha->resize(width() - 3 * esquerda - bSair->width(), height() - Grelha->y() - barra - esquerda);
    const int x = width() - esquerda - bSair->width();
    bSair->move(x, Grelha->y() + Grelha->height() - bSair->height());
    for (QPushButton* b : {bMarcar, bDesmarcar, bInverter, bApagar, bApagarTodos, bListagem})
        b->move(x, b->y());
    if (Fita->isVisible())
        MostrarFita(true);
}

void fTbUsersReg::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
