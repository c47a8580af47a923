/*
 * Reads and writes the yhsz operator table through Database: lookup by name, a list in rowid
 * order, password checks through Password, adding with trimmed input and a duplicate check, a
 * password change once the old one matches, and removal together with the operator's quanxian
 * rows. Each refusal it checks comes back as an enum value, not as an exception.
 */
#include "app/Operators.h"

#include "app/Password.h"
#include "basic/BasicData.h"
#include "data/Database.h"
#include "data/Schema.h"

namespace Operators {

// Leading and trailing spaces are ignored; the rest must equal Schema::kAdmin exactly.
bool isAdministrator(const QString& name) { return name.trimmed() == Schema::kAdmin; }

bool exists(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("select yhmc from yhsz where yhmc = :n"), {{"n", name}});
}

QStringList names(Database& db)
{
    QStringList out;
    for (const auto& r : db.query(QStringLiteral("select yhmc from yhsz order by rowid")).rows) out << r[0].toString();
    return out;
}

std::optional<bool> checkPassword(Database& db, const QString& name, const QString& typed)
{
    const QVariant stored = db.scalar(QStringLiteral("select yhmm from yhsz where yhmc = :n"), {{"n", name}});
    // An invalid result stands for no matching row, so a missing operator gives nullopt while a
    // stored value, whatever it holds, is compared.
    if (!stored.isValid()) return std::nullopt;
    return Password::matches(typed, stored.toString());
}

AddResult add(Database& db, const QString& name, const QString& password, const QString& confirm)
{
    const QString n = name.trimmed();
    if (n.isEmpty()) return AddResult::EmptyName;
    // The passwords are compared after trimming, and the trimmed text is what gets hashed, so
    // typing "ab " and "ab" stores a hash of the same text.
    if (password.trimmed() != confirm.trimmed()) return AddResult::PasswordsDiffer;
    // The duplicate check uses the trimmed name and runs before the insert, so a refused name
    // writes nothing.
    if (Basic::nameTaken(db, QStringLiteral("yhsz"), QStringLiteral("yhmc"), n)) return AddResult::Duplicate;
    db.exec(QStringLiteral("insert into yhsz (yhmc, yhmm) values (:n, :p)"),
            {{"n", n}, {"p", Password::hash(password.trimmed())}});
    return AddResult::Added;
}

ChangeResult changePassword(Database& db, const QString& name, const QString& oldPassword, const QString& newPassword)
{
    // The optional tells apart a missing operator (empty) from a wrong old password (false).
    const std::optional<bool> ok = checkPassword(db, name, oldPassword);
    if (!ok) return ChangeResult::NoOperator;
    if (!*ok) return ChangeResult::WrongPassword;
    db.exec(QStringLiteral("update yhsz set yhmm = :p where yhmc = :n"),
            {{"n", name}, {"p", Password::hash(newPassword)}});
    return ChangeResult::Changed;
}

RemoveResult remove(Database& db, const QString& name)
{
    if (isAdministrator(name)) return RemoveResult::Administrator;
    // Both deletes sit inside one Transaction; if either exec throws, commit is never reached.
    Transaction t(db);
    db.exec(QStringLiteral("delete from quanxian where yh = :n"), {{"n", name}});
    db.exec(QStringLiteral("delete from yhsz where yhmc = :n"), {{"n", name}});
    t.commit();
    return RemoveResult::Removed;
}

}  // namespace Operators
