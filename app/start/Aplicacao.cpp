/*
 * Wraps every event delivery in a handler that turns any escaping exception into an error box and
 * reports the event as not handled. The application's regional formats are applied once, at
 * construction.
 */
#include "app/start/Aplicacao.h"

#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/sys/LocaleFormats.h"

#include <exception>

namespace {

void mostrar(const QString& texto)
{
    // This flag is cleared by Fim's destructor, even if MsgBox throws. An error raised while the
    // modal box's own loop delivers events is therefore dropped.
    static bool aMostrar = false;
    if (aMostrar)
        return;
    aMostrar = true;
    struct Fim {
        ~Fim() { aMostrar = false; }
    } fim;
    msg::MsgBox(texto, msg::OKOnly | msg::Critical, QStringLiteral("E R R O"));
}

}  // namespace

Aplicacao::Aplicacao(int& argc, char** argv)
    : QApplication(argc, argv)
{
    sys::useRegionalFormats();
}

bool Aplicacao::notify(QObject* receiver, QEvent* event)
{
    return EntregarEvento([&] { return QApplication::notify(receiver, event); });
}

bool Aplicacao::EntregarEvento(const std::function<bool()>& entrega)
{
    try {
        return entrega();
    } catch (const db::Error& erro) {
        mostrar(QStringLiteral("Ocorreu o erro %1:\r\n%2").arg(erro.number()).arg(erro.description()));
    } catch (const std::exception& erro) {
        mostrar(QStringLiteral("Ocorreu o erro:\r\n%1").arg(QString::fromLocal8Bit(erro.what())));
    } catch (...) {
        mostrar(QStringLiteral("Ocorreu um erro inesperado."));
    }
    return false;
}
