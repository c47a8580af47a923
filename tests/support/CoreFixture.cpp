/*
 * Gives each test a fresh program folder: a settings file, a newly created database, a fixed
 * clock, no signed-in operator and the data module opened on that database. TearDown releases them
 * in reverse. settle() pumps pending events, deferred deletes among them, so objects released with
 * deleteLater are gone before the next step.
 */
#include "support/CoreFixture.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Session.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCoreApplication>
#include <QSettings>

void settle()
{
    // Three rounds, because handling events or deleting objects can post more of both;
    // DeferredDelete is sent explicitly because processEvents alone may leave deleteLater objects
    // in place outside a running event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void CoreFixture::writeSettings(const QString& folder, const QString& dbPassword)
{
    QSettings ini(folder + QStringLiteral("/VKRSJ.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/password"), dbPassword);
    ini.setValue(QStringLiteral("admin/default_password"), kAdminPassword);
    ini.setValue(QStringLiteral("product/web_address"), QStringLiteral("https://www.vekora.cn"));
    ini.setValue(QStringLiteral("shell/calculator"), QStringLiteral("gnome-calculator"));
    // A locked file is reported after this wait, not after the program's five seconds.
    ini.setValue(QStringLiteral("database/busy_timeout_ms"), 300);
    ini.sync();
}

void CoreFixture::SetUp()
{
    // The settings are written before Settings::load reads them, the home folder is set before the
    // log path is taken from it, and the database is created before the data module opens it.
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    writeSettings(home());
    Settings::setHomeDir(home());
    Log::setFile(Settings::logPath());
    QString error;
    ASSERT_TRUE(Settings::load(&error)) << error.toStdString();
    ASSERT_TRUE(Schema::createDatabase(Settings::databasePath(), Settings::databasePassword(),
                                       Settings::adminDefaultPassword(), &error))
        << error.toStdString();
    // A fixed clock gives document numbers and stored dates the same values on every run.
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
    // Clears any operator left signed in by an earlier test.
    Session::instance().signOut();
    DM1 = new TDM1;
    ASSERT_TRUE(DM1->openDatabase());
}

void CoreFixture::TearDown()
{
    // The data module is deleted and settled before the clock and log are reset and the folder
    // with its database is removed.
    delete DM1.data();
    settle();
    Clock::setFixed({});
    Log::setFile({});
    dir_.reset();
}

QStringList CoreFixture::rowTexts(const QString& sql)
{
    QStringList out;
    // A null value becomes an empty cell.
    for (const auto& r : db().query(sql).rows) {
        QStringList cells;
        for (const QVariant& v : r) cells << v.toString();
        out << cells.join(u'|');
    }
    return out;
}
