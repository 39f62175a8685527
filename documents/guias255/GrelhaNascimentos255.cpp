/*
 * Builds the births grid on top of GrelhaGuia253: its columns, the sex, breed and aptitude lists,
 * and three callbacks the base grid runs around each cell edit. An edit goes through podeEditar
 * (may this cell change), then validar (may rewrite the typed text or refuse it), then
 * depoisDeEditar (house number, the row above's values, breed defaults, the recount). Row indices
 * here start at 1, and every loop walks from 1 to modelo()->linhas(). The save reads the grid
 * through linha() and linhasParaGravar(), which turn cell values into
 * GravacaoGuia255::LinhaNascimento records.
 */
#include "documents/guias255/GrelhaNascimentos255.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "documents/guias253/LinhasDaGrelha253.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias255/LinhasNascimento255.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

using Mod_Geral::CrLf;

// With edicao the "M." column is inserted at index 2, right after Auricular, so column positions
// differ between the two windows. Cells are therefore always addressed by key, never by position.
QList<ColunaGuia253> colunasNascimentos(bool edicao)
{
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    using C = ColunaGuia253;
    // Each entry gives the key, the header and the cell kind, then optionally a display format and
    // an alignment; the numeric columns use a thousands format with three or two decimals.
    QList<ColunaGuia253> c = {
        {"Seleccao", "   ", C::Fixa, {}, direita},
        {"Auricular", "Auricular (SIA)", C::Texto},
        {"DtNascimento", "Dt.Nascimento", C::Data, {}, Qt::AlignCenter},
        {"Sexo", "Sexo", C::Lista},
        {"AuricularMae", "Auricular Mãe", C::Texto},
        {"AuricularPai", "Auricular Pai", C::Texto},
        {"Raca", "Raça", C::Lista},
        {"Aptidao", "Aptidão", C::Lista},
        {"Passaporte", "Passaporte", C::Texto},
        {"NumCasa", "Num.Casa", C::Texto},
        {"Parque", "Parque", C::Lista},
        {"PesoEntrada", "Peso Entrada", C::Numero, "#,#0.000", direita},
        {"GanhoDiario", "Ganho Diário", C::Numero, "#,#0.000", direita},
        {"ValorInicial", "Valor Inicial", C::Numero, "#,#0.00", direita},
    };
    if (edicao)
        c.insert(2, {"Posterior", "M.", C::Texto, {}, Qt::AlignCenter});
    return c;
}

// Runs a query whose first column is an integer code and whose second is a description, and keeps
// the pairs in query order; an empty result gives an empty list.
ListaGuia253 listaDe(const QString& sql)
{
    ListaGuia253 l;
    db::Statement s(Arranque::DBase().connection(), sql);
    while (s.step())
        l.append({s.value(0).toInt(), s.value(1).toString()});
    return l;
}

}  // namespace

// The three callbacks capture this, so they are only valid while the grid exists; they are
// installed before PrepararGrelhaNascimentos so the base grid consults them from the first edit.
GrelhaNascimentos255::GrelhaNascimentos255(bool edicao, Contexto contexto, QWidget* parent)
    : GrelhaGuia253(colunasNascimentos(edicao), parent, ModeloGrelhaGuia253::Numeradas(Linhas)), edicao_(edicao),
      contexto_(std::move(contexto))
{
    setObjectName("Grelha");
    setPodeEditar([this](int linha, const QString& chave) { return podeEditar(linha, chave); });
    setValidador([this](int linha, const QString& chave, QString& texto) { return validar(linha, chave, texto); });
    setDepoisDeEditar([this](int linha, const QString& chave) { depoisDeEditar(linha, chave); });
    // Without mouse tracking, mouseMoveEvent only fires while a button is held, so the "M."
    // tooltip would not follow the pointer.
    setMouseTracking(true);
    PrepararGrelhaNascimentos();
}

void GrelhaNascimentos255::PrepararGrelhaNascimentos()
{
    // Row numbers and lists are set again on each call, so calling it later picks up breeds or
    // aptitudes added since the last load.
    modelo()->setNumeros(ModeloGrelhaGuia253::Numeradas(Linhas));
    // The stored sex values are the LinhasEntrada253 codes; linha() maps them back to "M" or "F"
    // for the save.
    modelo()->setLista("Sexo", {{LinhasEntrada253::Macho, "Macho"}, {LinhasEntrada253::Femea, "Fêmea"}});
    modelo()->setLista("Raca", CarregarRacas());
    modelo()->setLista("Aptidao", CarregarAptidoes());
    MostrarColunasCusto();
}

void GrelhaNascimentos255::MostrarColunasCusto()
{
    // Weight, daily gain and initial value are only shown with production control active; linha()
    // reads them whether they are shown or not.
    const bool producao = Mod_Data::ControloProducaoActivo();
    for (const char* c : {"PesoEntrada", "GanhoDiario", "ValorInicial"})
        mostrarColuna(c, producao);
}

ListaGuia253 GrelhaNascimentos255::CarregarRacas()
{
    return listaDe("SELECT Codigo, Designacao FROM TbRacas ORDER BY Designacao");
}

ListaGuia253 GrelhaNascimentos255::CarregarAptidoes()
{
    return listaDe("SELECT Codigo, Designacao FROM TbAptidao ORDER BY Designacao");
}

int GrelhaNascimentos255::ContarNascimentos()
{
    // A row counts as a birth only when its tag is non-empty; a row with other cells filled but no
    // tag is not counted. The count also refreshes the status bar label when one was given.
    int n = 0;
    for (int l = 1; l <= modelo()->linhas(); ++l) {
        if (!modelo()->auricular(l).isEmpty())
            ++n;
    }
    if (contexto_.painel)
        contexto_.painel->setText("Nascimentos: " + QString::number(n));
    return n;
}

void GrelhaNascimentos255::LimparGrelhaNascimentos()
{
    // An empty grid is left as it is, the current cell included.
    if (ContarNascimentos() == 0)
        return;
    for (int l = 1; l <= modelo()->linhas(); ++l)
        LimparLinhaNascimento(l);
    irPara(1, "Auricular");
    // Recounts so the status bar shows the cleared state.
    ContarNascimentos();
}

void GrelhaNascimentos255::LimparNovosNascimentos()
{
    for (int l = 1; l <= modelo()->linhas(); ++l) {
        // Rows the model marks as gravada are kept; only the others are cleared.
        if (!modelo()->gravada(l))
            LimparLinhaNascimento(l);
    }
    irPara(1, "Auricular");
    ContarNascimentos();
}

void GrelhaNascimentos255::LimparLinhaNascimento(int linha)
{
    modelo()->limparLinha(linha);
}

void GrelhaNascimentos255::CopiarLinhaAnterior(int linha)
{
    LinhasDaGrelha253::CopiarLinhaAnterior(*modelo(), linha);
}

bool GrelhaNascimentos255::VerificarLinhaNascimento(int l) const
{
    // Builds the same record the save uses and runs the save's own check on it.
    return GravacaoGuia255::VerificarLinhaNascimento(linha(l));
}

GravacaoGuia255::LinhaNascimento GrelhaNascimentos255::linha(int l) const
{
    // Each field is read by column key. Sexo maps a Femea code to "F", a Macho code to "M" and
    // anything else, an unset cell included, to an empty string. Raca and Aptidao are narrowed to
    // qint16, and ValorInicial goes into PrecoCompra.
    const ModeloGrelhaGuia253& m = *modelo();
    const auto texto = [&](const char* c) { return m.valor(l, c).toString(); };
    GravacaoGuia255::LinhaNascimento n;
    n.Linha = m.numeroDaLinha(l);
    n.Auricular = m.auricular(l);
    n.DtNascimento = m.valor(l, "DtNascimento").toDate();
    const int sexo = m.valor(l, "Sexo").toInt();
    n.Sexo = sexo == LinhasEntrada253::Macho ? "M" : sexo == LinhasEntrada253::Femea ? "F" : "";
    n.AuricularMae = texto("AuricularMae");
    n.AuricularPai = texto("AuricularPai");
    n.Raca = qint16(m.valor(l, "Raca").toInt());
    n.Aptidao = qint16(m.valor(l, "Aptidao").toInt());
    n.Passaporte = texto("Passaporte");
    n.NumCasa = texto("NumCasa");
    n.Parque = m.valor(l, "Parque").toInt();
    n.PesoEntrada = m.numero(l, "PesoEntrada");
    n.GanhoDiario = m.numero(l, "GanhoDiario");
    n.PrecoCompra = m.numero(l, "ValorInicial");
    return n;
}

QList<GravacaoGuia255::LinhaNascimento> GrelhaNascimentos255::linhasParaGravar(bool soNovas) const
{
    // When soNovas is false every row is returned, empty rows included. When it is true only rows
    // not marked gravada are returned. The order follows the grid.
    QList<GravacaoGuia255::LinhaNascimento> l;
    for (int r = 1; r <= modelo()->linhas(); ++r) {
        if (!soNovas || !modelo()->gravada(r))
            l << linha(r);
    }
    return l;
}

QString GrelhaNascimentos255::DicaGuiaPosterior(int l, const QString& chave) const
{
    // Only the Posterior column has a tooltip, and only when its cell holds data.
    if (chave != QLatin1String("Posterior"))
        return QString();
    const QString dado = modelo()->dado(l, chave);
    return dado.isEmpty() ? QString() : LinhasNascimento255::TextoGuiaPosterior(dado);
}

void GrelhaNascimentos255::mouseMoveEvent(QMouseEvent* event)
{
    GrelhaGuia253::mouseMoveEvent(event);
    // Qt rows start at 0 and the grid's rows at 1, hence the +1; when the pointer is over no cell
    // the tooltip is cleared.
    const QModelIndex i = indexAt(event->position().toPoint());
    setToolTip(i.isValid() ? DicaGuiaPosterior(i.row() + 1, modelo()->definicao(i.column()).chave) : QString());
}

bool GrelhaNascimentos255::podeEditar(int l, const QString& chave)
{
    // In the editing window nothing can change while impressa reports true, saved rows are locked
    // and the M. column is never editable. impressa is tested before the call because a Contexto
    // may leave it empty.
    if (edicao_ && ((contexto_.impressa && contexto_.impressa()) || modelo()->gravada(l)
                    || chave == QLatin1String("Posterior")))
        return false;
    // On an unlocked row the tag is always editable, so a new calf can be started; the other cells
    // wait until the row has an animal.
    if (chave == QLatin1String("Auricular"))
        return true;
    if (!modelo()->temAnimal(l))
        return false;
    // The dam needs the birth date first, because ValidarMae checks where the dam was on that
    // date.
    if (chave == QLatin1String("AuricularMae") && !modelo()->valor(l, "DtNascimento").toDate().isValid()) {
        msg::MsgBox("Preencha primeiro a Data de Nascimento...", msg::OKOnly | msg::Exclamation, "Auricular da Mãe");
        return false;
    }
    return true;
}

QStringList GrelhaNascimentos255::outrasAuriculares(int linha) const
{
    QStringList outras;
    // Every other row's tag, empty ones included; leaving out the row itself lets the same tag be
    // re-entered on its own row.
    for (int l = 1; l <= modelo()->linhas(); ++l) {
        if (l != linha)
            outras << modelo()->auricular(l);
    }
    return outras;
}

GrelhaNascimentos255::Validacao GrelhaNascimentos255::validar(int l, const QString& chave, QString& texto)
{
    // Only the tag and the dam can be refused; they are normalised in place through texto. Every
    // other key is accepted, possibly after texto is rewritten.
    const auto resultado = [](bool aceite) { return aceite ? Validacao::Aceite : Validacao::Recusada; };
    if (chave == QLatin1String("Auricular"))
        return resultado(LinhasNascimento255::ValidarAuricular(texto, outrasAuriculares(l)));
    if (chave == QLatin1String("AuricularMae"))
        return resultado(LinhasNascimento255::ValidarMae(texto, contexto_.proprietario(), contexto_.exploracao(),
                                                         modelo()->valor(l, "DtNascimento").toDate()));
    if (chave == QLatin1String("AuricularPai")) {
        // The sire's tag only has its first two characters upper-cased: "pt123" becomes "PT123".
        // Nothing else is checked.
        texto = texto.left(2).toUpper() + texto.mid(2);
    } else if (chave == QLatin1String("DtNascimento") && !edicao_) {
        const QDate antes = modelo()->valor(l, chave).toDate();
        const QDate nova = ModeloGrelhaGuia253::lerData(texto);
        if (antes.isValid() && nova.isValid() && nova != antes
            && !modelo()->valor(l, "AuricularMae").toString().trimmed().isEmpty())
            msg::MsgBox("A data de nascimento foi alterada!..." + CrLf + CrLf + "Verifique se o auricular da mãe ainda"
                            + CrLf + "é válido depois desta alteração!..." + CrLf,
                        msg::OKOnly | msg::Information, "Data de Nascimento");
    }
    return Validacao::Aceite;
}

void GrelhaNascimentos255::depoisDeEditar(int l, const QString& chave)
{
    // Clearing the tag empties the whole row. A new tag gets a house number proposed from the
    // owner, the holding and the row number, then takes values from the row above. Choosing a
    // breed applies that breed's defaults. The count is refreshed after every edit.
    if (chave == QLatin1String("Auricular")) {
        if (modelo()->auricular(l).trimmed().isEmpty()) {
            LimparLinhaNascimento(l);
        } else {
            modelo()->setValor(l, "NumCasa",
                               LinhasEntrada253::NumCasaProposto(contexto_.proprietario(), contexto_.exploracao(),
                                                                 modelo()->numeroDaLinha(l)));
            CopiarLinhaAnterior(l);
        }
    } else if (chave == QLatin1String("Raca")) {
        LinhasDaGrelha253::DefeitosDaRaca(*modelo(), l);
    }
    ContarNascimentos();
}
