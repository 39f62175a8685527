/*
 * Hands addresses to the opener a test installed, when there is one, and otherwise to the
 * desktop's default handler through QDesktopServices.
 */
#include "platform/sys/WebPage.h"

#include <QDesktopServices>

#include <utility>

namespace sys {

namespace {

UrlOpener& installedOpener()
{
    static UrlOpener opener;
    return opener;
}

}  // namespace

UrlOpener setUrlOpener(UrlOpener opener)
{
    return std::exchange(installedOpener(), std::move(opener));
}

bool openUrl(const QUrl& url)
{
    if (const UrlOpener& opener = installedOpener())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace sys
