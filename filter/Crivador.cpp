/*
 * A funnel icon widget that keeps a filter session (fields, connective, filter type, filter text,
 * state file) and opens fFiltro on it. The setters only store into sessao_; Executar shows the
 * dialog modally, and Buscar sets up a search and returns the filter when the action is FltFiltro.
 * The namespace also holds process-wide hooks for the beep and today's date, which a host can
 * replace.
 */
#include "filter/Crivador.h"

#include "filter/FicheiroEstado.h"
#include "filter/fFiltro.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <utility>

namespace Crivex1 {

namespace {

std::function<void()>& beepHandler()
{
    // A function-local static, so it exists before first use; it stays empty until setBeepHandler
    // is called.
    static std::function<void()> handler;
    return handler;
}

std::function<QDate()>& clock()
{
    static std::function<QDate()> hoje;
    return hoje;
}

// A funnel: the control's only face.
QPixmap funnel(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 96, 160));
    const double s = side;
    // Every point is a fraction of side, so the funnel scales with the twips size.
    painter.drawPolygon(QPolygonF({{s * 0.12, s * 0.18}, {s * 0.88, s * 0.18}, {s * 0.58, s * 0.52},
                                   {s * 0.58, s * 0.84}, {s * 0.42, s * 0.74}, {s * 0.42, s * 0.52}}));
    return picture;
}

}  // namespace

Crivador::Crivador(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Crivador"));
    const int side = Twips::px(495);
    Picture1 = ui::placed<QLabel>(this, "Picture1", QRect(0, 0, side, side));
    Picture1->setPixmap(funnel(side));
    Picture1->setToolTip(QStringLiteral("Construtor de Filtros"));
    setFixedSize(side, side);
    // The widget owns this temporary file and removes it on destruction, even after setFicDef
    // points the session at another file.
    ficheiroProprio_ = FicheiroTemporario();
    sessao_.ficTemp = ficheiroProprio_;
}

Crivador::~Crivador()
{
    if (!ficheiroProprio_.isEmpty())
        QFile::remove(ficheiroProprio_);
}

void Crivador::setArrayValores(const FilterFields& campos)
{
    sessao_.campos = campos;
}

void Crivador::setOperadorJuncao(modJuncao juncao)
{
    sessao_.juncao = juncao;
}

void Crivador::setTipoFiltro(defTipoFiltro tipo)
{
    sessao_.tipo = tipo;
}

void Crivador::setFiltro(const QString& filtro)
{
    sessao_.filtro = filtro;
}

void Crivador::setFicDef(const QString& ficheiro)
{
    sessao_.ficTemp = ficheiro;
}

std::optional<QString> Crivador::Buscar(const FilterFields& campos)
{
    setArrayValores(campos);
    // Each call resets the connective to "and" and the type to search, overriding earlier setters;
    // the filter text and state file are kept.
    setOperadorJuncao(fltJuncao_E);
    setTipoFiltro(fltTipoBusca);
    Executar();
    // Any action other than FltFiltro gives nothing.
    if (Accao() != FltFiltro)
        return std::nullopt;
    return Filtro();
}

void Crivador::Executar()
{
    // Parented to the top-level window; exec blocks until the dialog closes.
    fFiltro dialogo(sessao_, window());
    dialogo.exec();
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

void Beep()
{
    // With no handler set, the system beep is used.
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

void setClock(std::function<QDate()> hoje)
{
    clock() = std::move(hoje);
}

QDate Hoje()
{
    // With no clock set, the system date is used.
    return clock() ? clock()() : QDate::currentDate();
}

}  // namespace Crivex1
