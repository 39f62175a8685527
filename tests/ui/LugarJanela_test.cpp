#include "ui/LugarJanela.h"

#include "tests/support/GeometryPrinter.h"
#include "tests/support/PastaDadosTeste.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class LugarJanelaTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    const QRect ecra = QGuiApplication::primaryScreen()->geometry();
};

// Places are stored in twips (15 to the pixel on this screen) and come back
// where the window was.
TEST_F(LugarJanelaTest, StoredInTwipsAndRestored)
{
    QWidget janela;
    janela.setObjectName("fTeste");
    janela.move(ecra.topLeft() + QPoint(30, 45));
    janela.resize(400, 300);
    LugarJanela::Gravar(&janela);
    EXPECT_EQ(pasta.valor("SELECT Esquerda || ',' || Topo || ',' || Largura || ',' || Altura FROM users.Tamanhos "
                          "WHERE Janela = 'fTeste'")
                  .toString(),
              "450.0,675.0,6000.0,4500.0");

    QWidget outra;
    outra.setObjectName("fTeste");
    outra.resize(100, 100);
    LugarJanela::Restaurar(&outra);
    EXPECT_EQ(QRect(outra.pos(), outra.size()), QRect(ecra.topLeft() + QPoint(30, 45), QSize(400, 300)));
}

TEST_F(LugarJanelaTest, AMaximisedWindowKeepsItsLastNormalPlace)
{
    QWidget janela;
    janela.setObjectName("fTeste");
    janela.setWindowState(Qt::WindowMaximized);
    LugarJanela::Gravar(&janela);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 0);
}

// The kinds of window the program builds.
enum class Tipo {
    DispostaComDono,  // a dialog laid out in code, with the main window as owner
    DispostaSemDono,  // the same without an owner
    Fixa,             // a fixed border, its controls placed at their design places
    Grande,           // laid out, with a layout wider and taller than the smallest screen
};

const char* nomeDe(Tipo tipo)
{
    switch (tipo) {
    case Tipo::DispostaComDono:
        return "DispostaComDono";
    case Tipo::DispostaSemDono:
        return "DispostaSemDono";
    case Tipo::Fixa:
        return "Fixa";
    case Tipo::Grande:
        return "Grande";
    }
    return "";
}

// A window as the program's windows are built: controls first, then the
// place, before anything is shown.
class JanelaDeTeste {
public:
    explicit JanelaDeTeste(Tipo tipo)
        : janela_(new QDialog(tipo == Tipo::DispostaComDono ? &dono_ : nullptr))
    {
        janela_->setObjectName("fTeste");
        if (tipo == Tipo::Fixa) {
            janela_->setFixedSize(440, 169);
            (new QPushButton("Ok", janela_))->setGeometry(402, 0, 37, 19);
            return;
        }
        auto* grelha = new QGridLayout(janela_);
        for (int linha = 0; linha < 6; ++linha) {
            grelha->addWidget(new QLabel(QString("Legenda bastante comprida da linha %1:").arg(linha)), linha, 0);
            grelha->addWidget(new QLineEdit, linha, 1);
        }
        grelha->addWidget(new QPushButton("Gravar/Sair"), 6, 1, Qt::AlignRight);
        if (tipo == Tipo::Grande) {
            grelha->setColumnMinimumWidth(1, 1100);
            grelha->setRowMinimumHeight(0, 800);
        }
    }
    ~JanelaDeTeste() { delete janela_; }

    QDialog* operator->() const { return janela_; }
    QDialog* get() const { return janela_; }

private:
    QWidget dono_;
    QDialog* janela_;
};

QRect geometria(const QWidget* janela)
{
    return QRect(janela->pos(), janela->size());
}

// A first opening centres the window on its screen with the size it is
// then shown at, whatever the screen and whether the window is laid out or
// sized by its code.
class PrimeiraAberturaTest : public LugarJanelaTest, public ::testing::WithParamInterface<std::tuple<QSize, Tipo>> {
protected:
    // The main window is always shown, and tells the other windows their
    // frame before they show.
    void SetUp() override
    {
        principal.setGeometry(10, 40, 300, 200);
        principal.show();
        QApplication::processEvents();
    }

    QWidget principal;
};

TEST_P(PrimeiraAberturaTest, CentredWithTheSizeItIsShownAt)
{
    const auto [tamanhoEcra, tipo] = GetParam();
    const QRect ecraDeTeste(QPoint(0, 0), tamanhoEcra);
    JanelaDeTeste janela(tipo);
    LugarJanela::Restaurar(janela.get(), ecraDeTeste);
    const QRect colocada = geometria(janela.get());
    janela->show();
    QApplication::processEvents();
    const QRect mostrada = janela->frameGeometry();
    EXPECT_EQ(geometria(janela.get()), colocada) << "the show changed the place or the size";
    janela->hide();

    EXPECT_NEAR(mostrada.x() + mostrada.width() / 2.0, ecraDeTeste.width() / 2.0, 1.0);
    EXPECT_NEAR(mostrada.y() + mostrada.height() / 2.0, ecraDeTeste.height() / 2.0, 1.0);
    const bool cabe = mostrada.width() <= ecraDeTeste.width() && mostrada.height() <= ecraDeTeste.height();
    if (cabe) {
        EXPECT_TRUE(ecraDeTeste.contains(mostrada)) << mostrada.x() << "," << mostrada.y();
    } else {
        EXPECT_EQ(tipo, Tipo::Grande);
    }
    if (tipo != Tipo::Fixa) {
        EXPECT_GE(mostrada.width(), janela->layout()->minimumSize().width());
    }
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ecras, PrimeiraAberturaTest,
                         ::testing::Combine(::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)),
                                            ::testing::Values(Tipo::DispostaComDono, Tipo::DispostaSemDono,
                                                              Tipo::Fixa, Tipo::Grande)),
                         [](const auto& info) {
                             const QSize s = std::get<0>(info.param);
                             return QString("%1x%2_%3")
                                 .arg(s.width())
                                 .arg(s.height())
                                 .arg(nomeDe(std::get<1>(info.param)))
                                 .toStdString();
                         });

// A stored place on a 1280 × 1024 screen (19200 × 15360 twips); an edge
// left unset is expected where the window goes without a stored place
// (centred with its own size), a size left unset is the window's own.
struct LugarGuardado {
    const char* nome;
    QRectF guardado;  // twips
    Tipo tipo;
    std::optional<int> esquerda;
    std::optional<int> topo;
    std::optional<QSize> tamanho;
};

class LugarGuardadoTest : public LugarJanelaTest, public ::testing::WithParamInterface<LugarGuardado> {};

TEST_P(LugarGuardadoTest, EachAxisJudgedByItselfAndTheSizeAppliedAfter)
{
    const LugarGuardado& caso = GetParam();
    const QRect ecraDeTeste(0, 0, 1280, 1024);
    pasta.exec("INSERT INTO users.Tamanhos (Utilizador, Janela, Esquerda, Topo, Largura, Altura) "
               "VALUES ('Administrador', 'fTeste', ?, ?, ?, ?)",
               {caso.guardado.x(), caso.guardado.y(), caso.guardado.width(), caso.guardado.height()});
    JanelaDeTeste janela(caso.tipo);
    JanelaDeTeste semLugar(caso.tipo);
    semLugar->setObjectName("fOutra");
    LugarJanela::Restaurar(semLugar.get(), ecraDeTeste);
    const QSize proprio = semLugar->size();

    LugarJanela::Restaurar(janela.get(), ecraDeTeste);
    EXPECT_EQ(janela->x(), caso.esquerda.value_or(semLugar->x()));
    EXPECT_EQ(janela->y(), caso.topo.value_or(semLugar->y()));
    EXPECT_EQ(janela->size(), caso.tamanho.value_or(proprio));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LugarGuardadoTest,
    ::testing::Values(
        // Dragged partly off the left edge: centred across, with the
        // window's own width and not the stored one; the top is kept.
        LugarGuardado{"EsquerdaNegativa", {-300, 1500, 6000, 4500}, Tipo::DispostaComDono, {}, 100, QSize(400, 300)},
        LugarGuardado{"EsquerdaNaLarguraDoEcra", {19200, 1500, 6000, 4500}, Tipo::DispostaComDono, 1280, 100,
                      QSize(400, 300)},
        LugarGuardado{"EsquerdaUmTwipAlem", {19201, 1500, 6000, 4500}, Tipo::DispostaComDono, {}, 100,
                      QSize(400, 300)},
        LugarGuardado{"TopoNaAlturaDoEcra", {1500, 15360, 6000, 4500}, Tipo::DispostaSemDono, 100, 1024,
                      QSize(400, 300)},
        LugarGuardado{"TopoUmTwipAlem", {1500, 15361, 6000, 4500}, Tipo::DispostaSemDono, 100, {}, QSize(400, 300)},
        LugarGuardado{"TamanhoMaiorQueOEcra", {300, 450, 30000, 20000}, Tipo::DispostaComDono, 20, 30,
                      QSize(1280, 1024)},
        LugarGuardado{"FixaGuardaOSeuTamanho", {300, 450, 30000, 20000}, Tipo::Fixa, 20, 30, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A window that keeps no place is centred in the same way.
TEST_F(LugarJanelaTest, CentrarUsesTheSizeTheWindowIsShownAt)
{
    QWidget principal;
    principal.show();
    JanelaDeTeste janela(Tipo::DispostaComDono);
    LugarJanela::Centrar(janela.get());
    const QRect colocada = geometria(janela.get());
    janela->show();
    QApplication::processEvents();
    EXPECT_EQ(geometria(janela.get()), colocada);
    EXPECT_NEAR(janela->frameGeometry().center().x(), ecra.center().x(), 1.0);
    EXPECT_NEAR(janela->frameGeometry().center().y(), ecra.center().y(), 1.0);
}


// Every way out of a dialog stores its place, Esc and its buttons as well as
// its close box.
struct Fecho {
    const char* nome;
    void (*fechar)(QDialog&);
};

class GravarAoFecharTest : public LugarJanelaTest, public ::testing::WithParamInterface<Fecho> {};

TEST_P(GravarAoFecharTest, StoresThePlaceWhereTheDialogWas)
{
    QDialog janela;
    janela.setObjectName("fTeste");
    auto* ok = new QPushButton("OK", &janela);
    QObject::connect(ok, &QPushButton::clicked, &janela, &QDialog::accept);
    LugarJanela::GravarAoFechar(&janela);
    janela.show();
    janela.setGeometry(QRect(ecra.topLeft() + QPoint(60, 90), QSize(300, 200)));
    QApplication::processEvents();
    const QRect lugar = janela.frameGeometry().translated(-ecra.topLeft());
    GetParam().fechar(janela);
    ASSERT_FALSE(janela.isVisible());
    EXPECT_EQ(pasta.valor("SELECT Esquerda || ',' || Topo || ',' || Largura || ',' || Altura FROM users.Tamanhos "
                          "WHERE Janela = 'fTeste'")
                  .toString(),
              QString("%1.0,%2.0,%3.0,%4.0")
                  .arg(lugar.x() * 15)
                  .arg(lugar.y() * 15)
                  .arg(lugar.width() * 15)
                  .arg(lugar.height() * 15));
}

INSTANTIATE_TEST_SUITE_P(
    Modos, GravarAoFecharTest,
    ::testing::Values(Fecho{"Esc", [](QDialog& j) { QTest::keyClick(&j, Qt::Key_Escape); }},
                      Fecho{"CaixaDeFecho", [](QDialog& j) { j.close(); }},
                      Fecho{"Botao", [](QDialog& j) { j.findChild<QPushButton*>()->click(); }},
                      Fecho{"Reject", [](QDialog& j) { j.reject(); }}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
