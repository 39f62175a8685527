/*
 * Edit window for one genealogical ancestor, built on the code-table dialog base with the SIA as
 * key and Nome as its designation. It overrides the base's hooks: PrepararChave, MostrarChave and
 * LerChave handle the key, and LimparMembro, MostrarMembro and GravarMembro handle the other
 * columns. When the mother's or father's SIA box loses focus, the ancestor table is looked up, and
 * the name box is filled only when the found ancestor has the expected sex.
 */
#include "herd/ancestors/fTbAscendentes1.h"

#include "core/DateText.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/SeletorData.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using ui::named;

namespace {

// Stands for no date: it is the picker's minimum, shown blank through the special value text, and
// saved as null.
const QDate semData(1900, 1, 1);

fTbDialogoBase::Descricao descricaoAscendentes1()
{
    fTbDialogoBase::Descricao d{"fTbAscendentes1", "Ascendente Genealógico", "Ascendente Genealógico [NOVO]",
                                "TbAscendentes", "Já existe um registo com este S.I.A.!..."};
    d.chave = "SIA";
    d.maxDesignacao = 25;
    d.campoDesignacao = "Nome";
    d.nomeDesignacao = "Nome";
    d.rotuloDesignacao = "Nome:";
    d.designacaoObrigatoria = false;
    return d;
}

// The length limit is set on the box itself, so longer text cannot be typed.
QLineEdit* caixa(QWidget* dono, const char* nome, int tamanho)
{
    auto* c = named<QLineEdit>(dono, nome);
    c->setMaxLength(tamanho);
    return c;
}

// Two boxes on one row, the second with its own caption.
QWidget* par(QWidget* dono, QWidget* primeira, const QString& rotulo, QWidget* segunda)
{
    auto* linha = new QWidget(dono);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    primeira->setFixedWidth(Twips::px(1995));
    segunda->setFixedWidth(Twips::px(2040));
    l->addWidget(primeira);
    l->addStretch();
    l->addWidget(new QLabel(rotulo, linha));
    l->addWidget(segunda);
    return linha;
}

}  // namespace

fTbAscendentes1::fTbAscendentes1(QWidget* parent) : fTbDialogoBase(descricaoAscendentes1(), parent)
{
    SIA = caixa(this, "SIA", 20);
    // The key starts locked; PrepararChave unlocks it only for a new record.
    TrancarCaixa(SIA, true);
    SeleccionarAoEntrar(SIA);
    cbbSexo = named<QComboBox>(this, "cbbSexo");
    cbbSexo->addItems({QStringLiteral("Macho"), QStringLiteral("Fêmea")});
    cbbSexo->setCurrentIndex(0);
    DtNascimento = ui::SeletorData(this, "DtNascimento");
    DtNascimento->setMinimumDate(semData);
    // A QDateEdit at its minimum shows the special value text, so 1900-01-01 appears as a blank.
    DtNascimento->setSpecialValueText(" ");
    NumCasa = caixa(this, "NumCasa", 20);
    Origem = caixa(this, "Origem", 50);
    Criador = caixa(this, "Criador", 100);
    Mae = caixa(this, "Mae", 20);
    NomeMae = caixa(this, "NomeMae", 25);
    Pai = caixa(this, "Pai", 20);
    NomePai = caixa(this, "NomePai", 25);
    Obs = named<QPlainTextEdit>(this, "Obs");
    Obs->setFixedHeight(Twips::px(1050));
    Obs->setTabChangesFocus(true);
    // Designacao is the base's name box, placed beside the SIA.
    AdicionarLinha("S.I.A.:", par(this, SIA, "Nome:", Designacao));
    AdicionarLinha("Sexo:", par(this, cbbSexo, "Dt.Nascimento:", DtNascimento));
    AdicionarLinha("Num.Casa:", NumCasa);
    AdicionarLinha("Origem:", Origem);
    AdicionarLinha("Criador:", Criador);
    AdicionarLinha("SIA Mãe:", par(this, Mae, "Nome Mãe:", NomeMae));
    AdicionarLinha("SIA Pai:", par(this, Pai, "Nome Pai:", NomePai));
    AdicionarLinha("Observações:", Obs);
    NumCasa->setFixedWidth(Twips::px(1995));
    Concluir();
    LimparMembro();
    // Focus-out on the parents' SIA boxes runs the lookups in eventFilter.
    Mae->installEventFilter(this);
    Pai->installEventFilter(this);
}

bool fTbAscendentes1::eventFilter(QObject* objecto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objecto == Mae)
            SairMae();
        else if (objecto == Pai)
            SairPai();
    }
    return fTbDialogoBase::eventFilter(objecto, evento);
}

// The typed SIA is trimmed before the lookup. When nothing is found, or the sex differs, the name
// box keeps what it had. A database error is shown through TabelaCodigos and leaves the boxes as
// they are.
void fTbAscendentes1::progenitor(QLineEdit* sia, QLineEdit* nome, const QString& sexo, const QString& mensagem,
                                 const QString& titulo)
{
    try {
        const Mod_Data::DadosAscendente r = Mod_Data::LerAscendente(sia->text().trimmed());
        if (!r.Encontrado)
            return;
        if (r.Sexo != sexo) {
            msg::MsgBox(mensagem, msg::Information, titulo);
            return;
        }
        nome->setText(r.Nome);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fTbAscendentes1::SairMae()
{
    progenitor(Mae, NomeMae, QStringLiteral("F"), QStringLiteral("Existe um Ascendente com este SIA mas é Macho!..."),
               QStringLiteral("Nome da Mãe"));
}

void fTbAscendentes1::SairPai()
{
    progenitor(Pai, NomePai, QStringLiteral("M"), QStringLiteral("Existe um Ascendente com este SIA mas é Fêmea!..."),
               QStringLiteral("Nome do Pai"));
}

QWidget* fTbAscendentes1::PrepararChave(bool novo)
{
    // An existing record's key is locked; a new one is unlocked and emptied.
    TrancarCaixa(SIA, !novo);
    if (novo)
        SIA->clear();
    return SIA;
}

void fTbAscendentes1::MostrarChave(const QVariant& chave)
{
    SIA->setText(chave.toString());
}

std::optional<QVariant> fTbAscendentes1::LerChave()
{
    const QString sia = SIA->text().trimmed();
    // An empty or blank SIA is refused, and no key is returned.
    if (sia.isEmpty()) {
        Recusar(SIA);
        return std::nullopt;
    }
    return QVariant(sia);
}

void fTbAscendentes1::LimparMembro()
{
    // The sex and the parents' boxes are left as they are.
    for (QLineEdit* c : {NumCasa, Origem, Criador})
        c->clear();
    DtNascimento->setDate(semData);
    Obs->clear();
}

void fTbAscendentes1::MostrarMembro(const db::Recordset& rs)
{
    const QString sexo = rs.value("Sexo").toString();
    int indice = -1;
    // Sex is matched on its first letter: "M" selects "Macho" and "F" selects "Fêmea". An empty or
    // unknown value leaves the list with no selection (-1).
    for (int i = 0; i < cbbSexo->count() && !sexo.isEmpty(); ++i) {
        if (cbbSexo->itemText(i).at(0) == sexo.at(0)) {
            indice = i;
            break;
        }
    }
    cbbSexo->setCurrentIndex(indice);
    NumCasa->setText(rs.value("NumCasa").toString());
    Origem->setText(rs.value("Origem").toString());
    Criador->setText(rs.value("Criador").toString());
    const QDateTime nascimento = rs.dateValue("DtNascimento");
    // A null or invalid date shows as the blank sentinel.
    DtNascimento->setDate(nascimento.isValid() ? nascimento.date() : semData);
    Obs->setPlainText(rs.value("Obs").toString());
    Mae->setText(rs.value("Mae").toString());
    NomeMae->setText(rs.value("MaeNome").toString());
    Pai->setText(rs.value("Pai").toString());
    NomePai->setText(rs.value("PaiNome").toString());
}

void fTbAscendentes1::GravarMembro(db::Recordset& rs) const
{
    // Only the first letter is stored, which is the inverse of the match in MostrarMembro.
    rs.setValue("Sexo", cbbSexo->currentText().left(1));
    rs.setValue("NumCasa", NumCasa->text().trimmed());
    rs.setValue("DtNascimento", DtNascimento->date() == semData ? QVariant() : QVariant(DtNascimento->date()));
    rs.setValue("Origem", Origem->text().trimmed());
    rs.setValue("Criador", Criador->text().trimmed());
    // Observations are trimmed, then cut to 255 characters.
    rs.setValue("Obs", Obs->toPlainText().trimmed().left(255));
    // The parents as typed.
    rs.setValue("Mae", Mae->text());
    rs.setValue("Pai", Pai->text());
    rs.setValue("MaeNome", NomeMae->text());
    rs.setValue("PaiNome", NomePai->text());
}
