#pragma once
#include <QObject>
#include <QString>

// One program per program folder: an exclusive lock on a file there, held while this
// object lives. The system drops the lock when the process ends, however it ends, so
// a lock file left behind by a crash does not keep the next start out.
class ProgramLock : public QObject {
public:
    explicit ProgramLock(QObject* parent = nullptr) : QObject(parent) {}
    ~ProgramLock() override;
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    enum class Result { Locked, HeldByAnother, Failed };
    // Takes the lock on the file at path (made if missing); a reason when not Locked.
    Result acquire(const QString& path, QString* reason);

private:
    int fd_ = -1;
};
