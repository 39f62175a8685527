#pragma once
// The book lines of one holding that a Mod.253 exit guide closed with an
// exit to a slaughterhouse between two dates (whole days), deleted lines
// out and lines whose deleted flag was never set kept, each with the
// slaughterhouse's name.

#include "controls/listings/ConsultaListagem.h"

namespace ConsultaAbates {

listagens::ConsultaListagem Consulta(qint32 proprietario, const QString& exploracao, const QDate& de,
                                     const QDate& ate);

}  // namespace ConsultaAbates
