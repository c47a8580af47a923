#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The operators of yhsz: names, passwords (always written hashed) and removal.
namespace Operators {

bool isAdministrator(const QString& name);
bool exists(Database& db, const QString& name);
// Every operator's name, in table order.
QStringList names(Database& db);

// The typed password against the operator's stored one; nullopt when no such operator.
std::optional<bool> checkPassword(Database& db, const QString& name, const QString& typed);

enum class AddResult { Added, EmptyName, PasswordsDiffer, Duplicate };
// Adds an operator; the name and both passwords are trimmed first. A name that differs
// from an operator's only in letter case is a duplicate.
AddResult add(Database& db, const QString& name, const QString& password, const QString& confirm);

enum class ChangeResult { Changed, NoOperator, WrongPassword };
// Sets a new password (as typed, may be empty) once the old one matches.
ChangeResult changePassword(Database& db, const QString& name, const QString& oldPassword, const QString& newPassword);

enum class RemoveResult { Removed, Administrator };
// Deletes the operator's permission rows, then the operator, in one transaction.
RemoveResult remove(Database& db, const QString& name);

}  // namespace Operators
