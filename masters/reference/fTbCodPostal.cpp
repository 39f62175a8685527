/*
 * Adapts the generic list window fTbLista to TbCPO. The descriptor sets the table, columns and
 * layout, and NovoDialogo supplies fTbCodPostal1 for adding and changing records. resizeEvent lays
 * out the two fixed columns and the extra import button. Importar runs ImportarCodigosPostais
 * behind a progress dialog and then reloads the grid ordered by code.
 */
#include "masters/reference/fTbCodPostal.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/ProgramState.h"
#include "masters/reference/ImportarCodigosPostais.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbCodPostal1.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/sys/FilePicker.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>

namespace {

const QString tituloImportar = "Importar Códigos Postais";

fTbLista::Descricao descricaoCodPostal()
{
    // The code column stays bound to Codigo for ordering but shows its value through
    // FormatarCodPostal.
    fTbLista::Descricao d{"fTbCodPostal",
                          "Tabela de Códigos Postais",
                          "TbCPO",
                          "Geral_CPO",
                          {{"Código", "Codigo", {}, TabelaCodigos::FormatarCodPostal}, {"Designação", "Designacao"}}};
    d.tituloEliminar = "Eliminar Registo";
    d.alturaMinima = 2955;
    d.espacoBotoes = 700;
    d.preencherAoMostrar = true;
    return d;
}

}  // namespace

fTbCodPostal::fTbCodPostal(QWidget* parent) : fTbLista(descricaoCodPostal(), parent)
{
    painelOrdem->setText("Ordenação: Código ");
    Grelha->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    bImportar = ui::named<QPushButton>(this, "bImportar", "Importar...");
    bImportar->setAutoDefault(false);
    // The import button takes bNovo's enabled state here, and Importar checks its own state again
    // before doing anything.
    bImportar->setEnabled(bNovo->isEnabled());
    connect(bImportar, &QPushButton::clicked, this, &fTbCodPostal::Importar);
}

std::unique_ptr<fTbDialogoBase> fTbCodPostal::NovoDialogo()
{
    return std::make_unique<fTbCodPostal1>(this);
}

std::pair<QString, QString> fTbCodPostal::OrdemDoCampo(const QString& campo) const
{
    if (campo == "Codigo")
        return {campo, "Código"};
    if (campo == "Designacao")
        return {campo, "Designação"};
    // Any other field still orders by itself, labelled "Indeterminado".
    return {campo, "Indeterminado"};
}

void fTbCodPostal::resizeEvent(QResizeEvent* event)
{
    fTbLista::resizeEvent(event);
    // The code column is as wide as "CÓDIGO" plus four spaces in the grid's font; the designation
    // column takes the rest less a margin, never below zero.
    const int codigo = Grelha->fontMetrics().horizontalAdvance("CÓDIGO    ");
    Grelha->setColumnWidth(0, codigo);
    Grelha->setColumnWidth(1, std::max(0, Grelha->width() - codigo - Twips::px(600)));
    const QRect eliminar = bEliminar->geometry();
    // Placed after the base class has laid out its buttons: the import button copies bEliminar's
    // size and sits just to its right.
    bImportar->setGeometry(eliminar.right() + 1 + Twips::px(35) + 1, eliminar.top(), eliminar.width(),
                           eliminar.height());
}

// The whole file in one transaction; the list is read again afterwards in
// code order.
void fTbCodPostal::Importar()
{
    // Checked here because Importar is public and can run without a click.
    if (!bImportar->isEnabled())
        return;
    const QString caminho =
        sys::pickFile(tituloImportar, "Texto separado por vírgulas (*.csv *.txt);;Todos os ficheiros (*)", this);
    if (caminho.isEmpty())
        return;
    QFile ficheiro(caminho);
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        msg::MsgBox("Não foi possível ler o ficheiro\r\n" + caminho, msg::Exclamation, tituloImportar);
        return;
    }
    // Window-modal and shown only when the work lasts over half a second, so a small file finishes
    // without the dialog appearing.
    QProgressDialog progresso("A importar códigos postais...", "Cancelar", 0, 100, this);
    progresso.setObjectName("Progresso");
    progresso.setWindowTitle(tituloImportar);
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<ImportarCodigosPostais::Resumo> resumo;
    try {
        resumo = ImportarCodigosPostais::Importar(Arranque::DBase(), ficheiro.readAll(), [&](int feitas, int total) {
            // Lines done become a percentage, and an empty table counts as complete. processEvents
            // lets a Cancel click register, and its answer is returned as the flag to go on.
            progresso.setValue(total > 0 ? feitas * 100 / total : 100);
            QApplication::processEvents();
            return !progresso.wasCanceled();
        });
    } catch (const ImportarCodigosPostais::FicheiroInvalido& erro) {
        // The wait cursor is restored on every exit before any message box is shown.
        QApplication::restoreOverrideCursor();
        msg::MsgBox(erro.motivo(), msg::Exclamation, tituloImportar);
        return;
    } catch (const db::Error& erro) {
        QApplication::restoreOverrideCursor();
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    QApplication::restoreOverrideCursor();
    progresso.reset();
    if (resumo->cancelado) {
        msg::MsgBox("Importação cancelada: nenhum código postal foi adicionado.", msg::Information, tituloImportar);
        return;
    }
    // The grid is reloaded ordered by code so the new codes appear, and the ordering label is
    // reset to match.
    CarregarGrelha("Codigo");
    painelOrdem->setText("Ordenação: Código ");
    msg::MsgBox(ImportarCodigosPostais::TextoResumo(*resumo), msg::Information, tituloImportar);
}
