#pragma once
#include <QObject>
#include <QString>

// One program per database file: an exclusive lock on a lock file beside the real
// database file (links resolved), held while this object lives. Restore and compaction
// replace the database file but not the lock file, so the lock holds through them. The
// system drops the lock when the process ends, however it ends, so a lock file left
// behind by a crash does not keep the next start out.
class ProgramLock : public QObject {
public:
    explicit ProgramLock(QObject* parent = nullptr) : QObject(parent) {}
    ~ProgramLock() override;
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    enum class Result { Locked, HeldByAnother, Failed };
    // Takes the lock on the file at path (made if missing) for the program of
    // programFolder, which the file then names; a reason when not Locked, naming the
    // folder of the program that holds it.
    Result acquire(const QString& path, const QString& programFolder, QString* reason);

private:
    int fd_ = -1;
};
