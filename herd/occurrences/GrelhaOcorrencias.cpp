/*
 * Specialises GrelhaFlex over an owned FlexGrid for the occurrence batch, addressing cells by
 * column key. The type column keeps the numeric code in CellData, while its text shows the
 * matching designation from tipos_. The editor hooks give that column a QComboBox built from
 * tipos_, and give the other text columns a mask or a length limit. The combo's code comes back as
 * text from textoDoEditor, and guardar turns it into a number through setCodigo.
 */
#include "herd/occurrences/GrelhaOcorrencias.h"

#include "controls/grid/FlexGrid.h"
#include "ui/basFile_Sistema.h"

#include <QComboBox>
#include <QLineEdit>

// The FlexGrid is created as a child and set as the model, so GrelhaFlex's editing reaches it.
GrelhaOcorrencias::GrelhaOcorrencias(QWidget* parent) : GrelhaFlex(parent), grelha_(new FlexGrid(this))
{
    setModel(grelha_);
    setEditavel(true);
}

int GrelhaOcorrencias::coluna(const QString& chave) const
{
    return grelha_->ColIndex(chave);
}

QString GrelhaOcorrencias::texto(int row, const QString& chave) const
{
    return grelha_->TextMatrix(row, coluna(chave));
}

void GrelhaOcorrencias::setTexto(int row, const QString& chave, const QString& texto)
{
    grelha_->setTextMatrix(row, coluna(chave), texto);
}

qint32 GrelhaOcorrencias::codigo(int row) const
{
    return grelha_->CellData(row, coluna(QStringLiteral("Ocorrencia"))).toInt();
}

void GrelhaOcorrencias::setCodigo(int row, qint32 codigo)
{
    // The designation is looked up in tipos_; with repeated codes the last match wins. A code not
    // in the list is stored with empty text. Code 0 clears both cell data and text, and codigo()
    // then reads 0 from the null QVariant.
    const int c = coluna(QStringLiteral("Ocorrencia"));
    QString designacao;
    for (const auto& [tipo, nome] : tipos_) {
        if (tipo == codigo)
            designacao = nome;
    }
    grelha_->setCellData(row, c, codigo == 0 ? QVariant() : QVariant(codigo));
    grelha_->setTextMatrix(row, c, codigo == 0 ? QString() : designacao);
}

QWidget* GrelhaOcorrencias::criarEditor(QWidget* pai, const QModelIndex& index)
{
    const QString chave = grelha_->ColKey(index.column());
    if (chave == QLatin1String("Ocorrencia")) {
        auto* lista = new QComboBox(pai);
        for (const auto& [codigo, designacao] : tipos_)
            lista->addItem(designacao, codigo);
        // Choosing an item commits the edit at once instead of waiting for focus to leave.
        connect(lista, &QComboBox::activated, this, [this, lista] { confirmarEditor(lista, false); });
        return lista;
    }
    QWidget* editor = GrelhaFlex::criarEditor(pai, index);
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    if (!caixa)
        return editor;
    // Date columns, whose keys start with Dt, get the workstation date mask with each # turned
    // into 0. In a Qt mask, 0 is a digit that may be left blank, which is why validar must handle
    // a cell holding only separators.
    if (chave.startsWith(QLatin1String("Dt")))
        caixa->setInputMask(basFile::MascaraDataLocal().replace(u'#', u'0'));
    else if (chave == QLatin1String("Guia"))
        caixa->setMaxLength(10);
    else if (chave == QLatin1String("Auricular"))
        caixa->setMaxLength(16);
    else if (chave == QLatin1String("Obs"))
        caixa->setMaxLength(255);
    return editor;
}

void GrelhaOcorrencias::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    // Preselects the row's stored code. findData gives -1 for 0 or an unlisted code, leaving no
    // item selected.
    if (auto* lista = qobject_cast<QComboBox*>(editor))
        lista->setCurrentIndex(lista->findData(codigo(grelha_->linhaGrelha(index.row()))));
    else
        GrelhaFlex::prepararEditor(editor, index);
}

QString GrelhaOcorrencias::textoDoEditor(QWidget* editor) const
{
    // Returns the code as text, or empty when nothing is chosen. guardar reads it back with toInt,
    // so an empty choice stores 0.
    if (auto* lista = qobject_cast<QComboBox*>(editor))
        return lista->currentIndex() < 0 ? QString() : QString::number(lista->currentData().toInt());
    return GrelhaFlex::textoDoEditor(editor);
}

void GrelhaOcorrencias::guardar(int row, int col, const QString& texto)
{
    if (grelha_->ColKey(col) == QLatin1String("Ocorrencia"))
        setCodigo(row, texto.toInt());
    else
        GrelhaFlex::guardar(row, col, texto);
}
