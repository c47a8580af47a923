#pragma once
#include "data/DataSource.h"
#include "data/Database.h"
#include "data/Dataset.h"
#include "data/Schema.h"

#include <QObject>
#include <QPointer>

// The data module: the one connection ADOC1, the table ATdanwei1 and the factory of
// the named datasets (AQ…) that each window creates for its own view of the data.
class TDM1 : public QObject {
    Q_OBJECT
public:
    explicit TDM1(QObject* parent = nullptr);
    ~TDM1() override;

    // Opens the database of the settings and takes an older file to the current version;
    // false when it cannot be opened, or is newer than the program (then left untouched).
    bool openDatabase();
    // Told about the slow upgrade steps while a file is upgraded (the progress box).
    Schema::UpgradeProgress upgradeProgress;
    static QString openErrorText() { return QStringLiteral("数据库文件丢失，软件无法运行，请重新复制本软件！"); }
    // Why the latest open or reconnect failed: the case and the reason in words.
    OpenFailure openFailure() const { return openFailure_; }
    QString openFailureReason() const { return openReason_; }
    // The message for the user: the words for a missing file where they apply, else
    // that the file cannot be opened; then the reason on its own line.
    QString openFailureMessage() const;

    Database ADOC1;
    Dataset* ATdanwei1 = nullptr;

    // A new dataset named as the data module's query (AQghs1 …) with its design SQL.
    Dataset* query(const QString& name, QObject* owner);
    // The design table of a query name, such as "ghs" for AQghs1.
    static QString tableOf(const QString& queryName);

    // The connection closed around file copies and reopened after.
    bool connected() const { return ADOC1.isOpen(); }
    void disconnect();
    bool reconnect();

    // Tells open windows which tables an action changed.
    void notifyChanged(const QStringList& tables);
    // The shop's print heading, danwei.mcdy (reopens ATdanwei1 if closed).
    QString printHeading();

private:
    bool opened(bool ok, const QString& reason);
    OpenFailure openFailure_ = OpenFailure::None;
    QString openReason_;

Q_SIGNALS:
    void tablesChanged(const QStringList& tables);
    void connectionChanged(bool connected);
};

extern QPointer<TDM1> DM1;
