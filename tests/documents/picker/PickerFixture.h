/*
 * Provides the picker tests' holding, built fresh by SetUp, along with helpers to insert animals
 * and book lines, to open the picker and wait out its first reading, or to act on it once it opens
 * modally. SetUp also makes Portuguese the default locale, and TearDown puts back the C locale.
 * run sends each statement, with its values bound, through Arranque::Dados().connection().
 */
#pragma once
// A holding with pens and animals for the picker's tests: owner 7, holding
// "EXP1", pens 1 "Norte" and 2 "Sul", breed 901 "Mertolenga"; situation 1
// counts as present, 2 does not, 77 has no row.

#include "core/ProgramState.h"
#include "documents/picker/fGuiasSelAnimais.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaDadosTeste.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class PickerFixture : public ::testing::Test {
protected:
    // Both are static, so the static helpers ler and noSeletor can use them as well as the tests.
    static constexpr qint32 prop = 7;
    static inline const QString exp = QStringLiteral("EXP1");

    PastaDadosTeste pasta;

    static void run(const QString& sql, const QVariantList& valores = {})
    {
        Arranque::Dados().connection().execute(sql, valores);
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        run("INSERT INTO Proprietarios (Numero, Nome, Contribuinte) VALUES (7, 'Ana Lopes', '123456789')");
        run("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LocProducao) "
                   "VALUES (7, 'EXP1', 'Herdade do Monte', 'Évora')");
        run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES "
                   "(7, 'EXP1', 1, 'Norte'), (7, 'EXP1', 2, 'Sul'), (8, 'EXP1', 3, 'Alheio')");
        run("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Mertolenga')");
        // The codes are deleted before they are inserted, so 1 and 2 hold exactly these rows and
        // 77 is left with none.
        run("DELETE FROM TbSituacoes WHERE Codigo IN (1, 2, 77)");
        run("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Presente', 1), (2, 'Vendido', 0)");
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
    }

    struct Animal {
        // The defaults describe a present female of breed 901, in pen 1 of EXP1, owned by 7; a
        // test sets only the fields it cares about.
        QString auricular;
        qint32 parque = 1;
        qint32 situacao = 1;
        QVariant sexo = QStringLiteral("F");
        QVariant nascimento = QDate(2020, 5, 17);
        QVariant raca = 901;
        // An empty QVariant is bound as a null NumCasa.
        QVariant numCasa = {};
        double pesoEntrada = 0;
        qint32 proprietario = prop;
        QString exploracao = exp;
    };
    void animal(const Animal& a)
    {
        run("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, Sexo, DtNascimento, "
                   "Raca, NumCasa, PesoEntrada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {a.auricular, a.proprietario, a.exploracao, a.parque, a.situacao, a.sexo, a.nascimento, a.raca,
                    a.numCasa, a.pesoEntrada});
    }
    // n present animals "PT0000000001", ... in pens 1 and 2 alternately.
    void animais(int n)
    {
        // All n inserts go into one transaction and are committed together at the end.
        db::Transaction t(Arranque::DBase().connection());
        for (int i = 1; i <= n; ++i)
            animal({.auricular = QStringLiteral("PT%1").arg(i, 10, 10, QChar(u'0')), .parque = 2 - i % 2});
        t.commit();
    }
    void linhaLivro(const QString& auricular, qint32 linha, const QString& exploracao = exp)
    {
        run("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular) VALUES (?, ?, ?, ?)",
                   {prop, exploracao, linha, auricular});
    }

    // The picker on the holding, shown and done with its first reading.
    std::unique_ptr<fGuiasSelAnimais> abrir(qint32 maximo = 24, qint32 parque = 0)
    {
        auto w = std::make_unique<fGuiasSelAnimais>();
        w->nProprietario = prop;
        w->sExploracao = exp;
        w->nParque = parque;
        w->nMarcacoes = maximo;
        w->show();
        esperar(*w);
        return w;
    }
public:
    static void esperar(const fGuiasSelAnimais& w)
    {
        // Events are processed until Pronta is true; if the reading never ends, this loop never
        // returns.
        while (!w.Pronta())
            QApplication::processEvents();
    }

    // Runs accao on the modal picker once its first reading has ended.
    static void noSeletor(std::function<void(fGuiasSelAnimais&)> accao)
    {
        // The timer lives on the heap because noSeletor returns before the modal picker opens; the
        // timer deletes itself once the action has run.
        auto* relogio = new QTimer;
        QObject::connect(relogio, &QTimer::timeout, [relogio, accao] {
            // The timer fires every 5 ms, and each tick is ignored until the active modal widget
            // is a picker that is ready.
            auto* w = qobject_cast<fGuiasSelAnimais*>(QApplication::activeModalWidget());
            if (!w || !w->Pronta())
                return;
            // The timer is stopped before accao runs, so an event loop inside the action, such as
            // a click that closes the picker, cannot start the action a second time.
            relogio->stop();
            relogio->deleteLater();
            accao(*w);
        });
        relogio->start(5);
    }
};
