/*
 * Saves and restores a window's rectangle per user in the Tamanhos table of the users file.
 * Restoring reads the stored rectangle, re-centres any axis whose stored position falls outside
 * the screen, and applies the stored size only to resizable windows. Saving updates the user's row
 * for that window and inserts one when no row changed. Both statements run in one transaction
 * under a short busy wait, and a database error is dropped.
 */
#include "data/lookups/Mod_Data_Tamanhos.h"

#include "core/ProgramState.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace Mod_Data {

namespace {

bool usersAberto()
{
    return Arranque::Dados().isOpen(db::Workspace::Users);
}

QString tabela()
{
    return Arranque::DBUsers().qualify(QStringLiteral("Tamanhos"));
}

// The stored place; a row with a Null field counts as none.
std::optional<QRectF> lugarGuardado(const QString& janela)
{
    db::Statement rows(Arranque::DBUsers().connection(),
                       QStringLiteral("SELECT Esquerda, Topo, Largura, Altura FROM %1 WHERE Utilizador = ? AND Janela = ?")
                           .arg(tabela()));
    rows.bind(1, Arranque::NomeUtilizador).bind(2, janela);
    if (!rows.step())
        return std::nullopt;
    // A Null in any of the four columns makes the whole place count as absent, so such a row falls
    // back to centring.
    for (int c = 0; c < 4; ++c) {
        if (rows.isNull(c))
            return std::nullopt;
    }
    return QRectF(rows.value(0).toDouble(), rows.value(1).toDouble(), rows.value(2).toDouble(),
                  rows.value(3).toDouble());
}

double centrado(double ecra, double tamanho)
{
    // Example: a screen 1000 wide and a window 400 wide give 300.
    return ecra / 2 - tamanho / 2;
}

bool foraDoEcra(double posicao, double ecra)
{
    // A position of exactly 0, or exactly the screen's extent, counts as on screen.
    return posicao < 0 || posicao > ecra;
}

// How long a close waits for a colleague's lock on the users file.
constexpr int kEsperaMs = 500;

void gravarLugar(const QString& janela, const QRectF& lugar)
{
    db::Connection& connection = Arranque::DBUsers().connection();
    // Held for the whole function, so the update, the insert and the commit all run under it.
    const db::ShortBusyWait espera(connection, kEsperaMs);
    // One list serves both statements: the four coordinates first, then user and window, which
    // fill the WHERE of the update or the last two columns of the insert.
    const QVariantList valores{lugar.x(), lugar.y(), lugar.width(), lugar.height(), Arranque::NomeUtilizador, janela};
    db::Transaction transaction(connection);
    const int mudadas = connection.execute(
        QStringLiteral("UPDATE %1 SET Esquerda = ?, Topo = ?, Largura = ?, Altura = ? WHERE Utilizador = ? AND Janela = ?")
            .arg(tabela()),
        valores);
    // No changed row means no row for this user and window yet, so one is inserted.
    if (mudadas == 0)
        connection.execute(
            QStringLiteral("INSERT INTO %1 (Esquerda, Topo, Largura, Altura, Utilizador, Janela) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(tabela()),
            valores);
    transaction.commit();
}

}  // namespace

std::optional<QRectF> RestaurarTamanhoJanela(const QString& janela, const QRectF& actual, const QSizeF& ecra,
                                             bool redimensionavel)
{
    if (!usersAberto())
        return std::nullopt;
    const std::optional<QRectF> guardado = lugarGuardado(janela);
    QRectF lugar = actual;
    if (!guardado) {
        // Without a usable stored place, the window keeps its current size and is centred on both
        // axes.
        lugar.moveTo(centrado(ecra.width(), actual.width()), centrado(ecra.height(), actual.height()));
        return lugar;
    }
    // The position is judged with the window's present size, before any
    // stored size is applied.
    const double esquerda = foraDoEcra(guardado->x(), ecra.width()) ? centrado(ecra.width(), actual.width())
                                                                    : guardado->x();
    const double topo = foraDoEcra(guardado->y(), ecra.height()) ? centrado(ecra.height(), actual.height())
                                                                : guardado->y();
    lugar.moveTo(esquerda, topo);
    // A resizable window takes the stored size capped per axis; for example, a stored width of
    // 2000 on a screen 1500 wide becomes 1500.
    if (redimensionavel)
        lugar.setSize(QSizeF(qMin(guardado->width(), ecra.width()), qMin(guardado->height(), ecra.height())));
    return lugar;
}

void GravarTamanhoJanela(const QString& janela, const QRectF& lugar, bool estadoNormal)
{
    if (!estadoNormal || !usersAberto())
        return;
    try {
        // A db::Error from the wait, either statement or the commit is caught below, so closing
        // goes on.
        gravarLugar(janela, lugar);
    } catch (const db::Error&) {
        // The place is not worth a message: the window opens where it was.
    }
}

}  // namespace Mod_Data
