/*
 * Exercises ExportGridToExcel on a grid over sample stock rows. The export folder is placed under
 * the test home, and the shell's open handler is replaced by one that records each path and
 * returns opens. Workbooks are read back with readWorkbook to check cell text and per-cell
 * text-format flags. TearDown clears the folder setting so other tests see the default location.
 */
#include "support/AppFixture.h"

#include "SampleStock.h"
#include "WorkbookReader.h"
#include "tools/GuiDBGrid.h"
#include "tools/GuiExport.h"
#include "base/Shell.h"
#include "tools/WorkbookExport.h"
#include "data/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QDir>

namespace {

class ExportTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        WorkbookExport::setFolder(home() + "/export");
        // Returning false here stands for a computer with no program that can open the workbook.
        Shell::setHandler([this](const QString& target) {
            opened << target;
            return opens;
        });
        rows = stockRows(&owner_);
        source = std::make_unique<DataSource>(rows);
        // The second grid column is hidden.
        source->setColumns(
            {{"txm", "串码", 120}, {"ck", "仓库", 60, false}, {"pp", "品牌型号", 150}, {"kcsl", "数量", 60}});
        grid.setDataSource(source.get());
    }
    void TearDown() override
    {
        WorkbookExport::setFolder({});
        AppFixture::TearDown();
    }

    // Members are destroyed in reverse order: grid first, then source, then owner_ with the rows
    // it parents. Each object therefore goes before the one it refers to.
    QObject owner_;
    Dataset* rows = nullptr;
    std::unique_ptr<DataSource> source;
    TDBGrid grid;
    QStringList opened;
    bool opens = true;
};

TEST_F(ExportTest, WritesTitlesAndRowsAtTheirGridPositionsAsText)
{
    addStock(2);
    // Spaces around the model text are trimmed in the workbook, but the inner space is kept.
    db().exec("update kcfx set pp = '  型号 2  ' where txm = '000002'");
    rows->open();
    ExportGridToExcel(&grid);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(msgs->records().isEmpty());
    EXPECT_TRUE(opened[0].startsWith(home() + "/export/")) << opened[0].toStdString();
    const SheetContent sheet = readWorkbook(opened[0]);
    EXPECT_EQ(sheet.rows,
              (QVector<QStringList>{
                  {"串码", "", "品牌型号", "数量"}, {"000001", "", "型号1", "1"}, {"000002", "", "型号 2", "1"}}));
    // Every visible column, the quantity included, is written in text format; the hidden one is
    // not.
    for (int r = 0; r < 3; ++r) { EXPECT_EQ(sheet.textFormat[r], (QVector<bool>{true, false, true, true})) << r; }
    // The grid must be enabled and repainting again once the export ends.
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST_F(ExportTest, EmptyListGivesTheTitleRowOnly)
{
    ExportGridToExcel(&grid);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(readWorkbook(opened[0]).rows, (QVector<QStringList>{{"串码", "", "品牌型号", "数量"}}));
}

// Without a spreadsheet program the workbook is the only way out: it stays, and the
// box says where.
TEST_F(ExportTest, NoSpreadsheetProgramKeepsTheWorkbookAndNamesIt)
{
    addStock(1);
    rows->open();
    opens = false;
    ExportGridToExcel(&grid);
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Information);
    // The message ends with the workbook's path, so the user can find the file.
    EXPECT_EQ(msgs->lastText(), "电脑没有可打开工作簿的程序，数据已导出到：\n" + opened[0]);
    EXPECT_EQ(readWorkbook(opened[0]).rows.size(), 2);
}

// The workbook is named after the grid's window and the time, in a folder that only
// the user can enter.
TEST_F(ExportTest, WorkbookIsNamedAfterTheWindowInAFolderOfTheUsersOwn)
{
    QWidget window;
    // The slash and the space in the title become underscores in the file name, followed by the
    // time as yyyyMMdd-hhmmss.
    window.setWindowTitle("库存/明细 表");
    grid.setParent(&window);
    ExportGridToExcel(&grid);
    // Unparenting before window is destroyed stops it from deleting grid, which the fixture owns
    // as a member.
    grid.setParent(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], home() + "/export/库存_明细_表_20240315-093005.xlsx");
    const auto perms = QFileInfo(home() + "/export").permissions();
    // The folder must grant read, write and enter rights to the owner and none to group or others.
    EXPECT_TRUE(perms.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

// Without a folder set, workbooks go under the user's documents (or the program's
// folder), not into a folder that every user shares.
TEST(ExportFolder, UnderTheUsersDocumentsOrTheProgramFolder)
{
    WorkbookExport::setFolder({});
    // This home folder is the fallback used when the documents location is not a directory.
    Settings::setHomeDir("/opt/vkrsj");
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(WorkbookExport::folder(), (QFileInfo(docs).isDir() ? docs : "/opt/vkrsj") + "/VKRSJ导出");
}

TEST_F(ExportTest, WriteFailureIsReportedAndTheGridStaysUsable)
{
    addStock(1);
    rows->open();
    // A plain file at the folder's path makes creating the folder fail.
    QFile blocker(home() + "/export");  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ExportGridToExcel(&grid);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Information);
    EXPECT_EQ(msgs->lastText(), "数据导出失败！");
    EXPECT_TRUE(grid.updatesEnabled());
    // Clicking the third title must still sort by "pp", which shows the grid survived the failure.
    grid.clickTitle(2);
    EXPECT_EQ(rows->sortField(), "pp");
}

// Each export is a new workbook; one export does not overwrite the last.
TEST_F(ExportTest, EveryExportIsANewFile)
{
    // Two exports made back to back must still get distinct file names, and both files must
    // remain.
    ExportGridToExcel(&grid);
    ExportGridToExcel(&grid);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
    EXPECT_TRUE(QFileInfo::exists(opened[1]));
}

}  // namespace
