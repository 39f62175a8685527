#include "app/start/ProgressoArranque.h"

#include "ui/JanelaPrincipal.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

ProgressoArranque::~ProgressoArranque()
{
    delete texto_;
    delete fita_;
}

// Beside the panels: a status-bar message would hide them, but Qt shows
// them again once the new bar changes the status bar's height.
void ProgressoArranque::criar()
{
    cursor_.emplace();
    QMainWindow* janela = JanelaPrincipal::Janela();
    if (!janela)
        return;
    QStatusBar* estado = janela->statusBar();
    texto_ = new QLabel(estado);
    texto_->setObjectName(QStringLiteral("TextoArranque"));
    fita_ = new QProgressBar(estado);
    fita_->setObjectName(QStringLiteral("FitaArranque"));
    fita_->setRange(0, 100);
    estado->addPermanentWidget(texto_);
    estado->addPermanentWidget(fita_);
}

void ProgressoArranque::Mostrar(const QString& texto, int percentagem)
{
    if (!cursor_)
        criar();
    if (texto_)
        texto_->setText(texto);
    if (fita_)
        fita_->setValue(percentagem);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
