#pragma once
#include "data/Database.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Schema {

// The 29 tables of the database file, in their order.
QStringList tableNames();
// Makes a new keyed database file with every table, the indexes, one danwei row,
// the administrator (with adminPassword as given: in the clear, or already protected)
// and its twelve permissions. Only its owner may read the file. Refuses to touch an
// existing file. False with a reason on failure.
// The file is at the current version.
bool createDatabase(const QString& path, const QByteArray& key, const QString& adminPassword, QString* error = nullptr);
// The same at an older version (a file as an older program made it).
bool createDatabaseAt(const QString& path, const QByteArray& key, const QString& adminPassword, int version,
                      QString* error = nullptr);

// The file's version is PRAGMA user_version: the number of upgrade steps it has been
// through. A step is a few statements run in one transaction; a slow one (on a large
// file) is shown in a progress box. Statistics are not gathered: with them the planner
// falls back to full scans for the held-document queries.
struct Step {
    QString what;  // in words, for the progress box
    bool slow = false;
    QStringList statements;
};
const QVector<Step>& steps();
// The version of a file that has been through every step.
int currentVersion();
int fileVersion(Database& db);

// Told before each statement of a slow step and once when it is done: the version the
// step leads to, what it does, and how many of its statements have run.
using UpgradeProgress = std::function<void(int version, const QString& what, int done, int total)>;
// Takes an older file to the current version step by step; a step that fails is rolled
// back and the file keeps the version of the steps before it. A newer file is refused
// (OpenFailure::Newer) untouched.
FileCheck upgrade(Database& db, const UpgradeProgress& progress = {});
// The words after a newer file's reason: its version and the program's.
QString newerDetail(int fileVersion);

// A table's column as PRAGMA table_info gives it (the type in capitals).
struct Column {
    QString name;
    QString type;
    bool operator==(const Column&) const = default;
};
// The columns of the program's tables found in the open file; a missing table is left out.
QMap<QString, QVector<Column>> columns(Database& db);
// Whether every table of the program is in the open file with the columns (names and
// types) of a file of `version`, no more and no fewer; NotDatabase with the first
// difference in words.
FileCheck checkColumns(Database& db, int version);
// The columns every table has in a file of `version`.
QMap<QString, QVector<Column>> columnsAt(int version);

// The twelve permission keys, in their order.
QStringList permissionKeys();
inline const QString kAdmin = QStringLiteral("系统管理员");

}  // namespace Schema
