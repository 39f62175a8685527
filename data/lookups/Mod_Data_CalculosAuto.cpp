#include "data/lookups/Mod_Data_CalculosAuto.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Perfis.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"

namespace Mod_Data {

namespace {

bool baseAberta()
{
    return Arranque::Dados().isOpen(db::Workspace::Work);
}

QString agora()
{
    return db::dateTimeToText(Relogio::Agora());
}

QString hoje()
{
    return db::dateToText(Relogio::Hoje());
}

QString t(const QString& tabela)
{
    return Arranque::DBase().qualify(tabela);
}

bool adiado()
{
    return Arranque::ProximoAvisoCalculos.isValid() && Relogio::Agora() < Arranque::ProximoAvisoCalculos;
}

// Whether any valid animal of a holding marked for processing has entered
// by now and lacks today's accumulated calculation.
bool haAnimaisPendentes()
{
    const QString sql = QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM %1 AS a "
        "LEFT JOIN %2 AS acum ON a.Exploracao = acum.Exploracao AND a.Proprietario = acum.Proprietario "
        "AND a.Auricular = acum.Auricular "
        "LEFT JOIN %3 AS s ON a.Situacao = s.Codigo "
        "LEFT JOIN %4 AS p ON a.Exploracao = p.Exploracao AND a.Proprietario = p.Proprietario "
        "WHERE a.DtEntrada <= ?1 AND (acum.DtCalculo < ?2 OR acum.DtCalculo IS NULL) "
        "AND s.Valido = 1 AND p.Processar = 1)")
                              .arg(t(QStringLiteral("Animais")), t(QStringLiteral("AnimaisAcumAuto")),
                                   t(QStringLiteral("TbSituacoes")), t(QStringLiteral("TbProcessar")));
    return Arranque::Dados().connection().scalar(sql, {agora(), hoje()}).toInt() != 0;
}

// The next entry, after now, of a valid animal of a holding marked for
// processing: from then on it may be due.
QDateTime proximaEntrada()
{
    const QString sql = QStringLiteral(
        "SELECT Min(a.DtEntrada) FROM %1 AS a JOIN %2 AS s ON a.Situacao = s.Codigo "
        "JOIN %3 AS p ON a.Exploracao = p.Exploracao AND a.Proprietario = p.Proprietario "
        "WHERE a.DtEntrada > ?1 AND s.Valido = 1 AND p.Processar = 1")
                            .arg(t(QStringLiteral("Animais")), t(QStringLiteral("TbSituacoes")),
                                 t(QStringLiteral("TbProcessar")));
    const QVariant v = Arranque::Dados().connection().scalar(sql, {agora()});
    return v.isNull() ? QDateTime() : db::textToDateTime(v.toString());
}

// A "nothing due" answer kept while nothing it rests on has moved: the
// day, the work file (another workstation's commit moves its data
// version, this connection's writes its change count), and the next entry
// of an animal. Checking that costs two pragmas instead of a scan of every
// animal at each tick of the timer.
struct RespostaGuardada {
    const void* ligacao = nullptr;
    QString ficheiro;
    QDate dia;
    qint64 versao = -1;
    qint64 mudancas = -1;
    QDateTime entrada;  // invalid: none ahead
};

RespostaGuardada& guardada()
{
    static RespostaGuardada r;
    return r;
}

RespostaGuardada estadoActual()
{
    db::Connection& ligacao = Arranque::Dados().connection();
    RespostaGuardada r;
    r.ligacao = ligacao.handle();
    r.ficheiro = ligacao.path(Arranque::DBase().schema());
    r.dia = Relogio::Hoje();
    r.versao = ligacao.scalar(QStringLiteral("PRAGMA %1.data_version").arg(Arranque::DBase().schema())).toLongLong();
    r.mudancas = ligacao.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
    return r;
}

bool nadaMudou(const RespostaGuardada& agora_)
{
    const RespostaGuardada& g = guardada();
    return g.ligacao != nullptr && g.ligacao == agora_.ligacao && g.ficheiro == agora_.ficheiro && g.dia == agora_.dia && g.versao == agora_.versao
           && g.mudancas == agora_.mudancas && (!g.entrada.isValid() || Relogio::Agora() < g.entrada);
}

bool pendentesDesdeAUltima()
{
    const RespostaGuardada antes = estadoActual();
    if (nadaMudou(antes))
        return false;
    guardada() = RespostaGuardada();
    if (haAnimaisPendentes())
        return true;
    RespostaGuardada r = estadoActual();
    // Only when nothing moved during the count is the answer worth keeping.
    if (r.versao == antes.versao && r.mudancas == antes.mudancas) {
        r.entrada = proximaEntrada();
        guardada() = r;
    }
    return false;
}

// The busy picture for the time of the count, hidden again on every path.
class Ocupado {
public:
    explicit Ocupado(JanelasCalculos& janelas) : janelas_(janelas)
    {
        janelas_.mostrarOcupado(true);
        janelas_.deixarCorrerEventos();
    }
    ~Ocupado() { janelas_.mostrarOcupado(false); }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    JanelasCalculos& janelas_;
};

// The list lives in this connection's temporary space, so that each copy
// of the program has its own and a crash leaves nothing in the work file.
QString listaQualificada()
{
    return QStringLiteral("temp.") + db::Database::quote(TabelaCalculosDiarios());
}

void eliminarLista()
{
    Arranque::Dados().connection().execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(listaQualificada()));
}

int criarLista()
{
    db::Connection& ligacao = Arranque::Dados().connection();
    ligacao.execute(QStringLiteral(
        "CREATE TEMP TABLE %1 (Auricular TEXT COLLATE NOCASE, DtNascimento TEXT, NumCasa TEXT COLLATE NOCASE, "
        "Sexo TEXT COLLATE NOCASE, Proprietario INTEGER, Exploracao TEXT COLLATE NOCASE, Parque INTEGER, "
        "DtEntrada TEXT, UltDtCalculo TEXT, GanhoDiario REAL)")
                        .arg(db::Database::quote(TabelaCalculosDiarios())));
    // Each animal's last day is read from the index on its calculations,
    // not by grouping every daily row.
    ligacao.execute(
        QStringLiteral(
            "INSERT INTO %1 SELECT Auricular, DtNascimento, NumCasa, Sexo, Proprietario, Exploracao, Parque, "
            "DtEntrada, UltDtCalculo, GanhoDiario FROM (SELECT a.Auricular, a.DtNascimento, a.NumCasa, a.Sexo, "
            "a.Proprietario, a.Exploracao, a.Parque, a.DtEntrada, "
            "(SELECT Max(c.DtCalculo) FROM %3 AS c WHERE c.Proprietario = a.Proprietario "
            "AND c.Exploracao = a.Exploracao AND c.Auricular = a.Auricular) AS UltDtCalculo, a.GanhoDiario "
            "FROM %2 AS a JOIN %4 AS s ON a.Situacao = s.Codigo "
            "JOIN %5 AS p ON a.Exploracao = p.Exploracao AND a.Proprietario = p.Proprietario "
            "WHERE s.Valido = 1 AND p.Processar = 1 AND a.DtEntrada <= ?1) "
            "WHERE UltDtCalculo < ?2 OR UltDtCalculo IS NULL")
            .arg(listaQualificada(), t(QStringLiteral("Animais")), t(QStringLiteral("AnimaisCalculosAutomaticos")),
                 t(QStringLiteral("TbSituacoes")), t(QStringLiteral("TbProcessar"))),
        {agora(), hoje()});
    return ligacao.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(listaQualificada())).toInt();
}

// Drops the list when the action ends, however it ends.
class Lista {
public:
    Lista() { eliminarLista(); }
    ~Lista()
    {
        try {
            eliminarLista();
        } catch (...) {
            // The connection is gone: so is its temporary space.
        }
    }
    Lista(const Lista&) = delete;
    Lista& operator=(const Lista&) = delete;
};

}  // namespace

QString TabelaCalculosDiarios()
{
    return QStringLiteral("_TMP_CalculosDiarios_") + Mod_Geral::NomeComputador();
}

bool CalculosAutoEmDia(JanelasCalculos& janelas)
{
    if (!baseAberta())
        return true;
    janelas.deixarCorrerEventos();
    janelas.deixarCorrerEventos();
    if (!PerfilComCalculos(Arranque::PerfilUtilizador))
        return true;
    if (adiado())
        return true;
    janelas.deixarCorrerEventos();
    if (janelas.outraJanelaAberta())
        return true;
    if (janelas.principalMinimizada())
        return true;
    bool pendentes = false;
    {
        Ocupado ocupado(janelas);
        pendentes = pendentesDesdeAUltima();
    }
    janelas.deixarCorrerEventos();
    return !pendentes;
}

void ExecutarCalculosAutomaticos(JanelasCalculos& janelas)
{
    if (!baseAberta())
        return;
    Lista lista;
    if (criarLista() <= 0)
        janelas.recalcularAcumulados();
    else
        janelas.pedirCalculos(TabelaCalculosDiarios());
    janelas.deixarCorrerEventos();
}

}  // namespace Mod_Data
