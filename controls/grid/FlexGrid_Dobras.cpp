// The grid: node rows, their folds and the rows the outline leaves open.

#include "controls/grid/FlexGrid.h"

#include <algorithm>

bool FlexGrid::IsSubtotal(int row) const
{
    const Linha* l = linha(row);
    return l && l->subtotal;
}

// Data rows report niveis_, the number of node levels, so they rank below every node; a row out of
// range reports 0.
int FlexGrid::RowOutlineLevel(int row) const
{
    const Linha* l = linha(row);
    if (!l)
        return 0;
    return l->subtotal ? l->nivel : niveis_;
}

void FlexGrid::setIsSubtotal(int row, bool no)
{
    if (Linha* l = linha(row)) {
        l->subtotal = no;
        mudou();
    }
}

void FlexGrid::setRowOutlineLevel(int row, int level)
{
    if (Linha* l = linha(row)) {
        l->nivel = std::max(0, level);
        mudou();
    }
}

int FlexGrid::IsCollapsed(int row) const
{
    const Linha* l = linha(row);
    // Data rows and rows out of range report Expandido.
    return l && l->subtotal ? l->estado : Expandido;
}

// Scans down to the next node of the same or an outer level, and nested nodes count as rows of
// this one. Example: with level-0 nodes at rows 2 and 8 and level-1 nodes at 3 and 6,
// PrimeiroFilho gives 3 and UltimoFilho gives 7. Any other which gives -1.
int FlexGrid::GetNodeRow(int row, int which) const
{
    const Linha* l = linha(row);
    if (!l || !l->subtotal)
        return -1;
    int ultimo = -1;
    for (int r = row + 1; r < Rows(); ++r) {
        const Linha& f = linhas_[linhaModelo(r)];
        if (f.subtotal && f.nivel <= l->nivel)
            break;
        if (which == PrimeiroFilho)
            return r;
        ultimo = r;
    }
    return which == UltimoFilho ? ultimo : -1;
}

void FlexGrid::RecolherNo(int row)
{
    Linha* l = linha(row);
    if (!l || !l->subtotal || l->abaixo)
        return;
    const int primeiro = GetNodeRow(row, PrimeiroFilho);
    const int ultimo = GetNodeRow(row, UltimoFilho);
    // Closes every nested node as well as this one, unlike setIsCollapsed. With no rows (primeiro
    // -1), only the node itself closes.
    for (int r = ultimo; primeiro >= 0 && r >= primeiro; --r) {
        if (linhas_[linhaModelo(r)].subtotal)
            linhas_[linhaModelo(r)].estado = Recolhido;
    }
    l->estado = Recolhido;
    mudou();
}

bool FlexGrid::PodeRecolher(int row) const
{
    const Linha* l = linha(row);
    return l && l->subtotal && !l->abaixo;
}

// Only the node's own state: the nodes inside it keep theirs, so that
// opening it again shows it as it was.
void FlexGrid::setIsCollapsed(int row, int estado)
{
    Linha* l = linha(row);
    if (!l || !l->subtotal || l->abaixo || l->estado == estado)
        return;
    l->estado = estado;
    mudou();
}

void FlexGrid::Outline(int level)
{
    for (Linha& l : linhas_) {
        // A negative level opens every node; otherwise Outline(1) opens the level-0 nodes and
        // closes the deeper ones.
        if (l.subtotal && !l.abaixo)
            l.estado = level < 0 || l.nivel < level ? Expandido : Recolhido;
    }
    mudou();
}

bool FlexGrid::RowHidden(int row) const
{
    const Linha* l = linha(row);
    // Reports oculta, which recalcularVisiveis derives from escondida and the folds, not the flag
    // that setRowHidden sets.
    return l && l->oculta;
}

void FlexGrid::setRowHidden(int row, bool hidden)
{
    Linha* l = linha(row);
    if (!l || l->escondida == hidden)
        return;
    l->escondida = hidden;
    mudou();
}

// A row shows when no node above it is closed; a node showing totals only
// keeps its inner nodes and hides its data rows. Sum rows below their groups
// never fold and always show.
void FlexGrid::recalcularVisiveis()
{
    visiveis_.clear();
    struct Pai {
        int nivel;
        int estado;
    };
    // The stack of enclosing nodes; recolhidos and soTotais count the closed and totals-only nodes
    // on it, so no row needs a walk up the stack.
    std::vector<Pai> pais;
    int recolhidos = 0;
    int soTotais = 0;
    for (size_t i = 0; i < linhas_.size(); ++i) {
        Linha& l = linhas_[i];
        if (l.abaixo) {
            l.oculta = l.escondida;
            if (!l.oculta)
                visiveis_.push_back(linhaGrelha(static_cast<int>(i)));
            continue;
        }
        if (l.subtotal) {
            // A node ends every open node of its level or deeper. After A (level 0, closed), B
            // (level 1) and a data row, a level-0 node pops both and shows again.
            while (!pais.empty() && pais.back().nivel >= l.nivel) {
                recolhidos -= pais.back().estado == Recolhido;
                soTotais -= pais.back().estado == SoTotais;
                pais.pop_back();
            }
        }
        // A node's own state is pushed only after this test, so it hides the rows under it but
        // never itself.
        l.oculta = l.escondida || recolhidos > 0 || (!l.subtotal && soTotais > 0);
        if (!l.oculta)
            visiveis_.push_back(linhaGrelha(static_cast<int>(i)));
        if (l.subtotal) {
            pais.push_back({l.nivel, l.estado});
            recolhidos += l.estado == Recolhido;
            soTotais += l.estado == SoTotais;
        }
    }
    // True when the last rows still lie under a closed or totals-only node.
    fimFechado_ = recolhidos > 0 || soTotais > 0;
}
