#include "support/Workbooks.h"
#include "tools/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
                         [](const auto& info) { return QString(info.param).remove('.').toStdString(); });

TEST(WorkbookNumbers, AreWrittenAsTyped)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"}, {-5, "-5"}, {1200.5, "1200.5"}, {0.1 + 0.2, "0.3"},
        {440301199001011234.0, "4.40301199001011e+17"}, {13800138000, "13800138000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Workbook::numberText(c.value), c.text) << c.text;
}

// tests/fixtures/book.ods is made by tests/fixtures/make_book_ods.py.
TEST(WorkbookOds, ReadsRepeatedCellsAndPassesOverOtherSheets)
{
    const QString path = QStringLiteral(VKRSJ_FIXTURES "/book.ods");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(Workbook::readSheet(path, "Sheet1"), (Rows{
                                                      {"名称", "联系电话", "基本工资"},
                                                      {"华强电子", "13800138000", "1200.5"},
                                                      {"东方通讯", "", "3000", "3000"},
                                                      {"末行"},
                                                  }));
    EXPECT_THROW(Workbook::readSheet(path, "Sheet2"), Workbook::Error);
}
