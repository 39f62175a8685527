/*
 * ProcurarLinha scans any GrelhaBusca; BuscaGrelhaFlex answers it from the FlexGrid model behind a
 * GrelhaFlex and moves the current cell through the view itself.
 */
#include "book/window/GrelhaBusca.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"

int ProcurarLinha(const GrelhaBusca& grelha, const QString& valor, int inicio, int col, bool caso, bool exacto)
{
    const Qt::CaseSensitivity sensivel = caso ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Starts below the heading rows even when inicio is smaller, so a heading never matches; an
    // inicio past the last row returns -1 at once.
    for (int r = std::max(inicio, grelha.LinhasFixas()); r < grelha.Linhas(); ++r) {
        const QString texto = grelha.Texto(r, col);
        if (exacto ? texto.compare(valor, sensivel) == 0 : texto.startsWith(valor, sensivel))
            return r;
    }
    return -1;
}

int BuscaGrelhaFlex::Linhas() const
{
    return grelha_->flexGrid()->Rows();
}

int BuscaGrelhaFlex::LinhasFixas() const
{
    return grelha_->flexGrid()->FixedRows();
}

QString BuscaGrelhaFlex::Texto(int row, int col) const
{
    return grelha_->flexGrid()->TextMatrix(row, col);
}

void BuscaGrelhaFlex::TornarActual(int row, int col)
{
    grelha_->setCurrentCell(row, col);
}
