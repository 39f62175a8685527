// Every window that a command of the main window opens, looked at as a user
// sees it: under pt_PT, in the fonts of this system.
#include "app/mainwindow/Comandos.h"
#include "app/mainwindow/Principal.h"
#include "app/start/RegistoJanelas.h"
#include "documents/guias255b/JanelasProgenitores.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "platform/sys/WebPage.h"
#include "tests/app/mainwindow/JanelasDoComando.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PastaGerada.h"
#include "ui/TextosCabem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// The main window on a fresh data folder, under pt_PT, with its commands;
// every message answered with its default, no web page opened.
class ComPrincipal {
public:
    ComPrincipal()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        principal = new Principal;
        principal->show();
        QApplication::processEvents();
        comandos = Comandos::tabela().keys();
        comandos.removeOne("Geral_Sair");  // it ends the program
        comandos.sort();
    }
    ~ComPrincipal()
    {
        delete principal;
        sys::setUrlOpener(abrirAnterior);
        QLocale::setDefault(localeAnterior);
    }

    PastaDadosTeste pasta;
    RespostasPorOmissao respostas;
    const QLocale localeAnterior;
    const sys::UrlOpener abrirAnterior = sys::setUrlOpener([](const QUrl&) { return true; });
    QPointer<Principal> principal;
    QStringList comandos;
};

QString textoDe(const QWidget* controlo)
{
    if (const auto* rotulo = qobject_cast<const QLabel*>(controlo))
        return rotulo->text();
    if (const auto* botao = qobject_cast<const QAbstractButton*>(controlo))
        return botao->text();
    if (const auto* moldura = qobject_cast<const QGroupBox*>(controlo))
        return moldura->title();
    return {};
}

// The controls of the window whose caption shows cut, as "window.control
// "caption" (pixels lacking)".
QStringList cortados(QWidget* janela)
{
    QStringList lista;
    for (const QWidget* controlo : janela->findChildren<QWidget*>()) {
        if (controlo->window() != janela)
            continue;
        const ui::Falta falta = ui::FaltaParaTexto(controlo);
        if (falta.largura > 0 || falta.altura > 0)
            lista << QString("%1.%2 \"%3\" (%4 × %5 px)")
                         .arg(janela->objectName(), controlo->objectName(), textoDe(controlo))
                         .arg(falta.largura)
                         .arg(falta.altura);
    }
    return lista;
}

// The application's font is the family of the case, at the size it had.
class TextosCabemTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        QFont fonte(QString::fromLatin1(GetParam()));
        fonte.setPointSizeF(fonteAnterior.pointSizeF());
        QApplication::setFont(fonte);
    }

    void TearDown() override { QApplication::setFont(fonteAnterior); }

    const QFont fonteAnterior = QApplication::font();
};

// The windows were drawn for the fonts of another system: every caption,
// label, check box, option button and button still shows its text whole.
TEST_P(TextosCabemTest, EveryCaptionFitsItsControl)
{
    ComPrincipal programa;
    std::set<QString> vistas;
    QStringList lista;
    for (const QString& comando : programa.comandos) {
        VerJanelasDoComando(*programa.principal, comando, [&](QWidget* janela) {
            if (vistas.insert(janela->objectName()).second)
                lista << cortados(janela);
            FecharComoUtilizador(janela);
        });
    }
    EXPECT_GT(vistas.size(), 40u);
    EXPECT_TRUE(lista.isEmpty()) << lista.join("\n").toStdString();
}

// The windows that other windows open through the table of openers, each
// on a holding and an animal of a generated herd.
TEST_P(TextosCabemTest, EveryCaptionFitsInTheWindowsOfTheOpeners)
{
    PastaGerada herd(gerador::Predefinicao::Pequena);
    RespostasPorOmissao respostas;
    const QLocale localeAnterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    const qint32 p = herd.resumo().maiorProprietario;
    const QString e = herd.resumo().maiorExploracao;
    const QString a = herd.valor("SELECT Auricular FROM Animais WHERE Proprietario = ? AND Exploracao = ? "
                                 "AND AuricularMae IS NOT NULL ORDER BY Auricular LIMIT 1",
                                 {p, e})
                          .toString();
    QWidget dono;
    const std::vector<std::pair<const char*, std::function<void()>>> aberturas = {
        {"AbrirLivro", [&] { JanelasDaExploracao::AbrirLivro(p, e); }},
        {"AbrirAnimais", [&] { JanelasDaExploracao::AbrirAnimais(p, e); }},
        {"ImprimirLivro", [&] { JanelasDaExploracao::ImprimirLivro(p, e); }},
        {"AbrirAlteracoesLivro", [&] { JanelasDaExploracao::AbrirAlteracoesLivro(p, e); }},
        {"AbrirProprietario", [&] { JanelasAnimal::AbrirProprietario(p, &dono); }},
        {"AbrirExploracao", [&] { JanelasAnimal::AbrirExploracao(p, e, &dono); }},
        {"ListarDescendencia", [&] { JanelasAnimal::ListarDescendencia(a, &dono); }},
        {"AbrirDadosEntrada", [&] { JanelasAnimal::AbrirDadosEntrada(a, &dono); }},
        {"AbrirRetencoes", [&] { JanelasAnimal::AbrirRetencoes(a, &dono); }},
        {"AlterarProcessamento", [&] { JanelasAnimal::AlterarProcessamento(p, e, a, &dono); }},
        {"EscolherMae", [&] { JanelasProgenitores::EscolherMae(p, e, &dono); }},
        {"EscolherPai", [&] { JanelasProgenitores::EscolherPai(p, e, &dono); }},
        {"EscolherTouro", [&] { JanelasProgenitores::EscolherTouro(&dono); }},
        {"EscolherDadora", [&] { JanelasProgenitores::EscolherDadora(&dono); }},
    };
    QStringList lista;
    for (const auto& [nome, abrir] : aberturas) {
        int vistas = 0;
        std::map<QWidget*, int> tentativas;
        VerJanelas(abrir, nullptr, [&](QWidget* janela) {
            if (++tentativas[janela] == 1) {
                ++vistas;
                lista << cortados(janela);
            }
            // A window busy loading may refuse its close for a while; one
            // that still refuses after seconds is ended, not waited on.
            auto* dialogo = qobject_cast<QDialog*>(janela);
            if (tentativas[janela] > 500 && dialogo)
                dialogo->done(QDialog::Rejected);
            else
                FecharComoUtilizador(janela);
        });
        EXPECT_GT(vistas, 0) << nome;
    }
    QLocale::setDefault(localeAnterior);
    EXPECT_TRUE(lista.isEmpty()) << lista.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fontes, TextosCabemTest, ::testing::Values("Liberation Sans", "DejaVu Sans"),
                         [](const auto& info) {
                             std::string nome = info.param;
                             std::erase(nome, ' ');
                             return nome;
                         });

// Esc closes a window by the same way out as its close box: a window that
// comes back where the user left it after the close box does so after Esc.
TEST(TodasAsJanelas, EscStoresThePlaceAsTheCloseBoxDoes)
{
    ComPrincipal programa;
    Principal* principal = programa.principal;
    const QPoint passo(40, 30);
    QStringList esquecidas;
    int guardadas = 0;
    for (const QString& comando : programa.comandos) {
        std::map<QString, QPoint> movidas;
        VerJanelasDoComando(*principal, comando, [&](QWidget* janela) {
            janela->move(janela->pos() + passo);
            movidas[janela->objectName()] = janela->pos();
            FecharComoUtilizador(janela);
        });
        std::map<QString, QPoint> porEsc;
        VerJanelasDoComando(*principal, comando, [&](QWidget* janela) {
            const auto movida = movidas.find(janela->objectName());
            if (movida != movidas.end() && janela->pos() == movida->second) {
                janela->move(janela->pos() - passo / 2);
                const QPoint lugar = janela->pos();
                QWidget* foco = QApplication::focusWidget();
                QTest::keyClick(foco && foco->window() == janela ? foco : janela, Qt::Key_Escape);
                if (!janela->isVisible())
                    porEsc[janela->objectName()] = lugar;
            }
            if (janela->isVisible())
                FecharComoUtilizador(janela);
        });
        VerJanelasDoComando(*principal, comando, [&](QWidget* janela) {
            const auto deixada = porEsc.find(janela->objectName());
            if (deixada != porEsc.end()) {
                ++guardadas;
                if (janela->pos() != deixada->second)
                    esquecidas << comando + " → " + janela->objectName();
            }
            FecharComoUtilizador(janela);
        });
    }
    EXPECT_GT(guardadas, 20);
    EXPECT_TRUE(esquecidas.isEmpty()) << esquecidas.join("\n").toStdString();
}

}  // namespace
