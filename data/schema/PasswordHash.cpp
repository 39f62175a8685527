/*
 * Hashes and verifies user passwords as libsodium Argon2id strings, always over the upper-cased
 * UTF-8 text so case never matters. Each call that uses the library initialises it first. The cost
 * variables affect only new hashes, since verification reads the cost stored in each hash string.
 */
#include "data/schema/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace password {

namespace {

// The login ignores case, so the hash is of the upper-case password.
QByteArray comparable(const QString& typed)
{
    return typed.toUpper().toUtf8();
}

// The cost of a new hash; the tests lower it (see useLowestCost).
unsigned long long opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
std::size_t memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void initialise()
{
    // sodium_init returns 1 when already initialised, so calling it before each use costs nothing;
    // only a negative answer is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

bool isHash(const QString& stored)
{
    return stored.size() > 20 && stored.startsWith(QStringLiteral("$argon2id$"));
}

QString hash(const QString& typed)
{
    initialise();
    const QByteArray secret = comparable(typed);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.constData(), static_cast<unsigned long long>(secret.size()),
                          opsLimit, memLimit)
        != 0)
        throw std::runtime_error("password hashing failed");
    // The library writes a zero-terminated ASCII string, so Latin-1 keeps it byte for byte.
    return QString::fromLatin1(out);
}

void useLowestCost()
{
    opsLimit = crypto_pwhash_OPSLIMIT_MIN;
    memLimit = crypto_pwhash_MEMLIMIT_MIN;
}

bool matches(const QVariant& stored, const QString& typed)
{
    const QString hashText = stored.isNull() ? QString() : stored.toString();
    // Null and empty both mean no password: only an empty typed password matches, without
    // consulting the library.
    if (hashText.isEmpty())
        return typed.isEmpty();
    initialise();
    const QByteArray secret = comparable(typed);
    return crypto_pwhash_str_verify(hashText.toLatin1().constData(), secret.constData(),
                                    static_cast<unsigned long long>(secret.size()))
           == 0;
}

}  // namespace password
