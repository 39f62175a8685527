#pragma once
// What the library shows its hosts; everything else stays inside it.

#include <QtGlobal>

#if defined(CRIVEX1_LIBRARY)
#define CRIVEX1_EXPORT Q_DECL_EXPORT
#else
#define CRIVEX1_EXPORT Q_DECL_IMPORT
#endif
