#pragma once
// Opens a web address in the user's browser. Tests install an opener of
// their own that records the address.

#include <QUrl>

#include <functional>

namespace sys {

using UrlOpener = std::function<bool(const QUrl& url)>;

// Installs the opener used from now on and returns the one it replaces; an
// empty opener brings back the desktop's browser.
UrlOpener setUrlOpener(UrlOpener opener);

// False when the address could not be handed to a browser.
bool openUrl(const QUrl& url);

}  // namespace sys
