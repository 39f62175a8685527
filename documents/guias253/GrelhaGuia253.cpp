#include "documents/guias253/GrelhaGuia253.h"

#include "ui/Twips.h"
#include "ui/basFile_Sistema.h"
#include "platform/msg/MsgBox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>

namespace {

// The editors of the grid: a line for texts, numbers and dates (these
// through the locale's date mask), a list for codes. Only Enter, Tab and
// Esc end an edit; a focus change is no confirmation.
class EditoresGuia : public QStyledItemDelegate {
public:
    explicit EditoresGuia(GrelhaGuia253* grelha) : QStyledItemDelegate(grelha), grelha_(grelha) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const ColunaGuia253& col = grelha_->modelo()->definicao(index.column());
        if (col.tipo == ColunaGuia253::Lista) {
            auto* lista = new QComboBox(parent);
            for (const auto& [codigo, designacao] : grelha_->modelo()->lista(col.chave))
                lista->addItem(designacao, codigo);
            QObject::connect(lista, &QComboBox::activated, grelha_, [this, lista] { grelha_->confirmarEditor(lista, false); });
            return lista;
        }
        auto* caixa = new QLineEdit(parent);
        caixa->setFrame(false);
        if (col.tipo == ColunaGuia253::Data)
            caixa->setInputMask(basFile::MascaraDataLocal().replace(u'#', u'0'));
        return caixa;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QVariant valor = index.data(Qt::EditRole);
        if (auto* lista = qobject_cast<QComboBox*>(editor))
            lista->setCurrentIndex(lista->findData(valor.toInt()));
        else if (auto* caixa = qobject_cast<QLineEdit*>(editor))
            caixa->setText(index.data(Qt::DisplayRole).toString());
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        grelha_->editorFechado(editor);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override
    {
        auto* editor = qobject_cast<QWidget*>(objecto);
        if (!editor || evento->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            grelha_->confirmarEditor(editor, false);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            grelha_->confirmarEditor(editor, true);
            return true;
        case Qt::Key_Escape:
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            return true;
        default:
            return false;
        }
    }

private:
    GrelhaGuia253* grelha_;
};

}  // namespace

GrelhaGuia253::GrelhaGuia253(QList<ColunaGuia253> colunas, QWidget* parent)
    : QTableView(parent), modelo_(new ModeloGrelhaGuia253(std::move(colunas), this))
{
    setModel(modelo_);
    setItemDelegate(new EditoresGuia(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 0 (the line numbers and the marker) is drawn by the vertical
    // header, so that it stays in place while the grid scrolls sideways.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(Twips::px(400) + 8);
    QFont negrito = horizontalHeader()->font();
    negrito.setBold(true);
    // Widths leave room for a bold heading, as the current column shows it.
    const QFontMetrics medida(negrito);
    for (int c = 1; c < modelo_->columnCount(); ++c)
        setColumnWidth(c, medida.horizontalAdvance(modelo_->definicao(c).titulo) + 16);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    setColumnHidden(0, true);
    setCurrentIndex(modelo_->index(0, 1));
}

GrelhaGuia253::Validacao GrelhaGuia253::validarTipo(int coluna, QString& texto) const
{
    const ColunaGuia253& col = modelo_->definicao(coluna);
    if (col.tipo == ColunaGuia253::Numero) {
        const QVariant n = ModeloGrelhaGuia253::lerNumero(texto);
        if (!n.isValid())
            return Validacao::Recusada;
        texto = modelo_->mostrar(coluna, n);
    } else if (col.tipo == ColunaGuia253::Data) {
        if (!texto.contains(QRegularExpression(QStringLiteral("\\d"))))
            texto.clear();
        else if (!ModeloGrelhaGuia253::lerData(texto).isValid()) {
            msg::Beep();
            return Validacao::Recusada;
        }
    }
    return Validacao::Aceite;
}

void GrelhaGuia253::guardar(int linha, int coluna, const QString& texto)
{
    const ColunaGuia253& col = modelo_->definicao(coluna);
    QVariant valor;
    switch (col.tipo) {
    case ColunaGuia253::Numero:
        valor = ModeloGrelhaGuia253::lerNumero(texto);
        break;
    case ColunaGuia253::Data:
        if (const QDate d = ModeloGrelhaGuia253::lerData(texto); d.isValid())
            valor = d;
        break;
    case ColunaGuia253::Lista:
        if (!texto.isEmpty())
            valor = texto.toInt();
        break;
    default:
        valor = texto;
    }
    modelo_->setValor(linha, col.chave, valor);
}

GrelhaGuia253::Validacao GrelhaGuia253::confirmar(int linha, const QString& chave, QString& texto)
{
    const int c = modelo_->coluna(chave);
    if (c <= 0)
        return Validacao::Recusada;
    Validacao v = validarTipo(c, texto);
    if (v == Validacao::Aceite && validador_)
        v = validador_(linha, chave, texto);
    if (v != Validacao::Aceite)
        return v;
    guardar(linha, c, texto);
    if (depois_)
        depois_(linha, chave);
    return Validacao::Aceite;
}

void GrelhaGuia253::confirmarEditor(QWidget* editor, bool seguinte)
{
    const QModelIndex i = currentIndex();
    if (editor != editor_ || !i.isValid())
        return;
    QString texto;
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    if (auto* lista = qobject_cast<QComboBox*>(editor))
        texto = lista->currentIndex() < 0 ? QString() : QString::number(lista->currentData().toInt());
    else if (caixa)
        texto = caixa->text();
    const Validacao v = confirmar(i.row() + 1, chave(i.column()), texto);
    if (v == Validacao::Aceite) {
        closeEditor(editor, seguinte ? QAbstractItemDelegate::EditNextItem : QAbstractItemDelegate::NoHint);
        return;
    }
    // Refused: the editor stays, with the text as the check left it.
    if (caixa)
        caixa->setText(v == Validacao::RecusadaVazia ? QString() : texto);
    editor->setFocus();
}

void GrelhaGuia253::editorFechado(QWidget* editor)
{
    if (editor == editor_)
        editor_ = nullptr;
}

bool GrelhaGuia253::editar(int linha, const QString& chave)
{
    const QModelIndex i = modelo_->index(linha - 1, modelo_->coluna(chave));
    setCurrentIndex(i);
    return edit(i, QAbstractItemView::AllEditTriggers, nullptr);
}

void GrelhaGuia253::irPara(int linha, const QString& chave)
{
    const QModelIndex i = modelo_->index(linha - 1, modelo_->coluna(chave));
    setCurrentIndex(i);
    scrollTo(i);
}

bool GrelhaGuia253::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || editor_ || (trigger != QAbstractItemView::NoEditTriggers && podeEditar_
                                         && !podeEditar_(index.row() + 1, chave(index.column()))))
        return false;
    const bool aberto = QTableView::edit(index, trigger, event);
    if (aberto)
        editor_ = indexWidget(index) ? indexWidget(index) : focusWidget();
    return aberto;
}

void GrelhaGuia253::commitData(QWidget*)
{
    // Values reach the cells only through confirmar.
}

void GrelhaGuia253::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        modelo_->setActual(current.row() + 1, current.column());
}

void GrelhaGuia253::mostrarColuna(const QString& chave, bool mostrar)
{
    setColumnHidden(modelo_->coluna(chave), !mostrar);
}

bool GrelhaGuia253::colunaVisivel(const QString& chave) const
{
    const int c = modelo_->coluna(chave);
    return c >= 0 && !isColumnHidden(c);
}

void GrelhaGuia253::alargarColunas(int margem)
{
    for (int c = 1; c < modelo_->columnCount(); ++c) {
        resizeColumnToContents(c);
        setColumnWidth(c, columnWidth(c) + margem);
    }
}
