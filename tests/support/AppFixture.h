#pragma once
#include "app/Umain1.h"
#include "data/TDM1.h"
#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "support/Keyboard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh program folder with its settings and a new database, the data module
// opened on it, and recorded message boxes and dialogs.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Database& db() { return DM1->ADOC1; }
    // The rows of `sql`, each as its cells joined by "|".
    QStringList rowTexts(const QString& sql);
    QString home() const { return dir_->path(); }
    // Writes the settings file of a program folder.
    static void writeSettings(const QString& folder, const QString& dbPassword = kDbPassword);

    static inline const QString kDbPassword = QStringLiteral("vk2014sj");
    static inline const QString kAdminPassword = QStringLiteral("888");

    std::unique_ptr<QTemporaryDir> dir_;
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

// Processes pending events (deferred deletes too).
void settle();
