/*
 * Runs the occurrence grid of the Mod.255 windows. colunasMortes builds the columns from a
 * Definicao, and the constructor hooks edit permission, tag validation, post-edit work and tick
 * handling into the model. A typed tag goes through validar, then depoisDeEditar, which sets its
 * value and refreshes the counts. A tick goes through marcou, which leaves one of the four set.
 * The count methods write to the status labels given in Contexto. linha and linhasParaGravar turn
 * rows into GravacaoGuia255::LinhaOcorrencia for MontarGuia, and CarregarOcorrencias puts saved
 * lines back by row number for editing.
 */
#include "documents/guias255/GrelhaMortes.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "documents/comum/MarcasEdicao.h"
#include "documents/guias253/LinhasSaida253.h"
#include "documents/guias255/LinhasOcorrencia255.h"
#include "documents/picker/clsGuiasSelAnimais.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>

#include <QLabel>

namespace {

using Mod_Geral::CrLf;

// The array index is the code marcarOcorrencia takes: 0 ticks Queda1, 1 Queda2, 2 Morte, 3
// Desapareceu.
const char* const Marcas[] = {"Queda1", "Queda2", "Morte", "Desapareceu"};

QList<ColunaGuia253> colunasMortes(const GrelhaMortes::Definicao& d)
{
    using C = ColunaGuia253;
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    QList<ColunaGuia253> c = {
        {"Seleccao", "    ", C::Fixa, {}, Qt::AlignRight | Qt::AlignVCenter},
        {"Auricular", d.tituloAuricular, C::Texto},
        {"DtOcorrencia", "Dt.Ocorrência", C::Data, {}, Qt::AlignCenter},
        {"Queda1", "Q.B.1", C::Caixa, {}, esquerda},
        {"Queda2", "Q.B.2", C::Caixa, {}, esquerda},
        {"Morte", "Morte", C::Caixa, {}, esquerda},
        {"Desapareceu", "Desapareceu", C::Caixa, {}, esquerda},
        {"Valor", "Valor Actual", C::Numero, "#,#0.00", Qt::AlignRight | Qt::AlignVCenter},
    };
    // Editing windows insert the "M." column at index 2, between Auricular and DtOcorrencia.
    if (d.edicao)
        c.insert(2, {"Posterior", "M.", C::Texto, {}, Qt::AlignCenter});
    return c;
}

}  // namespace

// The plain defaults: 17 rows, "Auricular (SIA)", typed tags trimmed, the retention warning on.
GrelhaMortes::Definicao GrelhaMortes::Guia255()
{
    return {};
}

GrelhaMortes::Definicao GrelhaMortes::EditaGuia255()
{
    Definicao d;
    d.edicao = true;
    d.aparar = false;
    d.verificarAposRepetido = true;
    d.avisarRetencao = false;
    return d;
}

// Five rows, and the animal checks still run after a repeated tag.
GrelhaMortes::Definicao GrelhaMortes::Guia255b()
{
    Definicao d;
    d.linhas = 5;
    d.tituloAuricular = QStringLiteral("Auricular");
    d.verificarAposRepetido = true;
    d.quedaRecente = true;
    d.textoQuedas = QStringLiteral("Q.Brincos: ");
    return d;
}

// Keeps Guia255b's rows, title, repeated-tag rule and status text, but drops trimming, the warning
// and the notice.
GrelhaMortes::Definicao GrelhaMortes::EditaGuia255b()
{
    Definicao d = Guia255b();
    d.edicao = true;
    d.aparar = false;
    d.avisarRetencao = false;
    d.quedaRecente = false;
    return d;
}

GrelhaMortes::GrelhaMortes(Definicao definicao, Contexto contexto, QWidget* parent)
    : GrelhaGuia253(colunasMortes(definicao), parent, ModeloGrelhaGuia253::Numeradas(definicao.linhas)), definicao_(std::move(definicao)),
      contexto_(std::move(contexto))
{
    setObjectName("gMortes");
    QFont f = font();
    // The tag column fits a 15-character sample tag plus 8 pixels.
    setColumnWidth(modelo()->coluna("Auricular"), QFontMetrics(f).horizontalAdvance("PT0123456789000") + 8);
    setPodeEditar([this](int linha, const QString& chave) { return podeEditar(linha, chave); });
    // Ticks use the same rule as typing, so a locked row's ticks cannot change either.
    modelo()->setPodeMarcar([this](int linha, const QString& chave) { return podeEditar(linha, chave); });
    setValidador([this](int linha, const QString& chave, QString& texto) { return validar(linha, chave, texto); });
    setDepoisDeEditar([this](int linha, const QString& chave) { depoisDeEditar(linha, chave); });
    connect(modelo(), &ModeloGrelhaGuia253::marcou, this, &GrelhaMortes::marcou);
    PrepararGrelhaMortes();
}

void GrelhaMortes::PrepararGrelhaMortes()
{
    // The Valor column is shown only while production control is active.
    modelo()->setNumeros(ModeloGrelhaGuia253::Numeradas(definicao_.linhas));
    mostrarColuna("Valor", Mod_Data::ControloProducaoActivo());
}

// Counts only rows with a non-empty tag for which conta holds, so a ticked row without a tag is
// never counted; if a label is given, it gets texto followed by the count.
int GrelhaMortes::contar(const std::function<bool(int)>& conta, QLabel* painel, const QString& texto) const
{
    int n = 0;
    for (int l = 1; l <= modelo()->linhas(); ++l) {
        if (!modelo()->auricular(l).isEmpty() && conta(l))
            ++n;
    }
    if (painel)
        painel->setText(texto + QString::number(n));
    return n;
}

int GrelhaMortes::ContarLinhasMortes() const
{
    return contar([](int) { return true; }, nullptr, {});
}

int GrelhaMortes::ContarMortos()
{
    return contar([this](int l) { return modelo()->valor(l, "Morte").toBool(); }, contexto_.mortes, "Mortos: ");
}

int GrelhaMortes::ContarDesaparecidos()
{
    return contar([this](int l) { return modelo()->valor(l, "Desapareceu").toBool(); }, contexto_.desaparecimentos,
                  "Desaparecidos: ");
}

int GrelhaMortes::ContarQuedas()
{
    return contar(
        [this](int l) { return modelo()->valor(l, "Queda1").toBool() || modelo()->valor(l, "Queda2").toBool(); },
        contexto_.quedas, definicao_.textoQuedas);
}

int GrelhaMortes::MostrarTotalAnimais()
{
    return contar([](int) { return true; }, contexto_.registos, "Animais: ");
}

void GrelhaMortes::contarTodos()
{
    // The total label is written only when the window supplied one.
    if (contexto_.registos)
        MostrarTotalAnimais();
    ContarMortos();
    ContarDesaparecidos();
    ContarQuedas();
}

// Clears the tag, date, value and all four ticks; the "M." cell is left as it is.
void GrelhaMortes::LimparLinhaMortes(int l)
{
    for (const char* c : {"Auricular", "DtOcorrencia", "Valor"})
        modelo()->setValor(l, c, QVariant());
    for (const char* c : Marcas)
        modelo()->setValor(l, c, false);
}

void GrelhaMortes::EsvaziarGrelhaMortes(bool soNovas)
{
    // With no tagged row it returns before moving the current cell; unlike LimparGrelhaMortes, it
    // does not refresh the total label.
    if (ContarLinhasMortes() == 0)
        return;
    for (int l = 1; l <= modelo()->linhas(); ++l) {
        if (!soNovas || !modelo()->gravada(l))
            modelo()->limparLinha(l);
    }
    irPara(1, "Auricular");
    ContarMortos();
    ContarDesaparecidos();
    ContarQuedas();
}

void GrelhaMortes::LimparGrelhaMortes(bool soNovas)
{
    for (int l = 1; l <= modelo()->linhas(); ++l) {
        if (!soNovas || !modelo()->gravada(l))
            LimparLinhaMortes(l);
    }
    // All labels, the total included, are refreshed once after the rows are cleared.
    contarTodos();
}

bool GrelhaMortes::VerificarLinhaOcorrencia(int l) const
{
    return GravacaoGuia255::VerificarLinhaOcorrencia(linha(l));
}

GravacaoGuia255::LinhaOcorrencia GrelhaMortes::linha(int l) const
{
    const ModeloGrelhaGuia253& m = *modelo();
    GravacaoGuia255::LinhaOcorrencia o;
    // Linha is the model's row number for this row, which is what the save and its messages use.
    o.Linha = m.numeroDaLinha(l);
    o.Auricular = m.auricular(l);
    o.DtOcorrencia = m.valor(l, "DtOcorrencia").toDate();
    o.Queda1 = m.valor(l, "Queda1").toBool();
    o.Queda2 = m.valor(l, "Queda2").toBool();
    o.Morte = m.valor(l, "Morte").toBool();
    o.Desapareceu = m.valor(l, "Desapareceu").toBool();
    return o;
}

QList<GravacaoGuia255::LinhaOcorrencia> GrelhaMortes::linhasParaGravar(bool soNovas) const
{
    QList<GravacaoGuia255::LinhaOcorrencia> l;
    for (int r = 1; r <= modelo()->linhas(); ++r) {
        // soNovas skips rows the model marks as saved; untagged rows are still returned, and
        // MontarGuia skips them.
        if (!soNovas || !modelo()->gravada(r))
            l << linha(r);
    }
    return l;
}

void GrelhaMortes::marcarOcorrencia(int l, qint32 codigo)
{
    // A code outside 0 to 3 clears all four ticks.
    for (int c = 0; c < 4; ++c)
        modelo()->setValor(l, Marcas[c], c == codigo);
}

void GrelhaMortes::CarregarOcorrencias(const QString& numero)
{
    PrepararGrelhaMortes();
    // Pending events are handled before the query starts filling rows.
    QApplication::processEvents();
    ModeloGrelhaGuia253& m = *modelo();
    db::Statement s(Arranque::DBase().connection(), "SELECT Linha, Auricular, DtOcorrencia, Ocorrencia FROM Guias255L"
                                                    " WHERE Numero = ? AND TipoMovimento = 1 ORDER BY Linha");
    s.bind(1, numero);
    while (s.step()) {
        const int l = s.value(0).toInt();
        // A stored line number outside 1 to the row count is skipped, so that line is not shown.
        if (l < 1 || l > m.linhas())
            continue;
        const QString t = s.value(1).toString();
        m.setValor(l, "Auricular", t);
        const QDate dia = Leitura::data(s.value(2));
        // An unreadable date leaves the cell empty.
        m.setValor(l, "DtOcorrencia", dia.isValid() ? QVariant(dia) : QVariant());
        marcarOcorrencia(l, s.value(3).toInt());
        MarcasEdicao::MarcarPosterior(m, l, numero, t);
    }
}

GrelhaMortes::Seleccionador GrelhaMortes::SeleccionadorAnimais(QWidget* dono)
{
    return [dono](qint32 prop, const QString& exp, int maximo) {
        return clsGuiasSelAnimais::Marcar(dono, prop, exp, 0, maximo);
    };
}

void GrelhaMortes::SeleccionarAnimais(const Seleccionador& seleccionador)
{
    // For example, 17 rows with 12 tagged asks the picker for at most 5 marks.
    const int livres = modelo()->linhas() - ContarLinhasMortes();
    if (livres <= 0) {
        msg::Beep();
        return;
    }
    MarcarAnimais(seleccionador(contexto_.proprietario(), contexto_.exploracao(), livres));
}

bool GrelhaMortes::podeEditar(int l, const QString& chave) const
{
    if (chave == QLatin1String("Valor"))
        return false;
    // In an editing window, a printed declaration, a saved row or the "M." column blocks the edit;
    // otherwise the tag cell is always editable and the other cells only once the row has a tag.
    if (definicao_.edicao
        && ((contexto_.impressa && contexto_.impressa()) || modelo()->gravada(l) || chave == QLatin1String("Posterior")))
        return false;
    return chave == QLatin1String("Auricular") || !modelo()->auricular(l).isEmpty();
}

GrelhaMortes::Validacao GrelhaMortes::validar(int l, const QString& chave, QString& texto)
{
    if (chave != QLatin1String("Auricular"))
        return Validacao::Aceite;
    if (definicao_.aparar)
        texto = texto.trimmed();
    // The first two characters are upper-cased, so "pt123" becomes "PT123"; the duplicate test
    // ignores case and blank rows.
    texto = texto.left(2).toUpper() + texto.mid(2);
    bool aceite = true;
    for (int r = 1; r <= modelo()->linhas(); ++r) {
        const QString outra = modelo()->auricular(r);
        if (r != l && !outra.trimmed().isEmpty() && outra.toUpper() == texto.toUpper()) {
            msg::MsgBox("A marca auricular < " + texto + " > já foi utilizada neste documento...",
                        msg::OKOnly | msg::Exclamation | msg::DefaultButton2, "Auricular Repetido");
            // Without verificarAposRepetido, a repeat ends the check at once; with it, the animal
            // checks and the warning still run and show their messages.
            if (!definicao_.verificarAposRepetido)
                return Validacao::RecusadaVazia;
            aceite = false;
            break;
        }
    }
    const bool repetido = !aceite;
    if (!texto.isEmpty()) {
        if (!AnimalDaExploracao::VerificarAnimal(texto, contexto_.proprietario(), contexto_.exploracao(), true)
            || !Mod_Data::AnimalValido(texto, true))
            aceite = false;
    }
    if (definicao_.avisarRetencao)
        LinhasOcorrencia255::AvisarPeriodoRetencao(contexto_.proprietario(), texto, contexto_.data(), true);
    // A repeated tag gives RecusadaVazia even if every animal check passed; otherwise a failed
    // check gives Recusada.
    if (repetido)
        return Validacao::RecusadaVazia;
    return aceite ? Validacao::Aceite : Validacao::Recusada;
}

void GrelhaMortes::depoisDeEditar(int l, const QString& chave)
{
    if (chave == QLatin1String("Auricular")) {
        const QString t = modelo()->auricular(l);
        // A tag blanked by editing clears the whole row; otherwise Valor is the animal's total
        // cost at this holding.
        if (t.trimmed().isEmpty())
            LimparLinhaMortes(l);
        else
            modelo()->setValor(l, "Valor",
                               Mod_Data::CustoTotalDoAnimal(t, contexto_.proprietario(), contexto_.exploracao()));
    }
    contarTodos();
}

void GrelhaMortes::marcou(int l, const QString& chave)
{
    // Only when quedaRecente is set (the Mod.255-B windows) does an ear-tag tick raise this
    // notice; the tick itself is kept.
    if (definicao_.quedaRecente && (chave == QLatin1String("Queda1") || chave == QLatin1String("Queda2"))) {
        const QString t = modelo()->auricular(l);
        if (LinhasOcorrencia255::QuedaBrincoRecente(t, contexto_.data()))
            msg::MsgBox("A marca auricular <" + t + "> tem uma Guia 255-B com" + CrLf
                            + "Queda de Brincos (dentro do prazo de 15 dias!...",
                        msg::OKOnly | msg::Information, "Prazo Limite");
    }
    // Every other tick is cleared, so a row holds at most one of the four, which keeps
    // CodigoOcorrencia's choice unambiguous.
    for (const char* c : Marcas) {
        if (chave != QLatin1String(c))
            modelo()->setValor(l, c, false);
    }
    contarTodos();
}
