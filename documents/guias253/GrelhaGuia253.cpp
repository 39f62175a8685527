/*
 * A line grid for Mod.253 guides over a ModeloGrelhaGuia253, whose column definitions decide how
 * each cell is edited, checked and stored. An edit passes through verificar (the type's check,
 * then the window's validador_), and guardar then writes a typed value to the model by column key.
 * podeEditar_ and depois_ let the window veto and follow edits by key rather than by index. For
 * number cells, validarTipo keeps the parsed value in lido_ and guardar stores it, so the check
 * must run before the store for the same cell.
 */
#include "documents/guias253/GrelhaGuia253.h"

#include "core/FormatoNumero.h"
#include "ui/Twips.h"
#include "ui/basFile_Sistema.h"
#include "platform/msg/MsgBox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>

GrelhaGuia253::GrelhaGuia253(QList<ColunaGuia253> colunas, QWidget* parent, QList<int> numeros)
    : GrelhaFlex(parent), modelo_(new ModeloGrelhaGuia253(std::move(colunas), std::move(numeros), this))
{
    setModel(modelo_);
    setEditavel(true);
    verticalHeader()->show();
    horizontalHeader()->setSectionsClickable(true);
    connect(this, &GrelhaFlex::BeforeEdit, this, [this](int linha, int coluna, bool& cancelar) {
        // A window rule may veto editing a cell; without a rule, every editable cell opens.
        if (podeEditar_ && !podeEditar_(linha, chave(coluna)))
            cancelar = true;
    });
    connect(this, &GrelhaFlex::AfterEdit, this, [this](int linha, int coluna) {
        if (depois_)
            depois_(linha, chave(coluna));
    });
    // Column 0 (the line numbers and the marker) is drawn by the vertical
    // header, so that it stays in place while the grid scrolls sideways.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header's width is 400 twips converted to pixels, plus 8, so the line numbers fit.
    verticalHeader()->setFixedWidth(Twips::px(400) + 8);
    QFont negrito = horizontalHeader()->font();
    negrito.setBold(true);
    // Widths leave room for a bold heading, as the current column shows it.
    const QFontMetrics medida(negrito);
    // Column 0 is skipped because it is hidden below and its content is drawn by the vertical
    // header.
    for (int c = 1; c < modelo_->columnCount(); ++c)
        setColumnWidth(c, medida.horizontalAdvance(modelo_->definicao(c).titulo) + 16);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    setColumnHidden(0, true);
    // The grid starts on the first row in column 1, the first shown column.
    setCurrentIndex(modelo_->index(0, 1));
}

GrelhaGuia253::Validacao GrelhaGuia253::validarTipo(int coluna, QString& texto)
{
    const ColunaGuia253& col = modelo_->definicao(coluna);
    if (col.tipo == ColunaGuia253::Numero) {
        // The typed number is read with the decimals the column's format calls for; text that
        // cannot be read refuses the edit.
        const std::optional<double> n = FormatoNumero::LerDigitado(texto, FormatoNumero::CasasDecimais(col.formato));
        if (!n)
            return Validacao::Recusada;
        // The value is kept as read: its shown text is never read back.
        lido_ = *n;
        // The typed text is replaced by the value formatted for display.
        texto = modelo_->mostrar(coluna, *n);
    } else if (col.tipo == ColunaGuia253::Texto && col.tamanho > 0) {
        texto.truncate(col.tamanho);
    } else if (col.tipo == ColunaGuia253::Data) {
        // A date cell with no digit, only the mask's separators, is cleared rather than refused.
        if (!texto.contains(QRegularExpression(QStringLiteral("\\d"))))
            texto.clear();
        else if (!ModeloGrelhaGuia253::lerData(texto).isValid()) {
            msg::Beep();
            return Validacao::Recusada;
        }
    }
    return Validacao::Aceite;
}

QWidget* GrelhaGuia253::criarEditor(QWidget* pai, const QModelIndex& index)
{
    const ColunaGuia253& col = modelo_->definicao(index.column());
    if (col.tipo == ColunaGuia253::Lista) {
        auto* lista = new QComboBox(pai);
        for (const auto& [codigo, designacao] : modelo_->lista(col.chave))
            lista->addItem(designacao, codigo);
        connect(lista, &QComboBox::activated, this, [this, lista] { confirmarEditor(lista, false); });
        return lista;
    }
    QWidget* editor = GrelhaFlex::criarEditor(pai, index);
    // Date boxes take the local date mask with each '#' turned into '0', so only digits can be
    // typed. Other text boxes are capped at the column's size.
    if (auto* caixa = qobject_cast<QLineEdit*>(editor); caixa && col.tipo == ColunaGuia253::Data)
        caixa->setInputMask(basFile::MascaraDataLocal().replace(u'#', u'0'));
    else if (caixa && col.tamanho > 0)
        caixa->setMaxLength(col.tamanho);
    return editor;
}

void GrelhaGuia253::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    const QVariant valor = index.data(Qt::EditRole);
    if (auto* lista = qobject_cast<QComboBox*>(editor))
        lista->setCurrentIndex(lista->findData(valor.toInt()));
    else if (caixa && modelo_->definicao(index.column()).tipo == ColunaGuia253::Numero)
        caixa->setText(valor.isValid() ? FormatoNumero::ParaEditar(valor.toDouble()) : QString());
    else
        GrelhaFlex::prepararEditor(editor, index);
}

QString GrelhaGuia253::textoDoEditor(QWidget* editor) const
{
    if (auto* lista = qobject_cast<QComboBox*>(editor))
        return lista->currentIndex() < 0 ? QString() : QString::number(lista->currentData().toInt());
    return GrelhaFlex::textoDoEditor(editor);
}

void GrelhaGuia253::guardar(int linha, int coluna, const QString& texto)
{
    const ColunaGuia253& col = modelo_->definicao(coluna);
    QVariant valor;
    switch (col.tipo) {
    case ColunaGuia253::Numero:
        // This is the value validarTipo set in lido_ while checking this same edit.
        valor = lido_;
        break;
    case ColunaGuia253::Data:
        // A date that cannot be read stores an empty value.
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

// The type's check first, then the window's.
GrelhaGuia253::Validacao GrelhaGuia253::verificar(int linha, int coluna, QString& texto)
{
    const Validacao v = validarTipo(coluna, texto);
    if (v == Validacao::Aceite && validador_)
        return validador_(linha, chave(coluna), texto);
    return v;
}

GrelhaGuia253::Validacao GrelhaGuia253::confirmar(int linha, const QString& chave, QString& texto)
{
    const int c = modelo_->coluna(chave);
    // A negative column (an unknown key) or column 0 is refused before any validation.
    if (c <= 0)
        return Validacao::Recusada;
    return Validar(linha, c, texto);
}

bool GrelhaGuia253::editar(int linha, const QString& chave)
{
    return GrelhaFlex::editar(linha, modelo_->coluna(chave));
}

void GrelhaGuia253::irPara(int linha, const QString& chave)
{
    setCurrentCell(linha, modelo_->coluna(chave));
}

void GrelhaGuia253::MarcarAnimais(const QStringList& marcados)
{
    for (const QString& tag : marcados) {
        int livre = 0;
        for (int l = 1; l <= modelo_->linhas() && !livre; ++l) {
            if (modelo_->auricular(l).isEmpty())
                livre = l;
        }
        if (!livre)
            return;
        irPara(livre, "Auricular");
        QString texto = tag;
        confirmar(livre, "Auricular", texto);
    }
}

void GrelhaGuia253::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    GrelhaFlex::currentChanged(current, previous);
    // The model counts lines from 1 while the view counts rows from 0, hence the +1.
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
    // An unknown key, with a negative column, is reported as hidden.
    return c >= 0 && !isColumnHidden(c);
}

void GrelhaGuia253::alargarColunas(int margem)
{
    // Each column except 0 is fitted to its contents and then widened by margem pixels.
    for (int c = 1; c < modelo_->columnCount(); ++c) {
        resizeColumnToContents(c);
        setColumnWidth(c, columnWidth(c) + margem);
    }
}
