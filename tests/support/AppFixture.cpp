#include "support/AppFixture.h"

#include "app/GuiLayouts.h"
#include "app/Quit.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Session.h"
#include "base/Shell.h"
#include "tools/WorkbookExport.h"

#include <QApplication>
#include <QSettings>

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void DataFixture::writeSettings(const QString& folder, const QString& dbPassword)
{
    QSettings ini(folder + QStringLiteral("/VKRSJ.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/password"), dbPassword);
    ini.setValue(QStringLiteral("admin/default_password"), kAdminPassword);
    ini.setValue(QStringLiteral("product/web_address"), QStringLiteral("https://www.vekora.cn"));
    ini.setValue(QStringLiteral("shell/calculator"), QStringLiteral("gnome-calculator"));
    ini.sync();
}

void DataFixture::SetUp()
{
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
    const auto fault = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    msgs = std::make_unique<Msg::Script>(fault);
    dialogs = std::make_unique<Dialogs::Script>(fault);
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
    Shell::setHandler([](const QString&) { return true; });
    WorkbookExport::setFolder(home() + QStringLiteral("/导出"));
    Quit::setHandler([] {});
    Session::instance().signOut();
    DM1 = new TDM1;
    ASSERT_TRUE(DM1->openDatabase());
    createReportLayouts();
}

void DataFixture::TearDown()
{
    delete DM1.data();
    settle();
    Shell::setHandler({});
    WorkbookExport::setFolder({});
    Quit::setHandler({});
    Clock::setFixed({});
    Log::setFile({});
    dialogs.reset();
    msgs.reset();
    dir_.reset();
}

void AppFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(DataFixture::SetUp());
    loginAs(Schema::kAdmin);
}

void AppFixture::loginAs(const QString& name)
{
    delete Fmain1.data();
    Fmain1 = new TFmain1;
    Fmain1->setOperator(name);
    Fmain1->resize(1024, 768);
    Fmain1->show();
    settle();
}

void AppFixture::TearDown()
{
    delete Fmain1.data();
    settle();
    DataFixture::TearDown();
}

QStringList DataFixture::rowTexts(const QString& sql)
{
    QStringList out;
    for (const auto& r : db().query(sql).rows) {
        QStringList cells;
        for (const QVariant& v : r) cells << v.toString();
        out << cells.join(u'|');
    }
    return out;
}
