#pragma once
#include "data/TDM1.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh program folder with its settings and a new database, the data module opened
// on it and the clock fixed. Needs nothing of the windows.
class CoreFixture : public ::testing::Test {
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
};

// Processes pending events (deferred deletes too).
void settle();
