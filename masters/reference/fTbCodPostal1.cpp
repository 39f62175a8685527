/*
 * The postal code edit dialog, kept as one integer: the prefix times 1000 plus the suffix. The
 * description makes the locality optional, caps it at 60 characters and asks with a question icon
 * when the record being changed has vanished. The constructor lays the prefix box, a dash and the
 * suffix box in one row above the designation. It also fills the three key hooks of
 * fTbDialogoBase. PrepararChave opens or locks both boxes, MostrarChave splits a stored key into
 * four and three digits, and LerChave validates the two parts and packs them back.
 */
#include "masters/reference/fTbCodPostal1.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/Numeros.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/msg/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

fTbDialogoBase::Descricao descricaoCodPostal1()
{
    // The braced values fill, in order, nome, legenda, legendaNova, tabela and mensagemDuplicado;
    // every other field keeps its default unless it is set below.
    fTbDialogoBase::Descricao d{"fTbCodPostal1", "Código Postal", "Código Postal [NOVO]", "TbCPO",
                                "Já existe este Código Postal..."};
    d.maxDesignacao = 60;
    d.mensagemNaoExiste = "O Código Postal indicado já não existe...";
    d.iconeNaoExiste = msg::Question;
    d.nomeConfirmar = "Confirmar";
    d.legendaConfirmar = "Confirmar";
    d.nomeSair = "Cancelar";
    d.legendaSair = "Cancelar";
    // With this false, Confirmar accepts an empty or blank locality.
    d.designacaoObrigatoria = false;
    return d;
}

// The width grows with the digit count: 4 digits give 4 * 200 + 150 = 950 and 3 digits give 750,
// both passed through Twips::px. The box starts locked and read-only until PrepararChave opens it
// in new mode.
QLineEdit* caixaCodigo(QWidget* dono, const char* nome, const QString& texto, int tamanho)
{
    auto* caixa = ui::named<QLineEdit>(dono, nome, texto);
    caixa->setMaxLength(tamanho);
    caixa->setAlignment(Qt::AlignRight);
    QFont negrito = caixa->font();
    negrito.setBold(true);
    caixa->setFont(negrito);
    caixa->setFixedWidth(Twips::px(tamanho * 200 + 150));
    TrancarCaixa(caixa, true);
    return caixa;
}

}  // namespace

fTbCodPostal1::fTbCodPostal1(QWidget* parent) : fTbDialogoBase(descricaoCodPostal1(), parent)
{
    Codigo1 = caixaCodigo(this, "Codigo1", "0000", 4);
    Codigo2 = caixaCodigo(this, "Codigo2", "000", 3);
    SeleccionarAoEntrar(Codigo1);
    SeleccionarAoEntrar(Codigo2);
    auto* codigo = new QWidget(this);
    auto* linha = new QHBoxLayout(codigo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(Codigo1);
    linha->addWidget(new QLabel("-", codigo));
    linha->addWidget(Codigo2);
    linha->addStretch();
    // Both boxes share one grid row, so the row takes a container widget rather than a single box.
    AdicionarLinha("Código Postal:", codigo);
    AdicionarLinha("Designação:", Designacao);
    // Concluir must come after every AdicionarLinha so that the etched line and the buttons sit
    // below the rows.
    Concluir();
}

// No code is proposed here: in new mode the boxes keep whatever text they hold, at first "0000"
// and "000". Codigo1 is returned so that it takes the focus.
QWidget* fTbCodPostal1::PrepararChave(bool novo)
{
    TrancarCaixa(Codigo1, !novo);
    TrancarCaixa(Codigo2, !novo);
    return Codigo1;
}

// Split by value, so that a stored code of fewer than seven digits shows
// as the number it is.
void fTbCodPostal1::MostrarChave(const QVariant& chave)
{
    const qint64 codigo = chave.toLongLong();
    // Division and remainder by 1000 give the two parts, padded with zeros. For example 1234567
    // shows as "1234" and "567", and 4567 shows as "0004" and "567".
    Codigo1->setText(QString("%1").arg(codigo / 1000, 4, 10, QChar(u'0')));
    Codigo2->setText(QString("%1").arg(codigo % 1000, 3, 10, QChar(u'0')));
}

std::optional<QVariant> fTbCodPostal1::LerChave()
{
    const double prefixo = Numeros::LerNumero(Codigo1->text());
    const double sufixo = Numeros::LerNumero(Codigo2->text());
    // The validator names the part at fault. Recusar beeps and focuses that box, and the empty
    // result tells Confirmar to stop without saving.
    switch (TabelaCodigos::ValidarCodPostal(prefixo, sufixo)) {
    case TabelaCodigos::ParteCodPostal::Prefixo:
        Recusar(Codigo1);
        return std::nullopt;
    case TabelaCodigos::ParteCodPostal::Sufixo:
        Recusar(Codigo2);
        return std::nullopt;
    case TabelaCodigos::ParteCodPostal::Nenhuma:
        break;
    }
    // This packing is the inverse of MostrarChave: prefix 1000 and suffix 100 give 1000100. Any
    // fractional part is dropped by the casts.
    return QVariant(static_cast<qint32>(prefixo) * 1000 + static_cast<qint32>(sufixo));
}
