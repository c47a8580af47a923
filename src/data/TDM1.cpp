/*
 * Holds the program's single database connection and turns each failed open into a stored
 * OpenFailure case plus a reason for the user. openDatabase and reconnect both run through opened,
 * which upgrades an older file and then opens ATdanwei1 to prove the file holds the shop table.
 * Every failure path there leaves the connection closed. Windows get their datasets from query,
 * which looks up the design table of a query name, and learn of changes through the tablesChanged
 * and connectionChanged signals.
 */
#include "data/TDM1.h"

#include "data/Schema.h"
#include "data/Settings.h"

#include <QHash>

QPointer<TDM1> DM1;

namespace {
// Built once on first use; a name absent from it makes tableOf return an empty string.
const QHash<QString, QString>& queryTables()
{
    static const QHash<QString, QString> t = {
        {"AQck1", "ck"},     {"AQpp1", "pp"},     {"AQys1", "ys"},      {"AQpz1", "pz"},
        {"AQghs1", "ghs"},   {"AQkh1", "kh"},     {"AQyg1", "yg"},      {"AQcgz1", "cgglz"},
        {"AQcgc1", "cgglc"}, {"AQctz1", "ctglz"}, {"AQctc1", "ctglc"},  {"AQxsz1", "xsglz"},
        {"AQxsc1", "xsglc"}, {"AQyhsz1", "yhsz"}, {"AQxtz1", "xtglz"},  {"AQxtc1", "xtglc"},
        {"AQkcfx1", "kcfx"}, {"AQcgfx1", "cgfx"}, {"AQxsfx1", "xsfx"},  {"AQfkfx1", "fkfx"},
        {"AQskfx1", "skfx"}, {"AQszxm1", "szxm"}, {"AQszfx1", "szfx"},  {"AQcghz1", "cghz"},
        {"AQxshz1", "xshz"}, {"AQkchz1", "kchz"}, {"AQxstj3", "xstj3"}, {"AQquanxian1", "quanxian"},
    };
    return t;
}
}  // namespace

TDM1::TDM1(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM1"));
    ATdanwei1 = new Dataset(&ADOC1, QStringLiteral("ATdanwei1"), this);
    ATdanwei1->setSQL(QStringLiteral("select * from danwei"));
}

TDM1::~TDM1()
{
    // Cleared only when the global refers to this module, so destroying a second TDM1 leaves DM1
    // pointing at the live one.
    if (DM1 == this) DM1 = nullptr;
}

bool TDM1::openDatabase()
{
    // Closing first lets a repeated call start over on the path and password of the settings.
    ADOC1.close();
    QString reason;
    return opened(ADOC1.open(Settings::databasePath(), Settings::databasePassword(), &reason), reason);
}

// Records why the connection did not open; a file that opens but has no shop table is not ours.
// A file of an older version is upgraded here, one of a newer version refused before it is written.
bool TDM1::opened(bool ok, const QString& reason)
{
    openFailure_ = ok ? OpenFailure::None : ADOC1.failure();
    openReason_ = reason;
    if (openFailure_ == OpenFailure::WrongKey)
        openReason_ += QStringLiteral("（请核对 %1 中的数据库密码）").arg(QLatin1String(Settings::kIniFile));
    if (!ok) return false;
    const FileCheck upgraded = Schema::upgrade(ADOC1, upgradeProgress);
    if (!upgraded) {
        openFailure_ = upgraded.failure;
        openReason_ = upgraded.reason(ADOC1.path());
        ADOC1.close();
        return false;
    }
    try {
        ATdanwei1->open();
    } catch (const DbError& e) {
        const OpenFailure f = ADOC1.failureOfLastError();
        // A statement error of no known kind on the first table read means the file opened but is
        // not this program's database.
        openFailure_ = f == OpenFailure::Other ? OpenFailure::NotDatabase : f;
        openReason_ = describeFailure(openFailure_, ADOC1.path(), e.text());
        ADOC1.close();
        return false;
    }
    return true;
}

QString TDM1::openFailureMessage() const
{
    const QString first =
        openFailure_ == OpenFailure::Missing ? openErrorText() : QStringLiteral("数据库文件无法打开，软件无法运行！");
    return first + u'\n' + openReason_;
}

QString TDM1::tableOf(const QString& queryName) { return queryTables().value(queryName); }

Dataset* TDM1::query(const QString& name, QObject* owner)
{
    auto* ds = new Dataset(&ADOC1, name, owner);
    const QString table = tableOf(name);
    // Query names not in the table get a dataset with no SQL set.
    if (!table.isEmpty()) ds->setSQL(QStringLiteral("select *from ") + table);
    return ds;
}

void TDM1::disconnect()
{
    ADOC1.close();
    // Emitted on every call, whether or not the connection was open.
    Q_EMIT connectionChanged(false);
}

bool TDM1::reconnect()
{
    QString reason;
    // connectionChanged(true) is emitted only after the upgrade and the table check both pass.
    if (!opened(ADOC1.reopen(&reason), reason)) return false;
    Q_EMIT connectionChanged(true);
    return true;
}

void TDM1::notifyChanged(const QStringList& tables) { Q_EMIT tablesChanged(tables); }

QString TDM1::printHeading()
{
    // A DbError from this open is not caught here and reaches the caller.
    if (!ATdanwei1->active()) ATdanwei1->open();
    ATdanwei1->first();
    return ATdanwei1->text(QStringLiteral("mcdy"));
}
