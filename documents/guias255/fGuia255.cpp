/*
 * Enters new Mod.255 declarations one after another. The owner and holding last saved by this user
 * are read from the per-user settings at start. They are written back only after a successful
 * save, so they stay for the next declaration. The number box is normalised as it loses the focus
 * and again at save. A save empties both grids and resets the number to "A000000".
 */
#include "documents/guias255/fGuia255.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"

#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {

// Per-user keys for the last saved owner and holding.
const QString ChaveProprietario = QStringLiteral("Guia255_Proprietario");
const QString ChaveExploracao = QStringLiteral("Guia255_Exploracao");

}  // namespace

fGuia255::fGuia255(QWidget* parent) : JanelaGuia255(parent, "fGuia255", false)
{
    montar(nullptr, {}, nullptr);
    // Placed at the size its limits and its layout allow.
    LimitarTamanho();
    layout()->activate();
    LugarJanela::Restaurar(this);
    CarregarProprietarios();
    Guia->installEventFilter(this);
    connect(bGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(bLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    LerUltimaExploracao();
    Guia->setFocus();
}

void fGuia255::LerUltimaExploracao()
{
    const QString dono = LerIni(Arranque::NomeUtilizador, ChaveProprietario, "0");
    // A missing or unreadable owner setting becomes 0.
    Proprietario->setmValorNumero(Numeros::ArredondarLong(Numeros::LerNumero(dono)).value_or(0));
    Exploracao->setmValorCodigo(LerIni(Arranque::NomeUtilizador, ChaveExploracao, ""));
}

void fGuia255::GravarUltimaExploracao()
{
    GravarIni(Arranque::NomeUtilizador, ChaveProprietario, QString::number(Proprietario->mValorNumero()));
    GravarIni(Arranque::NomeUtilizador, ChaveExploracao, Exploracao->mValorCodigo());
}

void fGuia255::NovaGuia()
{
    Guia->setText("A000000");
    Grelha->PrepararGrelhaNascimentos();
}

bool fGuia255::SairDeGuia()
{
    // NumeroGuia gives the stored form or nothing; the box is rewritten only with a valid form.
    if (const auto numero = GravacaoGuia255::NumeroGuia(Guia->text())) {
        Guia->setText(*numero);
        return true;
    }
    msg::Beep();
    focoEm(Guia);
    return false;
}

bool fGuia255::GravarGuia()
{
    GravacaoGuia255::Foco foco = GravacaoGuia255::Foco::Nenhum;
    const auto d = GravacaoGuia255::MontarGuia(cabecalho(), Grelha->linhasParaGravar(false),
                                               gMortes->linhasParaGravar(false), foco);
    if (!d) {
        if (foco == GravacaoGuia255::Foco::Guia)
            focoEm(Guia);
        return false;
    }
    CursorOcupado cursor;
    // The box shows the number the declaration is saved under, and a failed save puts the focus
    // back there.
    Guia->setText(d->Numero);
    if (!GravacaoGuia255::Gravar(*d, true)) {
        focoEm(Guia);
        return false;
    }
    return true;
}

void fGuia255::Gravar()
{
    if (!GravarGuia())
        return;
    GravarUltimaExploracao();
    Grelha->LimparGrelhaNascimentos();
    gMortes->EsvaziarGrelhaMortes();
    NovaGuia();
}

void fGuia255::Limpar()
{
    if (!confirmarLimpeza())
        return;
    if (Tb1->currentIndex() == 0)
        Grelha->LimparGrelhaNascimentos();
    else
        gMortes->EsvaziarGrelhaMortes();
}

bool fGuia255::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Guia && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Guia, [this] { Mod_Geral::SeleccionarTexto(Guia); });
    else if (objecto == Guia && evento->type() == QEvent::FocusOut && isVisible())
        SairDeGuia();
    return JanelaGuia255::eventFilter(objecto, evento);
}
