#include "data/BasicFields.h"
#include "data/Schema.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace BasicFields;

// Each kind's table is coherent: the dialog's rows numbered 1..n, one column once, the name
// first and required, a caption wherever a field shows.
TEST(BasicFieldsTest, EveryKindIsACoherentTable)
{
    for (const QString& table : tables()) {
        SCOPED_TRACE(table.toStdString());
        const Fields& fields = *ofTable(table);
        ASSERT_FALSE(fields.isEmpty());
        QSet<QString> columns;
        QList<int> places;
        for (const Field& f : fields) {
            EXPECT_FALSE(columns.contains(f.column)) << f.column.toStdString();
            columns.insert(f.column);
            places << f.dialogPlace;
            EXPECT_FALSE(f.caption.isEmpty() || f.label.isEmpty()) << f.column.toStdString();
            EXPECT_TRUE(f.shortCaption.isEmpty() != (f.inChoice() || f.printed)) << f.column.toStdString();
            EXPECT_EQ(f.choices().isEmpty(), f.input != Input::Sex) << f.column.toStdString();
        }
        std::sort(places.begin(), places.end());
        for (int i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], i + 1);
        const Field& name = fields.first();
        EXPECT_TRUE(name.required && name.imported() && name.inChoice() && name.printed);
        EXPECT_EQ(name.input, Input::Text);
        EXPECT_EQ(name.dialogPlace, 1);
    }
    EXPECT_EQ(ofTable("ck"), nullptr);
}

// The tables as first made are a stored format: a field that comes in later is left out
// of them and added by the upgrade step of its version, with its type.
TEST(BasicFieldsTest, ALaterFieldIsAddedByItsVersionsStep)
{
    Field salary = employee()[6];
    ASSERT_EQ(salary.input, Input::Salary);
    Field later = party()[1];
    later.column = "wz";
    later.since = 2;
    salary.column = "ed";
    salary.since = 2;
    const Fields fields = {party()[0], later, salary, party()[2]};
    EXPECT_EQ(columnsSql(fields), "mc TEXT, lxdh TEXT");
    EXPECT_TRUE(addedColumns("t", fields, 0).isEmpty());
    EXPECT_TRUE(addedColumns("t", fields, 1).isEmpty());

    Database db;
    ASSERT_TRUE(db.openInMemory());
    db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, " + columnsSql(fields) + ")");
    for (const QString& s : addedColumns("t", fields, 2)) db.exec(s);
    const RowSet info = db.query("PRAGMA table_info(t)");
    QStringList found;
    for (const auto& row : info.rows) found << row[1].toString() + ' ' + row[2].toString();
    EXPECT_EQ(found, QStringList({"id INTEGER", "mc TEXT", "lxdh TEXT", "wz TEXT", "ed REAL"}));
}

// The three tables as a file of version 0 holds them: a field added with version 0 would
// make every older file look foreign.
TEST(BasicFieldsTest, TheTablesAsFirstMadeStayAsStored)
{
    const QString party =
        "id INTEGER,mc TEXT,lxr TEXT,lxdh TEXT,lxcz TEXT,lxdz TEXT,yb TEXT,yhmc TEXT,yhzh TEXT,bz TEXT";
    const QMap<QString, QString> stored = {
        {"ghs", party},
        {"kh", party},
        {"yg", "id INTEGER,xm TEXT,xb TEXT,zw TEXT,bm TEXT,dh TEXT,dz TEXT,jbgz REAL,sfz TEXT,bz TEXT"}};
    const auto first = Schema::columnsAt(0);
    for (const QString& table : tables()) {
        QStringList has;
        for (const Schema::Column& c : first.value(table)) has << c.name + ' ' + c.type;
        EXPECT_EQ(has.join(','), stored.value(table)) << table.toStdString();
    }
}
