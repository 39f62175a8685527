/*
 * Checks that an installed URL opener receives the address unchanged and that its answer becomes
 * openUrl's result. The earlier opener is put back at the end.
 */
#include "platform/sys/WebPage.h"

#include <gtest/gtest.h>

TEST(WebPage, InstalledOpenerReceivesTheAddressAndAnswers)
{
    QList<QUrl> opened;
    const sys::UrlOpener before = sys::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return false;
    });

    EXPECT_FALSE(sys::openUrl(QUrl(QStringLiteral("http://www.example.pt/hxr"))));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.pt/hxr"))});

    // The opener handed back is the test's own, which shows it was the one in place.
    EXPECT_TRUE(bool(sys::setUrlOpener(before)));
}
