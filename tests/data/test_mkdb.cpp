/*
 * Runs the separately built tool at MKDB_PATH on a temporary folder that holds settings, and
 * checks the database file it makes. The file must be readable and writable by its owner only,
 * must not start with the plain SQLite header, must open with the password from the settings, and
 * must store the administrator's password as a hash. A second run must leave the file byte for
 * byte as it was.
 */
#include "support/CoreFixture.h"

#include "app/Password.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

namespace {

class MakeDatabaseTool : public CoreFixture {
protected:
    // Runs the tool on `folder`; its exit code.
    static int mkdb(const QString& folder)
    {
        QProcess p;
        p.start(QStringLiteral(MKDB_PATH), {folder});
        // The tool gets up to 60000 ms; a timeout or a crash gives -1, so it can never pass as a 0
        // exit code.
        if (!p.waitForFinished(60000)) return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    static QByteArray hashOf(const QString& path)
    {
        QFile f(path);
        // An unreadable file gives an empty hash.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
};

}  // namespace

TEST_F(MakeDatabaseTool, MakesAnOwnerOnlyFileWithTheAdministratorsPasswordProtected)
{
    QTemporaryDir folder;
    writeSettings(folder.path(), "Qw3Er5Ty");
    ASSERT_EQ(mkdb(folder.path()), 0);
    const QString path = QDir(folder.path()).filePath(Settings::kDatabaseFile);
    // The mode is masked to all permission bits, so the file must have exactly owner read and
    // owner write.
    EXPECT_EQ(
        std::filesystem::status(QFile::encodeName(path).toStdString()).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    }
    {
        Database made;
        ASSERT_TRUE(made.open(path, "Qw3Er5Ty"));
        const QString stored = made.scalar("select yhmm from yhsz where yhmc = :n", {{"n", Schema::kAdmin}}).toString();
        EXPECT_TRUE(Password::isHashed(stored)) << stored.toStdString();
        EXPECT_TRUE(Password::matches(kAdminPassword, stored));
        EXPECT_FALSE(Password::matches("889", stored));
    }
    // Run again: the file is left as it is.
    const QByteArray before = hashOf(path);
    ASSERT_EQ(mkdb(folder.path()), 0);
    EXPECT_EQ(hashOf(path), before);
}
