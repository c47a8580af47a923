/*
 * Tests the bulk import of spreadsheet workbooks into the supplier (ghs), customer (kh) and
 * employee (yg) tables, both through the import dialog opened from each list and through the
 * Import functions directly. Workbooks come from the writeXls and writeXlsx helpers, from fixture
 * files, from damaged copies of those files, or from raw sheet XML. The dialog is driven by a
 * queued modal callback that types a path and presses Enter. Each test checks the message box
 * texts, the rows in the table and the list's count label, and a failed import must leave the
 * table as it was. The last tests also bound the time taken and the resident memory read from
 * /proc.
 */
#include "support/AppFixture.h"
#include "support/Workbooks.h"
#include "Fixtures.h"

#include "basic/Import.h"
#include "basic/Udr1.h"
#include "basic/Ughs1.h"
#include "basic/Ukh1.h"
#include "basic/Uyg1.h"
#include "data/Settings.h"
#include "tools/GuiChild.h"
#include "tools/WorkbookExport.h"
#include "base/Shell.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using Row = QVector<QVariant>;

// The nine headings of a supplier or customer sheet, in the column order the table queries use.
const Row kPartyHeadings = {QString("名称"),     QString("联系人"),   QString("联系电话"),
                            QString("传真号码"), QString("联系地址"), QString("邮政编码"),
                            QString("开户银行"), QString("银行帐号"), QString("备注")};

// Fills name, contact and phone; resize pads the row with null values up to the nine heading
// columns.
Row party(const QString& name, const QString& contact = {}, const QVariant& phone = {})
{
    Row r = {name, contact, phone};
    r.resize(kPartyHeadings.size());
    return r;
}

// Turns variant rows into the text rows that insertRows takes: doubles go through
// Workbook::numberText, everything else through toString, so null cells become empty text.
Workbook::Rows texts(const QVector<Row>& rows)
{
    Workbook::Rows out;
    for (const Row& r : rows) {
        QStringList l;
        for (const QVariant& v : r)
            l << (v.typeId() == QMetaType::Double ? Workbook::numberText(v.toDouble()) : v.toString());
        out << l;
    }
    return out;
}

class ImportTest : public AppFixture {
protected:
    QString file(const QString& name) const { return QDir(home()).filePath(name); }
    // The extension chooses the format: ".xls" for the older binary writer, anything else for
    // xlsx. The default sheet name is the one the import looks for.
    QString writeBook(const QString& name, const QVector<Row>& rows, const QString& sheet = "Sheet1")
    {
        const QString path = file(name);
        const QVector<SheetData> book = {{sheet, rows}};
        EXPECT_TRUE(name.endsWith(".xls") ? writeXls(path, book) : writeXlsx(path, book));
        return path;
    }
    void addSupplier(const QString& name, const QString& contact)
    {
        db().exec("insert into ghs (mc, lxr) values (:mc, :lxr)", {{"mc", name}, {"lxr", contact}});
    }
    QStringList column(const QString& sql) const
    {
        QStringList out;
        for (const auto& r : DM1->ADOC1.query(sql).rows) out << r[0].toString();
        return out;
    }

    // Any table other than ghs and kh opens the employee list.
    TBasicList* list(const QString& table)
    {
        if (table == "ghs") return openChild(Fghs1);
        if (table == "kh") return openChild(Fkh1);
        return openChild(Fyg1);
    }
    // Clicks "导入" in the list of the table and lets `work` drive the dialog.
    void openDialog(const QString& table, std::function<void(TFdr1*)> work)
    {
        // qobject_cast makes a different dialog fail the ASSERT, which returns from the lambda
        // before `work` runs.
        dialogs->modal.push_back([work](QDialog* d) {
            auto* dr = qobject_cast<TFdr1*>(d);
            ASSERT_TRUE(dr);
            work(dr);
        });
        list(table)->SB33->click();
        EXPECT_EQ(dialogs->shown.last(), "TFdr1");
    }
    // Puts a path into the edit and presses Enter; true when the dialog closed.
    bool importPath(TFdr1* d, const QString& path)
    {
        // The dialog hides after a successful import and stays open after a failure, so its
        // visibility is the result.
        d->Edit2->insert(path);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        return !d->isVisible();
    }
};

// The parameter is the workbook file extension.
class ImportFormatTest : public ImportTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(ImportFormatTest, ImportsTheWorkbookOnceAndRefreshesTheList)
{
    addSupplier("老客户", "原联系人");
    // Columns in another order, an unknown column, a number cell, blanks around texts.
    Row headings = kPartyHeadings;
    // Reversing the headings and adding an unknown heading at index 3; reordered() moves each data
    // row the same way, so every cell stays under its heading.
    std::reverse(headings.begin(), headings.end());
    headings.insert(3, QString("其他"));
    auto reordered = [](Row r) {
        std::reverse(r.begin(), r.end());
        r.insert(3, QString("忽略"));
        return r;
    };
    // The name has blanks around it, and the phone is a number cell rather than text.
    Row full = {QString(" 华强电子 "), QString("张三"), 13800138000.0,   QString("0755-1"), QString("深圳"),
                QString("518000"),     QString("工行"), QString("6222"), QString("备注一")};
    // The rows hold a new name, the existing name with a different contact, and one new name
    // twice.
    const QString path = writeBook(QStringLiteral("厂商.") + GetParam(),
                                   {headings, reordered(full), reordered(party("老客户", "新联系人")),
                                    reordered(party("同名")), reordered(party("同名", "另一个"))});

    // The list was narrowed by a condition and sorted.
    TBasicList* l = list("ghs");
    // Narrowing and sorting the list first lets the checks below show that the import reopens it
    // unfiltered and unsorted.
    l->openQuery("select * from ghs where mc = '无'");
    l->dataset()->sortBy("mc", false);
    openDialog("ghs", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, path)); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"});
    const RowSet rs = db().query("select mc, lxr, lxdh, lxcz, lxdz, yb, yhmc, yhzh, bz from ghs where mc = '华强电子'");
    ASSERT_EQ(rs.rows.size(), 1);
    // The name arrives trimmed, and the number cell arrives as "13800138000", with no decimals or
    // exponent.
    EXPECT_EQ(QVariantList(rs.rows[0].begin(), rs.rows[0].end()),
              (QVariantList{"华强电子", "张三", "13800138000", "0755-1", "深圳", "518000", "工行", "6222", "备注一"}));
    // The existing name is skipped and its row left as it was; the new name twice is inserted twice.
    EXPECT_EQ(column("select lxr from ghs where mc = '老客户'"), QStringList{"原联系人"});
    // The repeated name is inserted twice because names are checked against the table as it was
    // before the import; the first copy's null contact is read back as "".
    EXPECT_EQ(column("select lxr from ghs where mc = '同名' order by id"), (QStringList{"", "另一个"}));
    // The old supplier, the new one and the two repeated names.
    EXPECT_EQ(l->dataset()->recordCount(), 4);
    EXPECT_EQ(l->dataset()->sql(), "select * from ghs");
    EXPECT_EQ(l->dataset()->sortField(), "");
    EXPECT_EQ(l->HJ->text(), "记录数：4");

    msgs->clear();
    // A second import of the same file skips every row because all its names now exist, yet still
    // reports success; the count stays at 4.
    openDialog("ghs", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, path)); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"});
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 4);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportFormatTest, ::testing::Values("xls", "xlsx"));

TEST_F(ImportTest, EmployeesWithTheirSalary)
{
    // The salary is a number cell with three decimals, and the second row stops after its second
    // cell.
    const QString path = writeBook(
        "员工.xlsx", {
                         {QString("姓名"), QString("性别"), QString("职务"), QString("部门"), QString("联系电话"),
                          QString("住址"), QString("基本工资"), QString("身份证编号"), QString("备注")},
                         {QString("李四"), QString("男"), QString("店长"), QString("门店"), QString("139"),
                          QString("福田"), 1200.456, QString("440301199001011234"), QString("")},
                         {QString("王五"), QString("女")},
                     });
    openDialog("yg", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, path)); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"});
    EXPECT_EQ(Fyg1->HJ->text(), "记录数：2");
    const RowSet rs = db().query("select xm, xb, zw, bm, dh, dz, jbgz, sfz, bz from yg order by id");
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(QVariantList(rs.rows[0].begin(), rs.rows[0].end()),
              (QVariantList{"李四", "男", "店长", "门店", "139", "福田", 1200.46, "440301199001011234", ""}));
    // A missing salary cell is stored as 0.
    EXPECT_EQ(rs.rows[1][6].toDouble(), 0.0);
}

TEST_F(ImportTest, AFailedImportWritesNothingAndKeepsTheDialogOpen)
{
    addSupplier("老客户", "");
    const QVector<Row> good = {kPartyHeadings, party("新厂商")};
    Row noName = kPartyHeadings;
    noName[0] = QString("厂商名称");
    // Each case names the failure, builds the file lazily and gives the expected second line of
    // the warning; an empty reason means any non-empty reason will do.
    const struct {
        const char* what;
        std::function<QString()> make;
        QString reason;  // the second line of the box; empty: any
    } cases[] = {
        {"missing file", [&] { return file("没有.xls"); }, "找不到文件 " + file("没有.xls")},
        {"not a workbook",
         [&] {
             // Plain text written under an xlsx extension, so the reader must reject it by
             // content.
             QFile f(file("文本.xlsx"));
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("名称\n新厂商\n");
             return f.fileName();
         },
         "不是 Excel（.xls、.xlsx）或 ODS 工作簿"},
        {"cut short",
         [&] {
             const QString p = writeBook("半个.xlsx", good);
             QFile f(p);
             EXPECT_TRUE(f.open(QIODevice::ReadWrite));
             // Halving a valid workbook leaves a broken archive; the reason depends on where it
             // breaks, so it is left open.
             f.resize(f.size() / 2);
             return p;
         },
         ""},
        {"no Sheet1", [&] { return writeBook("别的表.xls", good, "Sheet2"); }, "工作簿中没有工作表“Sheet1”"},
        {"no name heading",
         [&] {
             return writeBook("无名称.xls", {noName, party("新厂商")});
         },
         "第一行没有标题“名称”"},
        {"empty sheet", [&] { return writeBook("空.xlsx", {}); }, "工作表“Sheet1”是空的"},
        {"a row without a name",
         [&] {
             return writeBook("无名.xlsx", {kPartyHeadings, party("新厂商"), party("", "只有联系人")});
         },
         "第3行没有名称"},
    };
    for (const auto& c : cases) {
        const QString path = c.make();
        msgs->clear();
        // The list is narrowed before each case, as in the successful import test.
        list("ghs")->openQuery("select * from ghs where mc = '无'");
        openDialog("ghs", [&](TFdr1* d) {
            EXPECT_FALSE(importPath(d, path)) << c.what;
            EXPECT_EQ(d->Edit2->text(), path) << c.what;
        });
        // Exactly one warning box: a fixed first line, then the reason on the second.
        ASSERT_EQ(msgs->records().size(), 1) << c.what;
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Warning) << c.what;
        const QStringList lines = msgs->records()[0].text.split('\n');
        ASSERT_EQ(lines.size(), 2) << c.what;
        EXPECT_EQ(lines[0], "批量导入失败!") << c.what;
        if (!c.reason.isEmpty()) { EXPECT_EQ(lines[1], c.reason) << c.what; }
        EXPECT_FALSE(lines[1].isEmpty()) << c.what;
        // The existing supplier is the only row, so nothing from the failed file remains.
        EXPECT_EQ(column("select mc from ghs"), QStringList{"老客户"}) << c.what;
        EXPECT_EQ(Fghs1->HJ->text(), "记录数：1") << c.what;
    }
}

TEST_F(ImportTest, ABadSalaryLateInTheSheetUndoesTheRowsBeforeIt)
{
    Workbook::Rows rows = {{"姓名", "性别", "职务", "部门", "联系电话", "住址", "基本工资", "身份证编号", "备注"}};
    // 1200 valid rows of seven cells precede the bad one, so the failure comes late; the count of
    // 0 afterwards shows that every earlier insert was undone.
    for (int i = 0; i < 1200; ++i) rows << QStringList{QStringLiteral("员工%1").arg(i), "男", "", "", "", "", "1000"};
    rows << QStringList{"坏工资", "男", "", "", "", "", "一千"};
    EXPECT_THROW(Import::insertRows(db(), *Import::target("yg"), rows), Import::Error);
    EXPECT_EQ(db().scalar("select count(*) from yg").toInt(), 0);
}

TEST_F(ImportTest, NamesAreComparedTrimmedAndWithoutLetterCase_EmptyRowsAreSkipped)
{
    addSupplier("ABC公司", "");
    // Traced: the blank name is skipped; " abc公司 " and "abc公司" match the stored "ABC公司" after
    // trimming and ignoring case, so both are skipped; the two spellings of the new name do not
    // match the table and are both inserted, trimmed. That gives 2 inserted and 3 skipped.
    const auto out = Import::insertRows(db(), *Import::target("ghs"),
                                        texts({kPartyHeadings, party("  "), party(" abc公司 ", "另一个"),
                                               party("abc公司"), party(" Xyz通讯 "), party("XYZ通讯")}));
    EXPECT_EQ(out.inserted, 2);  // the new name twice: the table is tested as it was
    EXPECT_EQ(out.skipped, 3);
    EXPECT_EQ(column("select mc from ghs order by id"), (QStringList{"ABC公司", "Xyz通讯", "XYZ通讯"}));
    // kh does not hold ABC公司: only ghs does.
    EXPECT_EQ(Import::insertRows(db(), *Import::target("kh"), texts({kPartyHeadings, party("abc公司")})).inserted, 1);
}

TEST_F(ImportTest, ARowThatIsNotWrittenFailsTheImport)
{
    // A trigger that drops one row silently, as a lost write would.
    db().exec("create trigger lose before insert on ghs when new.mc = '丢失' begin select raise(ignore); end");
    try {
        Import::insertRows(db(), *Import::target("ghs"),
                           texts({kPartyHeadings, party("甲"), party("丢失"), party("乙")}));
        // Reached only if insertRows returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const Import::Error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), "读出3行，写入2行，数目不符");
    }
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 0);
}

// The parameter is the name of a workbook fixture file.
class ImportFixtureTest : public ImportTest, public ::testing::WithParamInterface<QString> {};

// Every workbook a real program wrote imports every row, value by value.
TEST_P(ImportFixtureTest, ImportsEveryRowTheProgramWrote)
{
    // Row 0 of the expected sheet holds the headings, so the table should hold one row fewer; each
    // of the nine stored columns must equal the expected cell once trimmed.
    const Workbook::Sheet want = fixtures::expected("Sheet1", GetParam());
    openDialog("kh", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, fixtures::path(GetParam()))); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"});
    const RowSet rs = db().query("select mc, lxr, lxdh, lxcz, lxdz, yb, yhmc, yhzh, bz from kh order by id");
    ASSERT_EQ(rs.rows.size(), want.rows.size() - 1);
    for (int r = 1; r < want.rows.size(); ++r) {
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(rs.rows[r - 1][c].toString(), want.rows[r].value(c).trimmed()) << "row " << r << " column " << c;
    }
    EXPECT_EQ(Fkh1->HJ->text(), QStringLiteral("记录数：%1").arg(want.rows.size() - 1));
}

// Dots are replaced because gtest parameter names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, ImportFixtureTest, ::testing::ValuesIn(fixtures::written()),
                         [](const auto& test) { return QString(test.param).replace('.', '_').toStdString(); });

TEST_F(ImportTest, ALongNumberInANumberCellFailsNamingRowAndColumn)
{
    // The fixture has a number cell of more than 15 digits in the identity column on the third
    // row; the import refuses it with the row and the heading named, and writes nothing.
    openDialog("yg", [&](TFdr1* d) { EXPECT_FALSE(importPath(d, fixtures::path("long-number.xlsx"))); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入失败!\n第3行“身份证编号”列的数字超过15位，表格程序无法准确保存；"
                                         "请把该列设为文本格式后重新输入"});
    EXPECT_EQ(db().scalar("select count(*) from yg").toInt(), 0);
}

TEST_F(ImportTest, ReadingCanBeCancelled)
{
    // The reader program is swapped for a shell script that sleeps 30 seconds, so reading is still
    // in progress when a timer fires after 300 ms, finds the "reading" progress dialog and clicks
    // its cancel button.
    QTemporaryDir dir;
    const QString slow = dir.filePath("slow");
    QFile f(slow);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexec sleep 30\n");
    f.close();
    // The script must be executable by its owner to be run as the reader.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString program = Workbook::readerProgram();
    Workbook::setReaderProgram(slow);
    const QString path = writeBook("厂商.xlsx", {kPartyHeadings, party("新厂商")});
    openDialog("ghs", [&](TFdr1* d) {
        QTimer::singleShot(300, d, [d] {
            auto* reading = d->findChild<QProgressDialog*>("reading");
            ASSERT_TRUE(reading && reading->isVisible());
            auto* cancel = reading->findChild<QPushButton*>();
            ASSERT_TRUE(cancel);
            EXPECT_EQ(cancel->text(), "取消");
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        EXPECT_FALSE(importPath(d, path));
        EXPECT_TRUE(d->isVisible());
    });
    // Puts the real reader back so later tests read workbooks normally.
    Workbook::setReaderProgram(program);
    // A cancelled read shows no message box and leaves the dialog open with nothing written.
    EXPECT_TRUE(msgs->texts().isEmpty());
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 0);
}

// Damaged copies of the fixtures through the import: each one either fails with nothing
// written or imports rows that are all in the table.
TEST_F(ImportTest, DamagedWorkbooksFailCleanlyOrImportWhole)
{
    QStringList files = fixtures::written();
    files << "long-number.xlsx";
    QTemporaryDir dir;
    int imported = 0, failed = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QVector<QByteArray> mutants =
            fixtures::mutants(fixtures::bytes(fixtures::path(files[i])), unsigned(100 + i));
        // The long-number fixture has employee headings, so it goes to yg; the others go to kh.
        const Import::Target& t = *Import::target(files[i] == "long-number.xlsx" ? "yg" : "kh");
        for (int m = 0; m < mutants.size(); ++m) {
            const QString path = dir.filePath(QStringLiteral("m%1-%2").arg(i).arg(m));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(mutants[m]);
            f.close();
            // The table is emptied before each mutant so that its count reflects only this import.
            db().exec("delete from " + t.table);
            QElapsedTimer clock;
            clock.start();
            try {
                const Import::Outcome out = Import::importFile(db(), t, path);
                // On success the table must hold exactly the reported inserts; on any exception it
                // must be empty, and each mutant must finish within 5 seconds.
                EXPECT_EQ(db().scalar("select count(*) from " + t.table).toInt(), out.inserted) << path.toStdString();
                ++imported;
            } catch (const std::exception&) {
                EXPECT_EQ(db().scalar("select count(*) from " + t.table).toInt(), 0) << path.toStdString();
                ++failed;
            }
            EXPECT_LT(clock.elapsed(), 5000) << files[i].toStdString() << " mutant " << m;
        }
    }
    std::printf("damaged workbooks through the import: %d imported, %d failed\n", imported, failed);
}

TEST_F(ImportTest, APathWithBracketsSemicolonsAndQuotesImports)
{
    // Brackets, semicolons and both quote characters appear in the directory and in the file name,
    // so the path has to reach the reader unchanged.
    const QString dir = file("a]b;c'd\"e");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = writeBook("a]b;c'd\"e/x];'\"y.xls", {kPartyHeadings, party("引号厂商")});
    openDialog("kh", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, path)); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"});
    EXPECT_EQ(column("select mc from kh"), QStringList{"引号厂商"});
}

TEST_F(ImportTest, DialogControlsAndKeys)
{
    QStringList opened;
    // The shell handler records each opened path and reports success, so the template button
    // launches nothing.
    Shell::setHandler([&](const QString& t) {
        opened << t;
        return true;
    });
    const QString path = writeBook("选中.xlsx", {kPartyHeadings, party("选中厂商")});
    // Queued answer for the file dialog that the blank path opens further on.
    dialogs->fileNames.push_back(path);
    list("yg")->openQuery("select * from yg where xm = '无'");
    openDialog("yg", [&](TFdr1* d) {
        EXPECT_EQ(d->windowTitle(), "导入员工资料");
        // The hidden ST label carries the table name the dialog imports into.
        EXPECT_EQ(d->ST->text(), "yg");
        EXPECT_FALSE(d->ST->isVisible());
        EXPECT_EQ(d->Edit1->text(), QDir(home()).filePath("数据导入模版/员工资料.xlsx"));
        EXPECT_TRUE(d->Edit1->isReadOnly());
        EXPECT_TRUE(d->Edit2->hasFocus());
        EXPECT_EQ(d->SpeedButton1->toolTip(), "打开模版");
        EXPECT_EQ(d->SpeedButton2->toolTip(), "选择文件");

        QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{d->Edit1->text()});

        // With an empty path the import button only warns.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(msgs->texts(), QStringList{"导入源文件不可为空！"});

        QTest::keyClicks(d->Edit2, "  ");
        // A path of blanks counts as empty, so Enter opens the file dialog, whose queued answer
        // replaces the blanks.
        QTest::keyClick(d->Edit2, Qt::Key_Return);  // blank: the file dialog
        EXPECT_EQ(dialogs->fileCaptions, QStringList{"选择正确的源文件"});
        EXPECT_EQ(d->Edit2->text(), path);
        // Escape closes the dialog without importing anything.
        QTest::keyClick(d->Edit2, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(db().scalar("select count(*) from yg").toInt(), 0);
    EXPECT_EQ(Fyg1->dataset()->sql(), "select * from yg where xm = '无'");  // cancelled: the list is left alone
}

TEST_F(ImportTest, NoConnectionImportsNothing)
{
    const QString path = writeBook("厂商.xlsx", {kPartyHeadings, party("新厂商")});
    openDialog("ghs", [&](TFdr1* d) {
        // Dropping the connection inside the dialog makes the import fail with the connection
        // message; reconnecting before the callback returns lets the checks that follow query the
        // table.
        DM1->disconnect();
        EXPECT_FALSE(importPath(d, path));
        EXPECT_EQ(msgs->texts(), QStringList{"连接ACCESS失败!"});
        ASSERT_TRUE(DM1->reconnect());
    });
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 0);
}

TEST_F(ImportTest, TemplatesCarryTheHeadingsAndAreMadeOnlyWhenMissing)
{
    const QString dir = Settings::templateDir();
    QStringList made;
    QString error;
    // One template per target is written into the template directory, each holding only its
    // heading row in the import sheet; importing such a template inserts nothing.
    ASSERT_TRUE(Import::writeMissingTemplates(dir, &made, &error)) << error.toStdString();
    EXPECT_EQ(made.size(), 3);
    for (const Import::Target& t : Import::targets()) {
        const QString path = Import::templatePath(t);
        EXPECT_TRUE(made.contains(path));
        QStringList headings;
        for (const Import::Column& c : t.columns) headings << c.heading;
        EXPECT_EQ(Workbook::readSheet(path, Import::kSheet), Workbook::Rows{headings}) << t.table.toStdString();
        // A template filled with nothing imports nothing.
        EXPECT_EQ(Import::importFile(db(), t, path).inserted, 0);
    }
    // After one template is removed, only that one is written again.
    QFile::remove(Import::templatePath(*Import::target("kh")));
    made.clear();
    ASSERT_TRUE(Import::writeMissingTemplates(dir, &made, &error));
    EXPECT_EQ(made, QStringList{Import::templatePath(*Import::target("kh"))});
}

// Each cell arrives as the sheet shows it: a chart inside the .xls sheet adds no rows,
// numbers keep the zeros and separators their formats show, a date typed in a remark
// arrives as a date, error cells as their text.
TEST_F(ImportTest, CellsArriveAsTheSheetShowsThem)
{
    // Both formats go through the same rows, with the table emptied before each pass.
    for (const char* kind : {"xls", "xlsx"}) {
        db().exec("delete from ghs");
        const Row heads = kPartyHeadings;
        Row phone = party("深圳华强", "张三");
        // Each Formatted cell pairs a number with a number format: zero padding to 12 digits gives
        // "075583781234", six digits give "010010", and "#,##0" adds thousands separators.
        phone[2] = QVariant::fromValue(Formatted{75583781234, "000000000000"});
        phone[5] = QVariant::fromValue(Formatted{10010, "000000"});
        phone[7] = QVariant::fromValue(Formatted{6222021234567, "#,##0"});
        phone[8] = QVariant::fromValue(Formatted{45366, "yyyy-mm-dd"});
        Row time = party("东方通讯");
        // 0.5625 of a day is 13.5 hours, which the time format shows as "13:30:00".
        time[8] = QVariant::fromValue(Formatted{0.5625, "hh:mm:ss"});
        SheetData sheet{"Sheet1", {heads, phone, time}};
        // A chart drawn after the first row must add no rows to what is read.
        sheet.chartAfterRow = 1;
        const QString path = file(QStringLiteral("格式.") + kind);
        ASSERT_TRUE(QString(kind) == "xls" ? writeXls(path, {sheet}) : writeXlsx(path, {sheet}));
        msgs->clear();
        openDialog("ghs", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, path)); });
        EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"}) << kind;
        const RowSet rs = db().query("select mc, lxr, lxdh, yb, yhzh, bz from ghs order by id");
        ASSERT_EQ(rs.rows.size(), 2) << kind;
        EXPECT_EQ(QVariantList(rs.rows[0].begin(), rs.rows[0].end()),
                  (QVariantList{"深圳华强", "张三", "075583781234", "010010", "6,222,021,234,567", "2024-03-15"}))
            << kind;
        EXPECT_EQ(rs.rows[1][0].toString(), "东方通讯") << kind;
        EXPECT_EQ(rs.rows[1][5].toString(), "13:30:00") << kind;
    }
}

// A remark with control characters and a line break, exported by the program and
// imported again, arrives as it was.
TEST_F(ImportTest, ExportedRemarksComeBackAsTheyWere)
{
    // The remark holds a control character, a CR LF line break and text in the _xHHHH_ escape form
    // of xlsx, which must come back literally rather than be decoded.
    const QString remark = QStringLiteral("控制\x01字符\r\n第二行_x0041_");
    db().exec("insert into ghs (mc, bz) values ('往返厂商', :bz)", {{"bz", remark}});
    TBasicList* l = list("ghs");
    l->openQuery("select * from ghs");
    const QString path = file("导出.xlsx");
    QString error;
    // The remark is exported from the list's own data source, so the round trip goes through the
    // program's writer and its reader.
    ASSERT_TRUE(WorkbookExport::write(*l->dataSource(), path, {}, &error)) << error.toStdString();
    db().exec("delete from ghs");
    openDialog("ghs", [&](TFdr1* d) { EXPECT_TRUE(importPath(d, path)); });
    EXPECT_EQ(msgs->texts(), QStringList{"批量导入成功!"});
    EXPECT_EQ(column("select bz from ghs"), QStringList{remark});
}

namespace {

// The resident peak of this process since resetPeak(), in MB.
void resetPeak()
{
    // On Linux, writing 5 to clear_refs resets the process's peak resident size (VmHWM); if the
    // file cannot be opened, nothing is reset.
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// Finds the status line starting with `key`, skips the six characters of the key, and converts the
// first number, in kB, to MB; returns -1 when the file or the line is missing.
qint64 statusMb(const char* key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    return -1;
}
qint64 peakMb() { return statusMb("VmHWM:"); }
qint64 rssMb() { return statusMb("VmRSS:"); }

#if defined(__SANITIZE_ADDRESS__)
// True under AddressSanitizer, detected through the GCC macro or Clang's __has_feature.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

QString inlineCell(const QString& ref, const QString& text)
{
    // `text` goes into the XML as it is, so callers pass only text that needs no escaping.
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, text);
}

QString headingRow()
{
    // Row 1 with the nine headings in columns A to I.
    QString row = "<row r=\"1\">";
    for (int c = 0; c < kPartyHeadings.size(); ++c)
        row += inlineCell(QString(QChar('A' + c)) + "1", kPartyHeadings[c].toString());
    return row + "</row>";
}

}  // namespace

// Small files that would cost a gigabyte: each ends the import with its reason, writes
// nothing, and costs this program a few seconds and a bounded amount of memory.
TEST_F(ImportTest, SmallFilesThatAskForTooMuchFailCheaply)
{
    addSupplier("老客户", "");
    // The shared strings are indexed 0 to 3: a text of 32,767 characters, a one-character text,
    // the existing supplier's name, and a 16-character text.
    const QString strings =
        QStringLiteral("<si><t>%1</t></si><si><t>行</t></si><si><t>老客户</t></si><si><t>%2</t></si>")
            .arg(QString(32767, u'长'), QString(16, u'字'));
    // Each file is made in its own function, so that its text is gone before it is read.
    auto amplified = [&] {  // 7,992 cells that all show one text of 32,767 characters
        QString xml = headingRow();
        // 888 rows of 9 cells give 7,992 cells, all pointing at shared string 0, which would
        // expand to about 262 million characters.
        for (int r = 2; r < 2 + 888; ++r) {
            xml += QStringLiteral("<row r=\"%1\">").arg(r);
            for (int c = 0; c < 9; ++c) xml += QStringLiteral("<c t=\"s\"><v>0</v></c>");
            xml += "</row>";
        }
        return fixtures::xlsx(xml, strings);
    };
    auto hugeCell = [] {  // one cell of 50 million characters
        auto entries = fixtures::xlsxEntries({});
        // The fifth archive entry is replaced by a sheet whose row 2 holds one inline cell of 50
        // million characters.
        entries[4].second =
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
            headingRow().toUtf8() + "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>" + QByteArray(50'000'000, 'A') +
            "</t></is></c></row></sheetData></worksheet>";
        return fixtures::zip(entries, true);
    };
    auto rows = [&](int n, bool full) {  // names the table holds; full: every column at 16 characters
        QString row = "<row><c t=\"s\"><v>2</v></c>";
        // Without `full`, each row holds only the existing supplier's name; with it, the other
        // eight columns each point at the 16-character string.
        for (int c = 1; c < 9 && full; ++c) row += "<c t=\"s\"><v>3</v></c>";
        row += "</row>";
        QString xml = headingRow();
        for (int r = 0; r < n; ++r) xml += row;
        return fixtures::xlsx(xml, strings);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;  // empty: imports
    };
    QVector<Case> cases = {
        {"amplified", amplified(), "第2行“名称”列的内容超过100个字"},
        {"huge cell", hugeCell(), "第2行“名称”列的内容超过100个字"},
        {"too many rows", rows(100'001, false), "工作表的资料超过100000行，请分成几个文件导入"},
    };
    // Just under what the program reads (about 30 MB of cells); slow under the sanitizers.
    if (!kSanitized) cases.append({"full", rows(100'000, true), ""});
    for (const auto& c : cases) {
        // Every file stays under 1 MiB, so any cost comes from what it expands to.
        ASSERT_LT(c.bytes.size(), 1 << 20) << c.what;
        const QString path = file(QStringLiteral("大.xlsx"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        msgs->clear();
        // The peak is reset and the resident size recorded just before the import, so the peak
        // read afterwards covers this case only.
        resetPeak();
        QElapsedTimer clock;
        clock.start();
        const qint64 before = rssMb();
        openDialog("ghs", [&](TFdr1* d) { EXPECT_EQ(importPath(d, path), c.reason.isEmpty()) << c.what; });
        const qint64 ms = clock.elapsed(), peak = peakMb();
        std::printf("%s (%lld KB): %lld ms, resident %lld MB before, peak %lld MB\n", c.what,
                    qlonglong(c.bytes.size() / 1024), qlonglong(ms), qlonglong(before), qlonglong(peak));
        EXPECT_EQ(msgs->texts(), QStringList{c.reason.isEmpty() ? "批量导入成功!" : "批量导入失败!\n" + c.reason})
            << c.what;
        // Even the case that imports inserts nothing, since each of its rows names the existing
        // supplier.
        EXPECT_EQ(column("select mc from ghs"), QStringList{"老客户"}) << c.what;
        if (!kSanitized) {
            // A refused file costs seconds; the one that imports does real work on 100,000 rows.
            EXPECT_LT(ms, c.reason.isEmpty() ? 30000 : 10000) << c.what;
            // The peak must stay under 200 MB in every case.
            EXPECT_LT(peak, 200) << c.what;
        }
    }
}

// A stray cell in the last column makes no row wider than the imported columns.
TEST_F(ImportTest, AStrayCellFarRightCostsNothing)
{
    QString rows = headingRow();
    // Rows 2 to 3001 each hold a name in column A and a number in XFD, the last column of a sheet.
    for (int r = 2; r <= 3001; ++r)
        rows += QStringLiteral("<row r=\"%1\">%2<c r=\"XFD%1\"><v>1</v></c></row>")
                    .arg(r)
                    .arg(inlineCell(QStringLiteral("A%1").arg(r), QStringLiteral("厂商%1").arg(r)));
    const QString path = file("远.xlsx");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixtures::xlsx(rows));
    f.close();
    const Workbook::Sheet sheet = Import::readFile(*Import::target("ghs"), path);
    ASSERT_EQ(sheet.rows.size(), 3001);
    // Every data row keeps only its one imported cell, instead of reaching out to column XFD.
    for (int r = 1; r < sheet.rows.size(); ++r) ASSERT_EQ(sheet.rows[r].size(), 1) << r;
    // All 3,000 data rows are inserted.
    EXPECT_EQ(Import::insertRows(db(), *Import::target("ghs"), sheet).inserted, 3000);
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 3000);
}
