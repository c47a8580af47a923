#pragma once
#include <QString>
#include <QStringList>

class Database;

namespace Schema {

// The 29 tables of the database file, in their order.
QStringList tableNames();
// Makes a new keyed database file with every table, the indexes, one danwei row,
// the administrator (with adminPassword as given: in the clear, or already protected)
// and its twelve permissions. Only its owner may read the file. Refuses to touch an
// existing file. False with a reason on failure.
bool createDatabase(const QString& path, const QByteArray& key, const QString& adminPassword,
                    QString* error = nullptr);

// Adds the indexes that a file made before them lacks (run at every start; cheap when
// they are there). Statistics are not gathered: with them the planner falls back to
// full scans for the held-document queries.
void ensureIndexes(Database& db);

// The twelve permission keys, in their order.
QStringList permissionKeys();
inline const QString kAdmin = QStringLiteral("系统管理员");

}  // namespace Schema
