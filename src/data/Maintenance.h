#pragma once
#include "data/Database.h"
#include "data/Schema.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// Work on the database file as a whole: backup, restore, compaction, clearing.
// The file functions expect the program's own connection to be closed.
namespace Maintenance {

// "VKRSJ" + yyyymmdd, the backup's default name without its extension.
QString backupBaseName(const QDate& day);
// The default backup file: the backup folder + backupBaseName + ".bak".
QString defaultBackupPath(const QDate& day);
// A browsed name with ".bak" appended unless it already contains it.
QString withBakSuffix(const QString& name);
inline const QString kBackupFilter = QStringLiteral("数据备份文件 (*.bak)");

// Copies the database file to target, replacing it, and reads the copy back to check it.
// An incomplete copy is removed. The copy is readable by its owner only. False with a
// reason on failure.
bool backup(const QString& dbPath, const QString& target, QString* error = nullptr);

// Whether the file opens with the key, passes the integrity check, has a version this
// program opens or upgrades and holds every table with the columns of that version.
FileCheck checkDatabase(const QString& path, const QByteArray& key);

// The file a database path names, links resolved (the path itself while it is missing).
QString realPath(const QString& dbPath);

// Puts the backup source in place of the database file: it is copied beside the
// database first and checked there; the database file is replaced only by a good copy.
// A backup of another installation opens with that one's password (sourceKey) and is
// keyed with `key` before it replaces the database; a backup of an older version is
// upgraded there. The refusal's reason names `source`. A link to the database is
// followed: the copies sit beside the real file, which is replaced, not the link.
FileCheck restore(const QString& source, const QString& dbPath, const QByteArray& key, const QByteArray& sourceKey = {},
                  const Schema::UpgradeProgress& progress = {});

// Compacts the file in place with the same password through its real path + ".tmp".
// On failure the file stays as it was and no ".tmp" is left.
bool CompactDatabase(const QString& path, const QByteArray& key, QString* error = nullptr);

// Removes the working copies that a restore or compaction killed half-way left beside
// the database (or beside the real file it links to), with their journals; returns them.
// Only for a program that holds the database's lock.
QStringList removeWorkingCopies(const QString& dbPath);

// The clearing groups, in the order their boxes are processed. What stays must still
// add up: the payment rows of the documents a group removes go with them, and once the
// payment rows are gone a posted document has paid nothing and owes its whole due amount.
struct ClearGroup {
    QString box;
    QString caption;
    QStringList tables;   // emptied
    QStringList settled;  // changed so that payments and paid amounts agree, by:
    QStringList before;   // statements run before the tables are emptied
    QStringList after;    // and after
};
const QVector<ClearGroup>& clearGroups();

// Clears the ticked groups (indexes into clearGroups()) in one transaction and returns
// the tables it changed, in order. Throws DbError; then nothing is changed.
QStringList clear(Database& db, const QVector<int>& ticked);

}  // namespace Maintenance
