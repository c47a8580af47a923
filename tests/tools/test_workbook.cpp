/*
 * Tests the workbook reader that turns one named sheet of an .xls, .xlsx or .ods file into rows of
 * texts; writeXls, writeXlsx, fixtures::ods and fixtures::xlsx build the inputs. Workbook::read
 * returns the rows with their sheet row numbers and the cells marked inexact, while readSheet
 * returns only the rows. readIsolated reads through a separate reader program under a time limit
 * and an optional cancel check. Failures end in Workbook::Error, carrying a Chinese text and a
 * detail, or in Cancelled. Some tests swap the process-wide reader program or time limit and set
 * the program back at the end.
 */
#include "Fixtures.h"
#include "support/Workbooks.h"
#include "tools/Workbook.h"
#include "tools/WorkbookCells.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// What kBook's Sheet1 reads as. The empty row is gone and the missing cell is an empty text.
// Numbers lose trailing zeros and exponents (13800138000.0 becomes 13800138000, 3000.0 becomes
// 3000), and the spaces around a text are kept.
const Rows kExpected = {
    {"名称", "联系电话", "基本工资"},
    {"华强电子", "13800138000", "1200.5"},
    {"东方通讯", "", "3000"},
    {" 含空格 ", "0755-1234", "-2.25"},
};

// The refusals a clerk reads are Chinese; the parser's words and the package's part
// names go to the detail for the log.
bool plainChinese(QString text)
{
    // Words allowed to stay in Latin letters are removed first, and any ASCII letter left makes
    // the text fail. Digits and spaces pass, so a text such as 超过32 MB passes once MB is removed.
    for (const char* word : {"Excel", "xlsx", "xls", "ODS", "Sheet1", "MB"}) text.remove(QLatin1String(word));
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// Runs each test for three writers: .xls, .xlsx with shared strings, and .xlsx with inline
// strings.
class WorkbookTest : public ::testing::TestWithParam<const char*> {
protected:
    QString write(const QVector<SheetData>& book)
    {
        const QString kind = GetParam();
        const QString path = dir.filePath(QStringLiteral("book.") + kind);
        // The inline flag is true only for inline.xlsx. That file is named book.inline.xlsx, so it
        // still ends in .xlsx.
        const bool ok = kind == "xls" ? writeXls(path, book) : writeXlsx(path, book, kind == "inline.xlsx");
        EXPECT_TRUE(ok);
        return path;
    }
    // Temporary folder for each test's files, removed together with the fixture.
    QTemporaryDir dir;
};

}  // namespace

TEST_P(WorkbookTest, ReadsTheNamedSheetAsRowsOfTexts)
{
    const QString path = write(kBook);
    EXPECT_EQ(Workbook::readSheet(path, "Sheet1"), kExpected);
    // Sheet names match regardless of case, and the sheet placed before Sheet1 reads on its own.
    EXPECT_EQ(Workbook::readSheet(path, "sheet1"), kExpected);
    EXPECT_EQ(Workbook::readSheet(path, "其他"), (Rows{{"名称"}, {"不要"}}));
}

TEST_P(WorkbookTest, RefusesWhatItCannotRead)
{
    const QString path = write(kBook);
    // A sheet that is not in the file and a file that does not exist both end in Error.
    EXPECT_THROW(Workbook::readSheet(path, "Sheet2"), Workbook::Error);
    EXPECT_THROW(Workbook::readSheet(dir.filePath("missing.xls"), "Sheet1"), Workbook::Error);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    // Four damaged forms of the file just written: half of it, its first 8 bytes, CSV text, and
    // nothing at all. Each is written under the format's own extension.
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
    // numberText gives the digits without an exponent. 0.1 + 0.2 is 0.30000000000000004 as a
    // double and prints as 0.3, and −0.0 prints as 0. Fifteen digits are not marked inexact, but
    // 1e15, with 16 digits, is. 6222021234567890123 is stored as the nearest double,
    // 6222021234567889920, and that is what prints.
    const struct {
        double value;
        const char* text;
        bool inexact;
    } cases[] = {
        {0, "0", false},
        {-0.0, "0", false},
        {-5, "-5", false},
        {1200.5, "1200.5", false},
        {0.1 + 0.2, "0.3", false},
        {13800138000, "13800138000", false},
        {1e-7, "0.0000001", false},
        {123456789012345, "123456789012345", false},
        {-999999999999999, "-999999999999999", false},
        {1e15, "1000000000000000", true},
        {6222021234567890123.0, "6222021234567889920", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Workbook::numberText(c.value), c.text) << c.text;
        EXPECT_EQ(Workbook::inexactNumber(c.value), c.inexact) << c.text;
    }
}

// References parse to a zero-based row and column, so $B$12 is row 11, column 1. Accepted forms
// include a sheet prefix before ! or ., a quoted name that itself contains ! or ., and $ marks.
// XFD1048576 is the last cell, so XFE1 and A1048577 lie past the edge; A0, bare letters, bare
// digits and trailing text also fail.
TEST(WorkbookCellReferences, InTheFormsWritersUse)
{
    const struct {
        const char* ref;
        int row, col;
    } good[] = {{"A1", 0, 0},
                {"$B$12", 11, 1},
                {"Sheet1!C3", 2, 2},
                {"'a.b!c'!$D$4", 3, 3},
                {"$'Sheet1'.$A$1", 0, 0},
                {".E5", 4, 4},
                {"XFD1048576", 1048575, 16383}};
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
    // book.ods holds a repeated cell, so 3000 appears twice in the third row. It also holds empty
    // rows, which rowNumbers shows as the jump from 2 to 6.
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
    // Spans join into their paragraph, text:s with c=2 gives two spaces, and paragraphs join with
    // a newline. A covered cell reads as empty, and the float cell reads as its shown text, 1.50.
    // The 1048570 repeated empty rows add no rows but move the numbering to rows 2 to 1048571, so
    // the date row is 1048572; it reads as its office:date-value, not its shown text.
    const QString row = QStringLiteral(
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>广州<text:span>88</text:span>号"
        "<text:s text:c=\"2\"/>3栋</text:p><text:p>二行</text:p></table:table-cell>"
        "<table:covered-table-cell/><table:table-cell office:value-type=\"float\" "
        "office:value=\"1.5\"><text:p>1.50</text:p>"
        "</table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/>"
        "</table:table-row><table:table-row><table:table-cell office:value-type=\"date\" "
        "office:date-value=\"2024-03-05\">"
        "<text:p>05/03/24</text:p></table:table-cell></table:table-row>");
    QTemporaryDir dir;
    const QString path = dir.filePath("runs.ods");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixtures::ods(QStringLiteral("<table:table table:name=\"Sheet1\">%1</table:table>").arg(row)));
    f.close();
    const Workbook::Sheet sheet = Workbook::read(path, "Sheet1");
    EXPECT_EQ(sheet.rows, (Rows{{"广州88号  3栋\n二行", "", "1.50"}, {"2024-03-05"}}));
    EXPECT_EQ(sheet.rowNumbers, (QVector<int>{1, 1048572}));

    // A text repeated over every cell of the sheet is refused at once.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 1048576 rows of 16384 repeated text cells must be refused without being expanded, within 2
    // s.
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

// Parameterised by the file names that fixtures::written() lists.
class WorkbookFixture : public ::testing::TestWithParam<QString> {};

// Each workbook that a real program wrote reads cell by cell as what it was given.
TEST_P(WorkbookFixture, ReadsWhatTheProgramWrote)
{
    const QString path = fixtures::path(GetParam());
    ASSERT_TRUE(QFile::exists(path));
    // fixtures::expected gives the rows and row numbers the writing program was given. The assert
    // keeps an empty expectation from passing trivially.
    const Workbook::Sheet want = fixtures::expected("Sheet1", GetParam());
    ASSERT_FALSE(want.rows.isEmpty());
    const Workbook::Sheet got = Workbook::read(path, "Sheet1");
    EXPECT_EQ(got.rows, want.rows);
    EXPECT_EQ(got.rowNumbers, want.rowNumbers);
    EXPECT_TRUE(got.inexact.isEmpty());
    // The 说明 sheet of the same file must read too, through readSheet.
    EXPECT_EQ(Workbook::readSheet(path, "说明"), fixtures::expected("说明").rows);

    // The reader program must give the same rows and row numbers as the in-process read.
    const Workbook::Sheet isolated = Workbook::readIsolated(path, "Sheet1");
    EXPECT_EQ(isolated.rows, want.rows);
    EXPECT_EQ(isolated.rowNumbers, want.rowNumbers);
}

INSTANTIATE_TEST_SUITE_P(Programs, WorkbookFixture, ::testing::ValuesIn(fixtures::written()),
                         [](const auto& test) { return QString(test.param).replace('.', '_').toStdString(); });

TEST(WorkbookFixtures, ALongNumberInANumberCellIsMarked)
{
    // Column 7 holds a long digit string. Typed as text in row 1, it is kept as it is. As a number
    // in row 2, it prints without an exponent and is listed in inexact at row 2, column 7.
    const Workbook::Sheet sheet = Workbook::readIsolated(fixtures::path("long-number.xlsx"), "Sheet1");
    ASSERT_EQ(sheet.rows.size(), 3);
    EXPECT_EQ(sheet.rows[1][7], "440301199001011234");  // typed as text: kept
    EXPECT_FALSE(sheet.rows[2][7].contains('e'));
    EXPECT_EQ(sheet.inexact, (QVector<Workbook::CellRef>{{2, 7}}));
}

// The reader program's failures end in an Error (or Cancelled), never in this process.
TEST(WorkbookIsolation, ChildFailuresAreCleanErrors)
{
    QTemporaryDir dir;
    const QString program = Workbook::readerProgram();
    // Writes a shell script, executable by its owner, that takes the place of the reader program.
    auto script = [&](const char* name, const char* body) {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    };
    // Each script fails in its own way: a SIGSEGV, a 30 s sleep, a reason printed with exit status
    // 2, three bytes of output, or no program at all. A printed reason comes back as the Error's
    // text.
    const struct {
        const char* what;
        QString program;
        QString reason;  // empty: any
    } cases[] = {
        {"crash", script("crash", "kill -SEGV $$"), "读取程序异常结束，文件可能已损坏或过大"},
        {"hang", script("hang", "exec sleep 30"), "读取超时（超过 1 秒）"},
        {"reason", script("reason", "printf '工作簿文件已损坏'; exit 2"), "工作簿文件已损坏"},
        {"garbage", script("garbage", "printf 'abc'"), "读取程序的输出不完整"},
        {"missing", dir.filePath("none"), ""},
    };
    // The 1 s limit makes the hang case fail quickly, and each case must end within 5 s.
    Workbook::setReaderTimeLimit(1);
    for (const auto& c : cases) {
        Workbook::setReaderProgram(c.program);
        QElapsedTimer clock;
        clock.start();
        try {
            Workbook::readIsolated(fixtures::path("openpyxl.xlsx"), "Sheet1");
            ADD_FAILURE() << c.what;
        } catch (const Workbook::Error& e) {
            if (!c.reason.isEmpty()) { EXPECT_EQ(e.text(), c.reason) << c.what; }
        }
        EXPECT_LT(clock.elapsed(), 5000) << c.what;
    }
    // With a 60 s limit, only the cancel check can end the slow read. It returns true on its
    // fourth call, and the read throws Cancelled.
    Workbook::setReaderProgram(script("slow", "exec sleep 30"));
    Workbook::setReaderTimeLimit(60);
    int asked = 0;
    EXPECT_THROW(Workbook::readIsolated(fixtures::path("openpyxl.xlsx"), "Sheet1", [&] { return ++asked > 3; }),
                 Workbook::Cancelled);
    // Puts the real reader program back for the tests that follow.
    Workbook::setReaderProgram(program);
}

// Damaged copies of every fixture, and of a workbook kept in the mini stream: each is
// refused with an Error in words for the shop, or read within the limits asked for and
// the same on a second reading, quickly.
TEST(WorkbookFuzz, DamagedWorkbooksFailCleanly)
{
    QTemporaryDir dir;
    QStringList files;
    for (const QString& f : fixtures::written()) files << fixtures::path(f);
    // The inputs: every written fixture, the long-number file, book.ods one folder up, and a small
    // .xls kept in the mini stream.
    files << fixtures::path("long-number.xlsx") << fixtures::path("../book.ods") << dir.filePath("mini.xls");
    ASSERT_TRUE(writeXls(files.last(), {{"Sheet1", {{QString("名称"), QString("备注")}, {QString("小"), 1.5}}}},
                         {.miniStream = true}));
    // Limits of the kind an import sets: three headings, texts up to 40 characters, 50 rows.
    Workbook::Limits limits;
    limits.headings = QStringList{"名称", "联系电话", "备注"};
    limits.maxText = 40;
    limits.maxRows = 50;
    const QString path = dir.filePath("mutant");
    int read = 0, refused = 0;
    for (int i = 0; i < files.size(); ++i) {
        // The seed i + 1 differs per file and is fixed, so the same mutants come back on every
        // run.
        const QVector<QByteArray> mutants = fixtures::mutants(fixtures::bytes(files[i]), unsigned(i + 1));
        ASSERT_FALSE(mutants.isEmpty()) << files[i].toStdString();
        for (int m = 0; m < mutants.size(); ++m) {
            const std::string what = QFileInfo(files[i]).fileName().toStdString() + " mutant " + std::to_string(m);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(mutants[m]);
            f.close();
            QElapsedTimer clock;
            clock.start();
            try {
                const Workbook::Sheet sheet = Workbook::read(path, "Sheet1", limits);
                ++read;
                // A sheet that reads keeps at most the heading row plus maxRows rows and no empty
                // row. Its cells are at most maxText + 1 long, the cut falling just past the
                // limit.
                EXPECT_LE(sheet.rows.size(), limits.maxRows + 1) << what;
                EXPECT_EQ(sheet.rows.size(), sheet.rowNumbers.size()) << what;
                for (int r = 0; r < sheet.rows.size(); ++r) {
                    EXPECT_FALSE(sheet.rows[r].isEmpty()) << what;
                    for (const QString& cell : sheet.rows[r]) EXPECT_LE(cell.size(), limits.maxText + 1) << what;
                }
                // A second read of the same bytes must give identical rows, row numbers and
                // inexact cells.
                const Workbook::Sheet again = Workbook::read(path, "Sheet1", limits);
                EXPECT_EQ(again.rows, sheet.rows) << what;
                EXPECT_EQ(again.rowNumbers, sheet.rowNumbers) << what;
                EXPECT_EQ(again.inexact, sheet.inexact) << what;
            } catch (const Workbook::Error& e) {
                ++refused;
                // A refusal must read as Chinese to the clerk.
                EXPECT_TRUE(plainChinese(e.text())) << what << ": " << e.text().toStdString();
            }
            EXPECT_LT(clock.elapsed(), 5000) << what;
        }
    }
    // Prints how the mutants split between read and refused.
    std::printf("damaged workbooks: %d read, %d refused\n", read, refused);
}

TEST(WorkbookFormats, ANumberShowsThroughItsFormatCode)
{
    // formattedNumber keeps padding, grouping and decimal places; other number formats give the
    // plain digits. For example, 10010 with 000000 gives 010010, 999.999 at two places rounds to
    // 1,000.00, and −0.001 at two places loses its sign. Date and time formats give ISO dates and
    // 24-hour times, except that a negative serial gives its digits.
    const struct {
        double value;
        // A second section is followed only when it writes its own minus sign. With -#,##0.00 the
        // negative keeps its grouping; with #,##0.00 it falls back to -1234.5, and 0;(0) gives -5.
        const char* code;
        const char* shown;
        // The 1900 date system unless a case sets this.
        bool date1904 = false;
    } cases[] = {
        {75583781234, "000000000000", "075583781234"},
        {10010, "000000", "010010"},
        {7, "00", "07"},
        {1234567, "#,##0", "1,234,567"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {999.999, "#,##0.00", "1,000.00"},
        {3, "0.00", "3.00"},
        {0.125, "0.00", "0.13"},
        {0.5, "#.00", ".50"},
        {12, "0.0#", "12.0"},
        {12.345, "0.0#", "12.35"},
        {-0.001, "0.00", "0.00"},
        {12, "0.", "12."},
        // dates and times
        {45366, "yyyy-mm-dd", "2024-03-15"},
        {45366, "yyyy\"年\"m\"月\"d\"日\"", "2024-03-15"},
        {45366, "m/d/yy", "2024-03-15"},
        {45366.75, "[$-804]yyyy/m/d", "2024-03-15"},
        {43904, "yyyy-mm-dd", "2024-03-15", true},
        {60, "yyyy-mm-dd", "1900-02-29"},
        {59, "yyyy-mm-dd", "1900-02-28"},
        {61, "yyyy-mm-dd", "1900-03-01"},
        {0.5625, "hh:mm:ss", "13:30:00"},
        {0.5625, "h:mm AM/PM", "13:30:00"},
        {45366.5625, "yyyy-mm-dd hh:mm", "2024-03-15 13:30:00"},
        {1.5, "[h]:mm:ss", "36:00:00"},
        {0.99999999, "hh:mm:ss", "00:00:00"},
        {0.5625, "上午/下午h\"时\"mm\"分\"", "13:30:00"},
        // anything more than padding, grouping and decimals: the digits
        {0.12, "0%", "0.12"},
        {1200.5, "General", "1200.5"},
        {1200.5, "\"¥\"#,##0.00", "1200.5"},
        {1200.5, "[$¥-804]#,##0.00", "1200.5"},
        {1.5e10, "0.00E+00", "15000000000"},
        {1200, "#,##0,", "1200"},
        {-5, "0;(0)", "-5"},
        {5, "0_);(0)", "5"},
        {-1234.5, "#,##0.00;[Red]-#,##0.00", "-1,234.50"},
        {1234.5, "#,##0.00;[Red]-#,##0.00", "1,234.50"},
        {-1234.5, "#,##0.00;#,##0.00", "-1234.5"},
        {13800138000, "@", "13800138000"},
        {-3, "yyyy-mm-dd", "-3"},
    };
    // The 1904 flag moves serials by 1462 days, so 43904 + 1462 = 45366 gives the same day. 0.5625
    // of a day is 13.5 hours, 13:30:00, whether or not the format has AM/PM, and [h] counts 1.5
    // days as 36 hours. 0.99999999 × 86400 = 86399.999 s rounds to a whole day, leaving 00:00:00.
    // Serial 60 is the extra leap day the 1900 system counts, between 59 and 61.
    for (const auto& c : cases)
        EXPECT_EQ(Workbook::formattedNumber(c.value, QString::fromUtf8(c.code), c.date1904), QString::fromUtf8(c.shown))
            << c.code << " " << c.value;
    // Built-in format numbers give the same results as the written codes they match.
    EXPECT_EQ(Workbook::formattedNumber(45366, Workbook::builtinFormat(14)), "2024-03-15");
    EXPECT_EQ(Workbook::formattedNumber(45366, Workbook::builtinFormat(31)), "2024-03-15");
    EXPECT_EQ(Workbook::formattedNumber(0.5625, Workbook::builtinFormat(21)), "13:30:00");
    EXPECT_EQ(Workbook::formattedNumber(1200.5, Workbook::builtinFormat(4)), "1,200.50");
}

namespace {

// What each writer's workbook with formatted numbers shows, cell by cell.
struct Shown {
    // One formatted cell, as .xls and .xlsx take it (a value and a format code) and as .ods keeps
    // it (value type, value and shown text), with the text every reader must give.
    double value;
    const char* format;
    const char* odsCell;  // how an .ods writer keeps the same cell
    const char* shown;
};

// The .ods reader follows the same rule as formattedNumber. Percent, currency and exponent cells
// read as plain digits (0.12, 1200.5, 15000000000), even though the .ods shows 12%, a currency
// amount or 1.50E+10.
const Shown kShown[] = {
    {75583781234, "000000000000",
     "office:value-type=\"float\" office:value=\"75583781234\"><text:p>075583781234</text:p>", "075583781234"},
    {10010, "000000", "office:value-type=\"float\" office:value=\"10010\"><text:p>010010</text:p>", "010010"},
    {1234567, "#,##0", "office:value-type=\"float\" office:value=\"1234567\"><text:p>1,234,567</text:p>", "1,234,567"},
    {1200.5, "#,##0.00", "office:value-type=\"float\" office:value=\"1200.5\"><text:p>1,200.50</text:p>", "1,200.50"},
    {3, "0.00", "office:value-type=\"float\" office:value=\"3\"><text:p>3.00</text:p>", "3.00"},
    {45366, "yyyy-mm-dd", "office:value-type=\"date\" office:date-value=\"2024-03-15\"><text:p>2024-03-15</text:p>",
     "2024-03-15"},
    {45366, "yyyy/m/d", "office:value-type=\"date\" office:date-value=\"2024-03-15\"><text:p>2024/3/15</text:p>",
     "2024-03-15"},
    {0.5625, "hh:mm:ss", "office:value-type=\"time\" office:time-value=\"PT13H30M00S\"><text:p>13:30:00</text:p>",
     "13:30:00"},
    {45366.5625, "yyyy-mm-dd hh:mm",
     "office:value-type=\"date\" office:date-value=\"2024-03-15T13:30:00\"><text:p>2024-03-15 13:30</text:p>",
     "2024-03-15 13:30:00"},
    {0.12, "0%", "office:value-type=\"percentage\" office:value=\"0.12\"><text:p>12%</text:p>", "0.12"},
    {1200.5, "\"¥\"#,##0.00", "office:value-type=\"currency\" office:value=\"1200.5\"><text:p>¥1,200.50</text:p>",
     "1200.5"},
    {1.5e10, "0.00E+00", "office:value-type=\"float\" office:value=\"15000000000\"><text:p>1.50E+10</text:p>",
     "15000000000"},
};

}  // namespace

TEST(WorkbookFormats, EachWriterShowsTheSameCells)
{
    QTemporaryDir dir;
    // One sheet with the heading 值 and a row for each kShown entry, written three ways. Every
    // reader must return want, row by row.
    SheetData sheet{"Sheet1", {{QString("值")}}};
    QString odsRows = QStringLiteral(
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>值</text:p>"
        "</table:table-cell></table:table-row>");
    Rows want = {{"值"}};
    for (const Shown& s : kShown) {
        sheet.rows.append({QVariant::fromValue(Formatted{s.value, QString::fromUtf8(s.format)})});
        odsRows += QStringLiteral("<table:table-row><table:table-cell %1</table:table-cell></table:table-row>")
                       .arg(QString::fromUtf8(s.odsCell));
        want.append({QString::fromUtf8(s.shown)});
    }
    const QString xls = dir.filePath("f.xls"), xlsx = dir.filePath("f.xlsx"), ods = dir.filePath("f.ods");
    ASSERT_TRUE(writeXls(xls, {sheet}));
    ASSERT_TRUE(writeXlsx(xlsx, {sheet}));
    QFile f(ods);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixtures::ods(QStringLiteral("<table:table table:name=\"Sheet1\">%1</table:table>").arg(odsRows)));
    f.close();
    for (const QString& path : {xls, xlsx, ods}) {
        const Rows got = Workbook::readSheet(path, "Sheet1");
        ASSERT_EQ(got.size(), want.size()) << path.toStdString();
        for (int r = 0; r < want.size(); ++r) EXPECT_EQ(got[r], want[r]) << path.toStdString() << " row " << r;
    }
    // Dates counted from 1904 in .xls and .xlsx.
    ASSERT_TRUE(
        writeXls(xls, {{"Sheet1", {{QVariant::fromValue(Formatted{43904, "yyyy-mm-dd"})}}}}, {.date1904 = true}));
    // In a 1904-based .xls, 43904 must read as the same day that 45366 gives in the 1900 system.
    EXPECT_EQ(Workbook::readSheet(xls, "Sheet1"), (Rows{{"2024-03-15"}}));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QFile x(xlsx);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The .xlsx is built by hand: style 1 uses built-in format 14, and the last argument selects
    // 1904 dates.
    x.write(fixtures::xlsx("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43904</v></c></row>", {},
                           "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>", true));
    x.close();
    EXPECT_EQ(Workbook::readSheet(xlsx, "Sheet1"), (Rows{{"2024-03-15"}}));
}

// .xls files other readers read: a chart inside the sheet, a file that ends inside its
// last sector, a shared-string table that counts more strings than it holds, a stream
// kept in the mini stream, error cells.
TEST(WorkbookXls, ReadsWhatOtherReadersRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shaped.xls");
    // A chart is placed after row 1, with cells written after it too, and all three rows must
    // still read.
    SheetData chartSheet{
        "Sheet1", {{QString("名称"), QString("联系电话")}, {QString("华强电子"), 1.0}, {QString("东方通讯"), 2.0}}};
    chartSheet.chartAfterRow = 1;  // cells of the sheet after the chart too
    ASSERT_TRUE(writeXls(path, {chartSheet}));
    EXPECT_EQ(Workbook::readSheet(path, "Sheet1"), (Rows{{"名称", "联系电话"}, {"华强电子", "1"}, {"东方通讯", "2"}}));

    SheetData many{"Sheet1", {{QString("名称"), QString("备注")}}};
    Rows manyRows = {{"名称", "备注"}};
    // 191 data rows with values i / 4, such as 0.25, expected as numberText writes them.
    for (int i = 1; i < 192; ++i) {
        many.rows.append({QStringLiteral("厂商%1").arg(i), double(i) / 4});
        manyRows.append({QStringLiteral("厂商%1").arg(i), Workbook::numberText(double(i) / 4)});
    }
    const struct {
        const char* what;
        XlsShape shape;
        SheetData sheet;
        Rows rows;
    } shapes[] = {
        {"short last sector", {.shortLastSector = true}, many, manyRows},
        {"strings overcounted", {.stringsOvercounted = 3}, many, manyRows},
        {"mini stream", {.miniStream = true}, {"Sheet1", {{QString("名称")}, {QString("小")}}}, {{"名称"}, {"小"}}},
        {"errors",
         {},
         {"Sheet1", {{QVariant::fromValue(CellError{0x07}), QVariant::fromValue(CellError{0x2A})}}},
         {{"#DIV/0!", "#N/A"}}},
    };
    for (const auto& s : shapes) {
        ASSERT_TRUE(writeXls(path, {s.sheet}, s.shape)) << s.what;
        // A file that ends inside its last sector has a size that is not a multiple of 512.
        if (s.shape.shortLastSector) { EXPECT_NE(QFileInfo(path).size() % 512, 0) << s.what; }
        EXPECT_EQ(Workbook::readSheet(path, "Sheet1"), s.rows) << s.what;
    }

    // A stream whose mini-stream sector lies past the mini stream is refused for that,
    // not read from whatever memory follows.
    ASSERT_TRUE(writeXls(path, {{"Sheet1", {{QString("名称")}}}}, {.miniStream = true}));
    QByteArray bytes = fixtures::bytes(path);
    qToLittleEndian<quint32>(100, bytes.data() + 2 * 512 + 128 + 0x74);  // the Workbook entry's first sector
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    try {
        Workbook::read(path, "Sheet1");
        ADD_FAILURE();
    } catch (const Workbook::Error& e) {
        // The refusal names the mini stream in its text.
        EXPECT_EQ(e.text(), "工作簿文件已损坏（小流）");
    }
}

TEST(WorkbookXlsx, TextsErrorsDatesAndPackagesAsOtherReadersSee)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("made.xlsx");
    // Overwrites made.xlsx with the given bytes.
    auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // _xHHHH_ escapes decode to their character: _x000D_ gives a carriage return and _x0001_ a
    // control character. _x005F_ escapes the underscore, so the _x000D_ after it stays literal.
    // Error cells read as their text, and t="d" cells as the date, with the time when it is not
    // midnight.
    write(fixtures::xlsx(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>控制_x0001_字符"
        "</t></is></c><c r=\"C1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"D1\" t=\"d\"><v>2024-03-15T00:00:00Z</v>"
        "</c><c r=\"E1\" t=\"d\"><v>2024-03-15T13:30:00</v></c><c r=\"F1\" t=\"str\"><v>a_x005F_x000D_b</v></c>"
        "</row>",
        "<si><t>ABC_x000D_\nDEF</t></si>"));
    EXPECT_EQ(Workbook::readSheet(path, "Sheet1"),
              (Rows{{"ABC\r\nDEF", "控制\x01字符", "#DIV/0!", "2024-03-15", "2024-03-15 13:30:00", "a_x000D_b"}}));

    // Packages refused, each in words for the shop.
    auto entries = fixtures::xlsxEntries("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>名称</t></is></c></row>");
    // Adds the sheet part a second time, under a name that differs only in case.
    auto twice = entries;
    twice.append({"XL/worksheets/Sheet1.xml", entries[4].second});
    QByteArray badCrc = fixtures::zip(entries);
    // The sheet's XML appears as-is in the zip bytes, so changing one letter leaves the stored CRC
    // wrong.
    badCrc[badCrc.indexOf("<sheetData>") + 1] = 'S';
    auto brokenXml = entries;
    // Cutting 20 characters leaves the sheet XML unclosed.
    brokenXml[4].second.chop(20);
    const QString encrypted = dir.filePath("encrypted.xlsx");
    // An .xls container holding an EncryptedPackage stream, refused as a password-protected
    // workbook.
    ASSERT_TRUE(writeXls(encrypted, {{"Sheet1", {}}}, {.streamName = "EncryptedPackage"}));
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } refused[] = {
        {"names differing in case", fixtures::zip(twice), "工作簿文件已损坏（压缩包中有重名的条目）"},
        {"crc", badCrc, "工作簿文件已损坏（校验和不符）"},
        {"xml", fixtures::zip(brokenXml), "工作簿文件已损坏（表格内容不完整或有错）"},
        {"encrypted ods",
         fixtures::zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                        {"content.xml", "x"},
                        {"META-INF/manifest.xml", "<manifest:encryption-data/>"}}),
         "工作簿受密码保护，请去掉密码后再导入"},
        {"encrypted xlsx", fixtures::bytes(encrypted), "工作簿受密码保护，请去掉密码后再导入"},
    };
    for (const auto& r : refused) {
        write(r.bytes);
        try {
            Workbook::read(path, "Sheet1");
            ADD_FAILURE() << r.what;
        } catch (const Workbook::Error& e) {
            EXPECT_EQ(e.text(), r.reason) << r.what;
        }
    }
    // Through the reader program the detail reaches the log.
    write(fixtures::zip(brokenXml));
    try {
        Workbook::readIsolated(path, "Sheet1");
        ADD_FAILURE();
    } catch (const Workbook::Error& e) {
        EXPECT_EQ(e.text(), "工作簿文件已损坏（表格内容不完整或有错）");
        EXPECT_TRUE(e.detail().contains("xl/worksheets/sheet1.xml")) << e.detail().toStdString();
    }
}

// Only what an import can use is kept: the first column of each heading wanted, texts
// cut just past the widest column, a bounded number of rows.
TEST(WorkbookLimits, KeepWhatAnImportCanUse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("limits.xlsx");
    // The heading row has 名称 in column A and again in XFD, 备注 with spaces in C, and 其他 in D. The
    // data rows fill A and C, with 1 in XFD.
    QString rows =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>名称</t></is></c><c r=\"C1\" t=\"inlineStr\"><is>"
        "<t> 备注 </t></is></c><c r=\"D1\" t=\"inlineStr\"><is><t>其他</t></is></c><c r=\"XFD1\" "
        "t=\"inlineStr\"><is><t>名称</t></is></c></row>";
    for (int r = 2; r <= 1001; ++r)
        rows += QStringLiteral(
                    "<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>厂商%1</t></is></c>"
                    "<c r=\"C%1\" t=\"inlineStr\"><is><t>%2</t></is></c><c r=\"XFD%1\"><v>1</v></c></row>")
                    .arg(r)
                    .arg(QString(r == 2 ? 20 : 3, u'长'));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixtures::xlsx(rows));
    f.close();
    Workbook::Limits limits;
    limits.headings = QStringList{"名称", "备注"};
    limits.maxText = 10;
    limits.maxRows = 1000;
    // Only A and C are kept: the first 名称 column, and the 备注 column, which is matched though its
    // text keeps its spaces. The 20-character note is cut to maxText + 1 = 11. The 1000 data rows
    // plus the heading fit maxRows 1000.
    const Workbook::Sheet sheet = Workbook::readIsolated(path, "Sheet1", {}, limits);
    ASSERT_EQ(sheet.rows.size(), 1001);
    EXPECT_EQ(sheet.rows[0], (QStringList{"名称", " 备注 "}));
    EXPECT_EQ(sheet.rows[1], (QStringList{"厂商2", QString(11, u'长')}));
    EXPECT_EQ(sheet.rows[1000], (QStringList{"厂商1001", "长长长"}));
    // A limit one row below what the sheet holds is refused, and the limit appears in the text.
    limits.maxRows = 999;
    try {
        Workbook::readIsolated(path, "Sheet1", {}, limits);
        ADD_FAILURE();
    } catch (const Workbook::Error& e) {
        EXPECT_EQ(e.text(), "工作表的资料超过999行，请分成几个文件导入");
    }
    // Without headings each row is as wide as its cells.
    EXPECT_EQ(Workbook::read(path, "Sheet1").rows[1].size(), 16384);

    // An answer longer than a shop's sheet is not read.
    const QString program = Workbook::readerProgram();
    const QString flood = dir.filePath("flood");
    QFile s(flood);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // A reader program that writes 100,000,000 bytes, past the 32 MB limit on an answer.
    s.write("#!/bin/sh\nexec head -c 100000000 /dev/zero\n");
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Workbook::setReaderProgram(flood);
    try {
        Workbook::readIsolated(path, "Sheet1");
        ADD_FAILURE();
    } catch (const Workbook::Error& e) {
        EXPECT_EQ(e.text(), "工作表的内容超过32 MB，不像是要导入的资料");
    }
    // Puts the real reader program back for the tests that follow.
    Workbook::setReaderProgram(program);
}
