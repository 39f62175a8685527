/*
 * The bull dialog builds its own form directly on fTbDialogoBase. The key is the typed text SIA,
 * the base's designation box serves as Nome, and five other fields are read and written directly.
 * The base drives the dialog through its key hooks and its member hooks: the key hooks lock SIA
 * except for a new record, and the member hooks clear, show and save the other fields. An empty
 * birth date is held as the editor's lowest date, semData.
 */
#include "masters/reference/fTbTouros1.h"

#include "core/DateText.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "platform/db/Recordset.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using ui::named;

namespace {

// With the special value text set below, this minimum date displays as blank and stands for no
// birth date.
const QDate semData(1900, 1, 1);

fTbDialogoBase::Descricao descricaoTouros1()
{
    fTbDialogoBase::Descricao d{"fTbTouros1", "Touro de Inseminação", "Touro de Inseminação [NOVO]", "TbTouros",
                                "Já existe um Touro com este S.I.A...."};
    // These settings replace the description's key and designation defaults, so the base reads and
    // writes SIA and Nome, with Nome limited to 25 characters.
    d.chave = "SIA";
    d.maxDesignacao = 25;
    d.campoDesignacao = "Nome";
    d.nomeDesignacao = "Nome";
    d.rotuloDesignacao = "Nome:";
    return d;
}

QLineEdit* caixa(QWidget* dono, const char* nome, int tamanho)
{
    auto* c = named<QLineEdit>(dono, nome);
    c->setMaxLength(tamanho);
    return c;
}

}  // namespace

fTbTouros1::fTbTouros1(QWidget* parent) : fTbDialogoBase(descricaoTouros1(), parent)
{
    SIA = caixa(this, "SIA", 20);
    // SIA starts locked; PrepararChave unlocks it only for a new record.
    TrancarCaixa(SIA, true);
    SeleccionarAoEntrar(SIA);
    NumCasa = caixa(this, "NumCasa", 20);
    Origem = caixa(this, "Origem", 50);
    DtNascimento = ui::SeletorData(this, "DtNascimento");
    DtNascimento->setMinimumDate(semData);
    // A single space as the special value text makes the minimum date display as empty.
    DtNascimento->setSpecialValueText(" ");
    Criador = caixa(this, "Criador", 100);
    Obs = named<QPlainTextEdit>(this, "Obs");
    // The observations box has a fixed height of 1000 twips, and Tab moves to the next field
    // instead of inserting a tab.
    Obs->setFixedHeight(Twips::px(1000));
    Obs->setTabChangesFocus(true);
    AdicionarLinha("S.I.A.:", SIA);
    AdicionarLinha("Nome:", Designacao);
    AdicionarLinha("Nº Casa:", NumCasa);
    AdicionarLinha("Origem:", Origem);
    AdicionarLinha("Data de Nascimento:", DtNascimento);
    AdicionarLinha("Criador:", Criador);
    AdicionarLinha("Observações:", Obs);
    Concluir();
    // Clearing once here makes the date start at semData rather than at the editor's default date.
    LimparMembro();
}

QWidget* fTbTouros1::PrepararChave(bool novo)
{
    TrancarCaixa(SIA, !novo);
    // A new record starts with SIA empty, because this key is never proposed.
    if (novo)
        SIA->clear();
    return SIA;
}

void fTbTouros1::MostrarChave(const QVariant& chave)
{
    SIA->setText(chave.toString());
}

std::optional<QVariant> fTbTouros1::LerChave()
{
    const QString sia = SIA->text().trimmed();
    // Surrounding spaces are removed first, so a blank or all-space SIA is refused and no key is
    // returned.
    if (sia.isEmpty()) {
        Recusar(SIA);
        return std::nullopt;
    }
    return QVariant(sia);
}

void fTbTouros1::LimparMembro()
{
    for (QLineEdit* c : {NumCasa, Origem, Criador})
        c->clear();
    DtNascimento->setDate(semData);
    Obs->clear();
}

void fTbTouros1::MostrarMembro(const db::Recordset& rs)
{
    NumCasa->setText(rs.value("NumCasa").toString());
    Origem->setText(rs.value("Origem").toString());
    const QDateTime nascimento = rs.dateValue("DtNascimento");
    // An invalid or missing date is shown as semData, which displays as blank.
    DtNascimento->setDate(nascimento.isValid() ? nascimento.date() : semData);
    Criador->setText(rs.value("Criador").toString());
    Obs->setPlainText(rs.value("Obs").toString());
}

void fTbTouros1::GravarMembro(db::Recordset& rs) const
{
    rs.setValue("NumCasa", NumCasa->text().trimmed());
    rs.setValue("Origem", Origem->text().trimmed());
    // semData is written back as null, so a blank date is stored as null.
    rs.setValue("DtNascimento", DtNascimento->date() == semData ? QVariant() : QVariant(DtNascimento->date()));
    rs.setValue("Criador", Criador->text().trimmed());
    // Observations are trimmed and cut to 255 characters, so any longer text loses its tail.
    rs.setValue("Obs", Obs->toPlainText().trimmed().left(255));
}
