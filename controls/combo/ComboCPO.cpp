/*
 * Adapts ComboNum to postal codes by masking the code box and reading only its digits. digitos
 * drops the hyphen and the prompts. numeroDaCaixa reads up to seven digits as one number, and
 * normalizarAoSair rewrites the box before ComboNum's lookup. ModeloTbCPO builds the rows from
 * TbCPO, ordered by Designacao.
 */
#include "controls/combo/ComboCPO.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"

ComboCPO::ComboCPO(QWidget* parent) : ComboNum(815, parent)
{
    caixa()->setInputMask(QStringLiteral("0000-000;_"));
    escreverCaixa(textoZero());
}

std::unique_ptr<ModeloCodigos> ComboCPO::ModeloTbCPO(db::Connection& ligacao)
{
    return ModeloCodigos::daConsulta(ligacao, QStringLiteral("SELECT Codigo, Designacao FROM TbCPO ORDER BY Designacao COLLATE PT"));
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
    // For example, "1234-567" reads as 1234567, and an empty mask reads as 0.
    return digitos().left(7).toInt();
}

void ComboCPO::normalizarAoSair()
{
    const QString d = digitos();
    // For example, "12345" becomes "1234500", while "123" becomes "0000000".
    escreverCaixa(d.size() < 4 || d.size() > 7 ? textoZero() : d.leftJustified(7, u'0'));
}

void ComboCPO::aoEntrar()
{
    // Eight positions cover four digits, the hyphen and three digits.
    caixa()->setSelection(0, 8);
}

// The masked box has no read-only state.
void ComboCPO::aplicarLocked(bool locked)
{
    caixa()->setEnabled(!locked);
    lista()->setLocked(locked);
}
