/*
 * Holds the program's locations and the settings read from its ini file in one process-wide Values
 * record. The home folder decides every path: resolveHome picks it from the command line or
 * environment, setHomeDir stores it, and the path functions derive the ini, database, backup,
 * template, log and lock paths from it. load fills the values from the ini file; before it runs,
 * the getters return empty strings and the database's default busy timeout.
 */
#include "data/Settings.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
struct Values {
    QString home;
    QByteArray dbPassword;
    QString adminPassword;
    QString web;
    QString calculator;
    int busyTimeoutMs = Database::kBusyTimeoutMs;
};
Values& values()
{
    static Values v;
    return v;
}
}  // namespace

namespace Settings {

QString homeDir()
{
    // Until setHomeDir is called, the executable's folder is taken and kept.
    if (values().home.isEmpty()) values().home = QCoreApplication::applicationDirPath();
    return values().home;
}

void setHomeDir(const QString& dir) { values().home = QDir(dir).absolutePath(); }

QString resolveHome(const QStringList& args)
{
    // --home with a folder after it wins, then VKRSJ_HOME, then the executable's folder; a
    // trailing --home with nothing after it is ignored, and a relative folder is made absolute
    // against the current directory.
    const int i = args.indexOf(QStringLiteral("--home"));
    if (i >= 0 && i + 1 < args.size()) return QDir(args[i + 1]).absolutePath();
    const QString env = qEnvironmentVariable("VKRSJ_HOME");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString iniPath() { return QDir(homeDir()).filePath(QLatin1String(kIniFile)); }
QString databasePath() { return QDir(homeDir()).filePath(QLatin1String(kDatabaseFile)); }
QString backupDir() { return QDir(homeDir()).filePath(QStringLiteral("数据备份库")); }
QString templateDir() { return QDir(homeDir()).filePath(QStringLiteral("数据导入模版")); }
QString logPath() { return QDir(homeDir()).filePath(QStringLiteral("VKRSJ.log")); }
// Beside the file that the database path reaches, so that every path to it finds one lock.
QString lockPath()
{
    // canonicalFilePath is empty while the database file does not exist, so the plain path is used
    // then.
    const QString real = QFileInfo(databasePath()).canonicalFilePath();
    return (real.isEmpty() ? databasePath() : real) + QStringLiteral(".lock");
}

bool load(QString* error)
{
    const QString path = iniPath();
    const QFileInfo fi(path);
    if (!fi.isFile() || !fi.isReadable()) {
        if (error) *error = QStringLiteral("设置文件 %1 不存在或无法读取。").arg(path);
        return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        if (error) *error = QStringLiteral("设置文件 %1 格式错误。").arg(path);
        return false;
    }
    Values& v = values();
    // The password is kept as UTF-8 bytes.
    v.dbPassword = ini.value(QStringLiteral("database/password")).toString().toUtf8();
    v.adminPassword = ini.value(QStringLiteral("admin/default_password")).toString();
    v.web = ini.value(QStringLiteral("product/web_address")).toString();
    v.calculator = ini.value(QStringLiteral("shell/calculator"), QStringLiteral("gnome-calculator")).toString();
    bool number = false;
    // A value that is not a number or is negative falls back to the database's default: "-1" or
    // "abc" gives kBusyTimeoutMs, while "0" is kept.
    const int wait = ini.value(QStringLiteral("database/busy_timeout_ms")).toInt(&number);
    v.busyTimeoutMs = number && wait >= 0 ? wait : Database::kBusyTimeoutMs;
    // Checked after the other values are stored, so they stay set even when load fails here.
    if (v.dbPassword.isEmpty()) {
        if (error) *error = QStringLiteral("设置文件 %1 缺少数据库密码（database/password）。").arg(path);
        return false;
    }
    return true;
}

QByteArray databasePassword() { return values().dbPassword; }
QString adminDefaultPassword() { return values().adminPassword; }
QString webAddress() { return values().web; }
QString calculatorProgram() { return values().calculator; }
int busyTimeoutMs() { return values().busyTimeoutMs; }

}  // namespace Settings
