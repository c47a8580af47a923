#pragma once
#include <QString>

// Operator passwords: stored as a salted Argon2id hash; a stored value in the clear
// (as a delivered file holds the administrator's) is compared as it stands.
namespace Password {
QString hash(const QString& password);
bool isHashed(const QString& stored);
// The typed text, not trimmed, against the stored value; case counts.
bool matches(const QString& typed, const QString& stored);
}  // namespace Password
