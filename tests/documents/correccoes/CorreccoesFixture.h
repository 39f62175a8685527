#pragma once
// Saved documents as their saves leave them, written row by row into an
// empty generated folder: a Mod.253 guide or a declaration with its lines,
// the book lines that carry it in each holding, and the animals whose last
// guide it is.

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

class CorreccoesFixture : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    static inline const QDate kDia{2026, 3, 10};

    // A kind of Mod.253 guide and the sides of the book it writes on.
    struct TipoGuia {
        int sentido;
        int saiPara;
        bool origem;
        bool destino;
    };
    static constexpr TipoGuia kTiposGuia[] = {
        {1, 0, true, false}, {1, 1, true, false}, {1, 2, true, true}, {0, 0, false, true}, {7, 2, false, false}};

    static QString hoje() { return Relogio::Hoje().toString(Qt::ISODate); }
    static QString animal(int i) { return QStringLiteral("PT%1").arg(i, 9, 10, QLatin1Char('0')); }
    QString despejo() { return gerador::despejar(Arranque::Dados().connection()); }
    int contar(const QString& sql, const QVariantList& v = {}) { return pasta.valor(sql, v).toInt(); }

    // Nothing left of the guides, their animals and their book lines.
    void limparGuias()
    {
        for (const char* t : {"Animais", "Livros", "LivrosAlt", "Guias253", "Guias253L"})
            pasta.exec(QString("DELETE FROM ") + t);
    }
    // A Mod.253 guide of n animals, origin 1/ORIG, destination 2/DEST,
    // with the animals' last guide on it.
    void guia253(const QString& numero, int sentido, int saiPara, int n = 2)
    {
        pasta.exec("INSERT INTO Guias253 (Numero, DtSaida, DtEntrada, Sentido, SaiPara, OrigemProp, OrigemExp,"
                   " DestinoProp, DestinoExp, Impressa) VALUES (?, ?, ?, ?, ?, 1, 'ORIG', 2, 'DEST', 0)",
                   {numero, kDia, kDia.addDays(1), sentido, saiPara});
        for (int i = 1; i <= n; ++i) {
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)", {numero, i, animal(i)});
            pasta.exec("INSERT INTO Animais (Auricular, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia) VALUES (?, ?, 253, ?)",
                       {animal(i), numero, kDia});
        }
    }
    // One book line of holding p/e that carries the document on one side.
    void linha(qint32 p, const QString& e, int linha, const QString& auricular, bool saida, const QString& documento,
               int tipo, int eliminada = 0, const QString& tabela = QStringLiteral("Livros"))
    {
        const QString lado = saida ? "Sai" : "Ent";
        pasta.exec(QString("INSERT INTO %1 (Proprietario, Exploracao, Linha, Auricular, %2Documento, %2DocumentoTipo,"
                           " %2DocumentoData, %3, LinhaEliminada, DtControlo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?,"
                           " '2026-01-01')")
                       .arg(tabela, lado, saida ? "SaiDataSaida" : "EntDataEntrada"),
                   {p, e, linha, auricular, documento, tipo, kDia, kDia.addDays(-1), eliminada});
    }
    // The book lines of every holding that the guide's n animals touch.
    void livros253(const QString& numero, int n = 2)
    {
        for (int i = 1; i <= n; ++i) {
            linha(1, "ORIG", i, animal(i), true, numero, 253);
            linha(2, "DEST", 10 + i, animal(i), false, numero, 253);
        }
    }
    // Every current book line passed to the history.
    void passarAHistorico()
    {
        const QString campos = QStringLiteral(
            "Proprietario, Exploracao, Linha, Auricular, EntDocumento, EntDocumentoTipo, EntDocumentoData,"
            " EntDataEntrada, SaiDocumento, SaiDocumentoTipo, SaiDocumentoData, SaiDataSaida, LinhaEliminada,"
            " DtControlo");
        pasta.exec("INSERT INTO LivrosHST (" + campos + ") SELECT " + campos + " FROM Livros");
        pasta.exec("DELETE FROM Livros");
    }
    QStringList registo()
    {
        return pasta.linhas("SELECT Proprietario, Exploracao, Linha, Campo, ValorAnt, ValorPos, Utilizador, Obs"
                            " FROM LivrosAlt ORDER BY ID");
    }
};
