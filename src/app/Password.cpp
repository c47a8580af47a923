/*
 * Hashes operator passwords with libsodium's crypto_pwhash_str at the interactive limits and
 * checks typed text against a stored value, which is either such a hash or plain text.
 */
#include "app/Password.h"

#include <sodium.h>

#include <stdexcept>

namespace {
void initSodium()
{
    // The static makes sodium_init run once; a failed init is remembered, so every later call
    // throws again.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium cannot be initialised");
}
}  // namespace

namespace Password {

QString hash(const QString& password)
{
    initSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), pw.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // crypto_pwhash_str writes an ASCII, NUL-terminated string, which fromLatin1 takes whole.
    return QString::fromLatin1(out);
}

bool isHashed(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool matches(const QString& typed, const QString& stored)
{
    // A stored value without the $argon2 prefix is compared as plain text, exactly as typed.
    if (!isHashed(stored)) return typed == stored;
    initSodium();
    const QByteArray pw = typed.toUtf8();
    const QByteArray h = stored.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), pw.size()) == 0;
}

}  // namespace Password
