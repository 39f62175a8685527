#include "controls/combo/ComboCPO.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"
#include "platform/db/Statement.h"

ComboCPO::ComboCPO(QWidget* parent) : ComboNum(815, parent)
{
    caixa()->setInputMask(QStringLiteral("0000-000;_"));
    escreverCaixa(textoZero());
}

// Read when the list is first used; before that a code is sought by its key.
std::unique_ptr<ModeloCodigos> ComboCPO::ModeloTbCPO(db::Connection& ligacao)
{
    auto carregar = [&ligacao] {
        db::Statement consulta(ligacao,
                               QStringLiteral("SELECT Codigo, Designacao FROM TbCPO ORDER BY Designacao COLLATE PT"));
        return ModeloCodigos::lerLinhas(consulta);
    };
    auto procurar = [&ligacao](qint64 codigo) {
        db::Statement consulta(ligacao, QStringLiteral("SELECT Codigo, Designacao FROM TbCPO WHERE Codigo = ?"));
        consulta.bind(1, codigo);
        return consulta.step() ? QVariantList{consulta.value(0), consulta.value(1)} : QVariantList();
    };
    return std::make_unique<ModeloCodigos>(QStringList{QStringLiteral("Codigo"), QStringLiteral("Designacao")},
                                           carregar, procurar);
}

QString ComboCPO::digitos() const
{
    QString d;
    for (const QChar c : caixa()->text()) {
        if (c.isDigit())
            d.append(c);
    }
    return d;
}

qint32 ComboCPO::numeroDaCaixa() const
{
    return digitos().left(7).toInt();
}

void ComboCPO::normalizarAoSair()
{
    const QString d = digitos();
    escreverCaixa(d.size() < 4 || d.size() > 7 ? textoZero() : d.leftJustified(7, u'0'));
}

void ComboCPO::aoEntrar()
{
    caixa()->setSelection(0, 8);
}

// The masked box has no read-only state.
void ComboCPO::aplicarLocked(bool locked)
{
    caixa()->setEnabled(!locked);
    lista()->setLocked(locked);
}
