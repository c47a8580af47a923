#pragma once
#include <QString>

// The program's folder and the settings of the installation (VKRSJ.ini there).
namespace Settings {

QString homeDir();
void setHomeDir(const QString& dir);
// The folder from "--home DIR", else VKRSJ_HOME, else the executable's folder.
QString resolveHome(const QStringList& arguments);

QString iniPath();
QString databasePath();  // VKRSJData1.mdb in the program's folder
QString backupDir();     // 数据备份库
QString templateDir();   // 数据导入模版
QString logPath();       // VKRSJ.log, the reasons behind failures
QString lockPath();      // beside the real database file, held while a program uses it

// Reads the settings file; false with a reason naming the file when it is missing or incomplete.
bool load(QString* error);

QByteArray databasePassword();
QString adminDefaultPassword();
QString webAddress();
QString calculatorProgram();
// How long a statement waits for another program's lock before it fails
// (database/busy_timeout_ms; tests set it short): Database::kBusyTimeoutMs unless set.
int busyTimeoutMs();

inline constexpr const char* kDatabaseFile = "VKRSJData1.mdb";
inline constexpr const char* kIniFile = "VKRSJ.ini";

}  // namespace Settings
