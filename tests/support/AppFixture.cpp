/*
 * Builds the fixtures above the core one. DataFixture routes message boxes and dialogs to scripts
 * that report unplanned ones as test failures, and stubs the shell, quit and export folder;
 * AppFixture adds a main window for a signed-in operator; LoggedAppFixture writes the log into the
 * test's folder. Each TearDown undoes its own SetUp before calling its base.
 */
#include "support/AppFixture.h"

#include "app/GuiLayouts.h"
#include "app/Quit.h"
#include "data/Schema.h"
#include "base/Session.h"
#include "base/Log.h"
#include "base/Shell.h"
#include "tools/WorkbookExport.h"

#include <QFile>

void DataFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(CoreFixture::SetUp());
    // Every problem a script reports becomes a non-fatal failure of the running test.
    const auto fault = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    msgs = std::make_unique<Msg::Script>(fault);
    dialogs = std::make_unique<Dialogs::Script>(fault);
    // Shell commands report success without running anything.
    Shell::setHandler([](const QString&) { return true; });
    WorkbookExport::setFolder(home() + QStringLiteral("/导出"));
    Quit::setHandler([] {});
    createReportLayouts();
}

void DataFixture::TearDown()
{
    // The data module is deleted, and its deferred deletes are run, before the stubs are removed.
    delete DM1.data();
    settle();
    Shell::setHandler({});
    WorkbookExport::setFolder({});
    Quit::setHandler({});
    dialogs.reset();
    msgs.reset();
    CoreFixture::TearDown();
}

void AppFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(DataFixture::SetUp());
    loginAs(Schema::kAdmin);
}

void AppFixture::loginAs(const QString& name)
{
    // Any earlier main window is removed first, so the new one is built for the operator just
    // signed in.
    delete Fmain1.data();
    Session::instance().signIn(name);
    Fmain1 = new TFmain1;
    // A fixed size keeps the layouts the same on every run.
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

void LoggedAppFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
    // Moves the log from the path CoreFixture set to a file that log() can read back.
    Log::setFile(home() + "/VKRSJ.log");
}

void LoggedAppFixture::TearDown()
{
    Log::setFile({});
    AppFixture::TearDown();
}

QString LoggedAppFixture::log() const
{
    QFile f(home() + "/VKRSJ.log");
    // A missing or unreadable file reads as an empty log.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
