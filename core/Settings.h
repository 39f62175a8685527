#pragma once
// The two settings stores: the shared settings file of the data folder
// (HXR.ini, through platform/ini) and the per-workstation store under "HXR".

#include <QString>

QString LerIni(const QString& seccao, const QString& chave, const QString& omissao);
void GravarIni(const QString& seccao, const QString& chave, const QString& valor);
QString LerSetting(const QString& seccao, const QString& chave, const QString& omissao);
bool GravarSetting(const QString& seccao, const QString& chave, const QString& valor);

// Path of the shared settings file for the current work drive.
QString CaminhoIni();
