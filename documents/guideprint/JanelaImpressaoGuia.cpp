/*
 * Base class for the print windows of the official forms. Subclasses call criarQuadro and
 * criarBotoes where their tab order needs them and implement both click handlers. The window can
 * only be left through sair, which sets aSair_ so closeEvent stops refusing. Esc reaches
 * bCancelar_Click only while Cancelar is enabled, so ActivarControlos(false) blocks Esc as well.
 */
#include "documents/guideprint/JanelaImpressaoGuia.h"

#include "ui/NamedControl.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

JanelaImpressaoGuia::JanelaImpressaoGuia(const QString& nome, const QString& titulo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    // No close box: the user leaves through "&Imprimir" or "Cancelar".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

JanelaImpressaoGuia::~JanelaImpressaoGuia() = default;

void JanelaImpressaoGuia::criarQuadro(const QString& seccao)
{
    Frame2 = new QuadroImpressora(seccao, this);
    // Copies the frame's ControlosImpressora part onto the window's own, so the window's inherited
    // members match the frame's.
    static_cast<ControlosImpressora&>(*this) = *Frame2;
}

void JanelaImpressaoGuia::criarBotoes()
{
    bImprimir = ui::named<QPushButton>(this, "bImprimir", QStringLiteral("&Imprimir"));
    bCancelar = ui::named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    connect(bImprimir, &QPushButton::clicked, this, [this] { bImprimir_Click(); });
    connect(bCancelar, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
}

void JanelaImpressaoGuia::ActivarControlos(bool activar)
{
    Frame2->ActivarControlos(activar);
    bCancelar->setEnabled(activar);
    bImprimir->setEnabled(activar);
}

void JanelaImpressaoGuia::sair(bool aceitar)
{
    // Set before leaving, so closeEvent lets the close through.
    aSair_ = true;
    if (aceitar)
        accept();
    else
        QDialog::reject();
}

QLineEdit* JanelaImpressaoGuia::soLeitura(QWidget* pai, const char* nome, const QString& texto)
{
    auto* caixa = ui::named<QLineEdit>(pai, nome, texto);
    caixa->setReadOnly(true);
    caixa->setFrame(false);
    caixa->setFocusPolicy(Qt::NoFocus);
    return caixa;
}

void JanelaImpressaoGuia::reject()
{
    // Esc is "Cancelar".
    if (bCancelar->isEnabled())
        bCancelar_Click();
}

void JanelaImpressaoGuia::closeEvent(QCloseEvent* event)
{
    if (!aSair_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
