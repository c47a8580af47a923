#pragma once
#include "app/Umain1.h"
#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "support/CoreFixture.h"
#include "support/Keyboard.h"

// The same, with the seams that stand in for a person: recorded message boxes and
// dialogs, a shell and quit that do nothing, exports into the folder.
class DataFixture : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<Msg::Script> msgs;
    std::unique_ptr<Dialogs::Script> dialogs;
};

// The same, with the main window shown for a logged-in operator (the administrator).
class AppFixture : public DataFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows a main window for the operator, as after the login.
    void loginAs(const QString& name);
    TFmain1* main() const { return Fmain1; }
};

// The same, with the program's log written to the program folder, as it runs for a shop.
class LoggedAppFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // What the log holds so far.
    QString log() const;
};
