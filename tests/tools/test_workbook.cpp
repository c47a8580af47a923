#include "Fixtures.h"
#include "support/Workbooks.h"
#include "tools/Workbook.h"
#include "tools/WorkbookCells.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using Workbook::Rows;

// A first sheet that must be passed over, then the sheet asked for with an empty row
// and an empty cell inside.
const QVector<SheetData> kBook = {
    {"其他", {{QString("名称")}, {QString("不要")}}},
    {"Sheet1",
     {{QString("名称"), QString("联系电话"), QString("基本工资")},
      {QString("华强电子"), 13800138000.0, 1200.5},
      {},
      {QString("东方通讯"), QVariant(), 3000.0},
      {QString(" 含空格 "), QString("0755-1234"), -2.25}}},
};

const Rows kExpected = {
    {"名称", "联系电话", "基本工资"},
    {"华强电子", "13800138000", "1200.5"},
    {"东方通讯", "", "3000"},
    {" 含空格 ", "0755-1234", "-2.25"},
};

class WorkbookTest : public ::testing::TestWithParam<const char*> {
protected:
    QString write(const QVector<SheetData>& book)
    {
        const QString kind = GetParam();
        const QString path = dir.filePath(QStringLiteral("book.") + kind);
        const bool ok = kind == "xls" ? writeXls(path, book) : writeXlsx(path, book, kind == "inline.xlsx");
        EXPECT_TRUE(ok);
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_P(WorkbookTest, ReadsTheNamedSheetAsRowsOfTexts)
{
    const QString path = write(kBook);
    EXPECT_EQ(Workbook::readSheet(path, "Sheet1"), kExpected);
    EXPECT_EQ(Workbook::readSheet(path, "sheet1"), kExpected);
    EXPECT_EQ(Workbook::readSheet(path, "其他"), (Rows{{"名称"}, {"不要"}}));
}

TEST_P(WorkbookTest, RefusesWhatItCannotRead)
{
    const QString path = write(kBook);
    EXPECT_THROW(Workbook::readSheet(path, "Sheet2"), Workbook::Error);
    EXPECT_THROW(Workbook::readSheet(dir.filePath("missing.xls"), "Sheet1"), Workbook::Error);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const struct {
        const char* what;
        QByteArray content;
    } broken[] = {
        {"cut short", whole.left(whole.size() / 2)},
        {"only the signature", whole.left(8)},
        {"plain text", "名称,联系电话\n华强电子,1\n"},
        {"empty", ""},
    };
    for (const auto& b : broken) {
        const QString p = dir.filePath(QStringLiteral("broken.") + GetParam());
        QFile out(p);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(b.content);
        out.close();
        EXPECT_THROW(Workbook::readSheet(p, "Sheet1"), Workbook::Error) << b.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, WorkbookTest, ::testing::Values("xls", "xlsx", "inline.xlsx"),
                         [](const auto& test) { return QString(test.param).remove('.').toStdString(); });

TEST(WorkbookNumbers, AreWrittenWithTheirDigitsAndNoExponent)
{
    const struct {
        double value;
        const char* text;
        bool inexact;
    } cases[] = {
        {0, "0", false}, {-0.0, "0", false}, {-5, "-5", false}, {1200.5, "1200.5", false},
        {0.1 + 0.2, "0.3", false}, {13800138000, "13800138000", false}, {1e-7, "0.0000001", false},
        {123456789012345, "123456789012345", false}, {-999999999999999, "-999999999999999", false},
        {1e15, "1000000000000000", true}, {6222021234567890123.0, "6222021234567889920", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Workbook::numberText(c.value), c.text) << c.text;
        EXPECT_EQ(Workbook::inexactNumber(c.value), c.inexact) << c.text;
    }
}

TEST(WorkbookCellReferences, InTheFormsWritersUse)
{
    const struct {
        const char* ref;
        int row, col;
    } good[] = {{"A1", 0, 0}, {"$B$12", 11, 1}, {"Sheet1!C3", 2, 2}, {"'a.b!c'!$D$4", 3, 3},
                {"$'Sheet1'.$A$1", 0, 0}, {".E5", 4, 4}, {"XFD1048576", 1048575, 16383}};
    for (const auto& c : good) {
        int row = -1, col = -1;
        EXPECT_TRUE(Workbook::cellReference(c.ref, &row, &col)) << c.ref;
        EXPECT_EQ(std::pair(row, col), std::pair(c.row, c.col)) << c.ref;
    }
    for (const char* bad : {"", "A", "1", "A0", "XFE1", "A1048577", "A1B", "$"}) {
        int row = -1, col = -1;
        EXPECT_FALSE(Workbook::cellReference(bad, &row, &col)) << bad;
    }
}

// book.ods is made by tests/fixtures/make_book_ods.py.
TEST(WorkbookOds, ReadsRepeatedCellsAndPassesOverOtherSheets)
{
    const QString path = QStringLiteral(VKRSJ_FIXTURES "/book.ods");
    ASSERT_TRUE(QFile::exists(path));
    const Workbook::Sheet sheet = Workbook::read(path, "Sheet1");
    EXPECT_EQ(sheet.rows, (Rows{
                              {"名称", "联系电话", "基本工资"},
                              {"华强电子", "13800138000", "1200.5"},
                              {"东方通讯", "", "3000", "3000"},
                              {"末行"},
                          }));
    EXPECT_EQ(sheet.rowNumbers, (QVector<int>{1, 2, 6, 7}));
    EXPECT_THROW(Workbook::readSheet(path, "Sheet2"), Workbook::Error);
}

TEST(WorkbookOds, TextRunsAndHugeRepeatCounts)
{
    const QString row = QStringLiteral(
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>广州<text:span>88</text:span>号"
        "<text:s text:c=\"2\"/>3栋</text:p><text:p>二行</text:p></table:table-cell>"
        "<table:covered-table-cell/><table:table-cell office:value-type=\"float\" office:value=\"1.5\"><text:p>1.50</text:p>"
        "</table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell table:number-columns-repeated=\"16384\"/>"
        "</table:table-row><table:table-row><table:table-cell office:value-type=\"date\" office:date-value=\"2024-03-05\">"
        "<text:p>05/03/24</text:p></table:table-cell></table:table-row>");
    QTemporaryDir dir;
    const QString path = dir.filePath("runs.ods");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixtures::ods(QStringLiteral("<table:table table:name=\"Sheet1\">%1</table:table>").arg(row)));
    f.close();
    const Workbook::Sheet sheet = Workbook::read(path, "Sheet1");
    EXPECT_EQ(sheet.rows, (Rows{{"广州88号  3栋\n二行", "", "1.5"}, {"2024-03-05"}}));
    EXPECT_EQ(sheet.rowNumbers, (QVector<int>{1, 1048572}));

    // A text repeated over every cell of the sheet is refused at once.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(fixtures::ods(QStringLiteral(
        "<table:table table:name=\"Sheet1\"><table:table-row table:number-rows-repeated=\"1048576\">"
        "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"string\"><text:p>x</text:p>"
        "</table:table-cell></table:table-row></table:table>")));
    f.close();
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(Workbook::read(path, "Sheet1"), Workbook::Error);
    EXPECT_LT(clock.elapsed(), 2000);
}

class WorkbookFixture : public ::testing::TestWithParam<QString> {};

// Each workbook that a real program wrote reads cell by cell as what it was given.
TEST_P(WorkbookFixture, ReadsWhatTheProgramWrote)
{
    const QString path = fixtures::path(GetParam());
    ASSERT_TRUE(QFile::exists(path));
    const Workbook::Sheet want = fixtures::expected("Sheet1");
    ASSERT_FALSE(want.rows.isEmpty());
    const Workbook::Sheet got = Workbook::read(path, "Sheet1");
    EXPECT_EQ(got.rows, want.rows);
    EXPECT_EQ(got.rowNumbers, want.rowNumbers);
    EXPECT_TRUE(got.inexact.isEmpty());
    EXPECT_EQ(Workbook::readSheet(path, "说明"), fixtures::expected("说明").rows);

    const Workbook::Sheet isolated = Workbook::readIsolated(path, "Sheet1");
    EXPECT_EQ(isolated.rows, want.rows);
    EXPECT_EQ(isolated.rowNumbers, want.rowNumbers);
}

INSTANTIATE_TEST_SUITE_P(Programs, WorkbookFixture, ::testing::ValuesIn(fixtures::written()),
                         [](const auto& test) { return QString(test.param).replace('.', '_').toStdString(); });

TEST(WorkbookFixtures, ALongNumberInANumberCellIsMarked)
{
    const Workbook::Sheet sheet = Workbook::readIsolated(fixtures::path("long-number.xlsx"), "Sheet1");
    ASSERT_EQ(sheet.rows.size(), 3);
    EXPECT_EQ(sheet.rows[1][7], "440301199001011234");   // typed as text: kept
    EXPECT_FALSE(sheet.rows[2][7].contains('e'));
    EXPECT_EQ(sheet.inexact, (QVector<Workbook::CellRef>{{2, 7}}));
}

// The reader program's failures end in an Error (or Cancelled), never in this process.
TEST(WorkbookIsolation, ChildFailuresAreCleanErrors)
{
    QTemporaryDir dir;
    const QString program = Workbook::readerProgram();
    auto script = [&](const char* name, const char* body) {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    };
    const struct {
        const char* what;
        QString program;
        QString reason;   // empty: any
    } cases[] = {
        {"crash", script("crash", "kill -SEGV $$"), "读取程序异常结束，文件可能已损坏或过大"},
        {"hang", script("hang", "exec sleep 30"), "读取超时（超过 1 秒）"},
        {"reason", script("reason", "printf '工作簿文件已损坏'; exit 2"), "工作簿文件已损坏"},
        {"garbage", script("garbage", "printf 'abc'"), "读取程序的输出不完整"},
        {"missing", dir.filePath("none"), ""},
    };
    Workbook::setReaderTimeLimit(1);
    for (const auto& c : cases) {
        Workbook::setReaderProgram(c.program);
        QElapsedTimer clock;
        clock.start();
        try {
            Workbook::readIsolated(fixtures::path("openpyxl.xlsx"), "Sheet1");
            ADD_FAILURE() << c.what;
        } catch (const Workbook::Error& e) {
            if (!c.reason.isEmpty()) {
                EXPECT_EQ(e.text(), c.reason) << c.what;
            }
        }
        EXPECT_LT(clock.elapsed(), 5000) << c.what;
    }
    Workbook::setReaderProgram(script("slow", "exec sleep 30"));
    Workbook::setReaderTimeLimit(60);
    int asked = 0;
    EXPECT_THROW(Workbook::readIsolated(fixtures::path("openpyxl.xlsx"), "Sheet1", [&] { return ++asked > 3; }),
                 Workbook::Cancelled);
    Workbook::setReaderProgram(program);
}

// Damaged copies of every fixture: each is read or refused with an Error, quickly.
TEST(WorkbookFuzz, DamagedWorkbooksFailCleanly)
{
    QStringList files = fixtures::written();
    files << "long-number.xlsx" << "../book.ods";
    QTemporaryDir dir;
    const QString path = dir.filePath("mutant");
    int read = 0, refused = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QVector<QByteArray> mutants = fixtures::mutants(fixtures::bytes(fixtures::path(files[i])), unsigned(i + 1));
        for (int m = 0; m < mutants.size(); ++m) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(mutants[m]);
            f.close();
            QElapsedTimer clock;
            clock.start();
            try {
                Workbook::read(path, "Sheet1");
                ++read;
            } catch (const Workbook::Error&) {
                ++refused;
            }
            EXPECT_LT(clock.elapsed(), 5000) << files[i].toStdString() << " mutant " << m;
        }
    }
    std::printf("damaged workbooks: %d read, %d refused\n", read, refused);
}
