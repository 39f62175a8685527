#pragma once
// A data folder opened as at start-up, the administrator logged in and
// Portuguese regional settings, for the code-table window tests; helpers
// to drive a modal edit dialog and to read a grid.

#include "core/ProgramState.h"
#include "masters/reference/fTbLista.h"
#include "platform/db/Connection.h"
#include "tests/support/DataFolderFixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTimer>

#include <functional>

class CodeTableFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        DataFolderFixture::SetUp();
        Arranque::NomeUtilizador = "Administrador";
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Arranque::NomeUtilizador.clear();
        DataFolderFixture::TearDown();
    }

    // Runs `accao` on the dialog that `abrir` shows modally; a dialog the
    // action leaves open is then closed without saving.
    template <typename Dialogo>
    static void comDialogo(const std::function<void()>& abrir, const std::function<void(Dialogo&)>& accao)
    {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<Dialogo*>(w);
                if (!d || !d->isVisible())
                    continue;
                visto = true;
                accao(*d);
                if (d->isVisible())
                    d->reject();
                return;
            }
        });
        abrir();
        EXPECT_TRUE(visto) << "no dialog was shown";
    }

    // The texts of a grid column, top to bottom.
    static QStringList coluna(const QTableView* grelha, int c)
    {
        QStringList textos;
        const QAbstractItemModel* m = grelha->model();
        for (int r = 0; r < m->rowCount(); ++r)
            textos << m->index(r, c).data().toString();
        return textos;
    }
    static int linhaActual(const fTbLista& lista) { return lista.Grelha->currentIndex().row(); }

    // A second workstation on the same work file.
    struct OutroPosto {
        OutroPosto() { connection.open(Arranque::DBase().path()); }
        void exec(const QString& sql, const QVariantList& params = {}) { connection.execute(sql, params); }
        db::Connection connection;
    };
};
