/*
 * Runs every list-window test twice, once on the supplier window over table ghs and once on the
 * customer window over kh, as set by the Twin values at the end. Each test writes rows straight
 * into the table and opens the window from its menu item. It then drives the add, edit, condition
 * and print dialogs through handlers queued on dialogs->modal before the click that shows them.
 * Results are read two ways: column() gives what the grid shows, in grid order, and tableNames()
 * gives what the table holds, in id order, so the two can differ after sorting, filtering or
 * before a requery.
 */
#include "support/AppFixture.h"

#include "basic/Ucxghs1.h"
#include "basic/Ughs1.h"
#include "basic/Ukh1.h"
#include "basic/Utjghs1.h"
#include "basic/Utjkh1.h"
#include "tools/GuiChild.h"
#include "tools/GuiCondDialog.h"
#include "base/Shell.h"
#include "Typing.h"
#include "WorkbookReader.h"
#include "basic/Udyghs1.h"
#include "tools/ReportDocument.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The supplier and customer windows are twins: every test runs on both.
struct Twin {
    // Database table the twin works on; it also names the test instance, and "ghs" alone makes
    // suppliers() true.
    const char* table;
    const char* menuItem;
    // Index passed to main()->speedButton; opening by it must reuse the window the menu item
    // opened.
    int speedButton;
    const char* noun;
    // Object name of the list's QAction that deletes the current row; the delete test triggers it
    // in place of SB66.
    const char* popupItem;
};

class PartyListTest : public AppFixture, public ::testing::WithParamInterface<Twin> {
protected:
    QString table() const { return GetParam().table; }
    QString noun() const { return QString::fromUtf8(GetParam().noun); }
    bool suppliers() const { return table() == "ghs"; }

    TBasicList* list() const
    {
        // Returns the global window pointer, which is null while that window is closed, as the
        // Escape test checks.
        return suppliers() ? static_cast<TBasicList*>(Fghs1.data()) : static_cast<TBasicList*>(Fkh1.data());
    }
    TBasicList* open()
    {
        // The trigger must succeed, and settle() lets the window open before list() reads the
        // pointer.
        EXPECT_TRUE(Keyboard::trigger(main()->item(GetParam().menuItem)));
        settle();
        return list();
    }
    void insert(const QString& name, const QString& contact = {}, const QString& phone = {},
                const QString& address = {})
    {
        // Bypasses the dialogs, so no trimming, blank check or duplicate check applies. Rows get
        // ids in call order.
        db().exec(QString("insert into %1 (mc, lxr, lxdh, lxdz) values (:a, :b, :c, :d)").arg(table()),
                  {{"a", name}, {"b", contact}, {"c", phone}, {"d", address}});
    }
    QStringList column(const QString& field) const
    {
        QStringList out;
        const DataSource* s = list()->dataSource();
        // Reads through the grid's data source, so the order follows the current sort and
        // condition; columnOf maps the field to its grid column.
        for (int r = 0; r < s->rowCount(); ++r) out << s->cellText(r, s->columnOf(field));
        return out;
    }
    QStringList tableNames() const
    {
        QStringList out;
        // Reads through DM1->ADOC1 in id order, independent of how the grid is sorted or filtered.
        for (const auto& r : DM1->ADOC1.query(QString("select mc from %1 order by id").arg(table())).rows)
            out << r[0].toString();
        return out;
    }
    // Fills the add dialog's nine fields in order.
    static void type(QDialog* d, const QStringList& values)
    {
        // Only Edit1 to Edit{values.size()} are cleared and retyped; later fields keep their text.
        // For example, type(d, {dup, "x"}) leaves Edit3 to Edit9 as they were.
        for (int i = 0; i < values.size(); ++i) {
            auto* e = d->findChild<QLineEdit*>(QString("Edit%1").arg(i + 1));
            e->clear();
            typeText(e, values[i]);
        }
    }
    static QLineEdit* edit(QDialog* d, int n) { return d->findChild<QLineEdit*>(QString("Edit%1").arg(n)); }
    static void click(QWidget* w, const char* name) { w->findChild<QAbstractButton*>(name)->click(); }
};

TEST_P(PartyListTest, OpensFromMenuAndToolButtonWithItsRowsAndCounter)
{
    // 乙 is inserted before 甲, so the expected grid order {乙, 甲} is id order, not name order.
    insert("乙");
    insert("甲");
    TBasicList* l = open();
    ASSERT_TRUE(l);
    QAbstractItemModelTester tester(l->dataSource(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(l->windowTitle(), noun() + "资料");
    EXPECT_EQ(l->HJ->text(), "记录数：2");
    EXPECT_EQ(column("mc"), QStringList({"乙", "甲"}));
    const QStringList titles = {"名称",     "联系人",   "联系电话", "传真号码", "联系地址",
                                "邮政编码", "开户银行", "银行帐号", "备注"};
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(l->dataSource()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    // The tool button opens the same window.
    main()->speedButton(GetParam().speedButton)->click();
    settle();
    EXPECT_EQ(list(), l);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
}

TEST_P(PartyListTest, AddsRowsUntilClosedAndRefusesDuplicatesEvenWithBlanks)
{
    insert("华信");
    TBasicList* l = open();
    // The whole add session runs inside this handler, which is called once SB44 below shows the
    // add dialog modally.
    dialogs->modal.push_back([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "新增" + noun() + "资料");
        EXPECT_EQ(d->findChild<QLabel*>("ST1")->text(), "新增");
        EXPECT_EQ(QApplication::focusWidget(), edit(d, 1));
        // The padded name " 联通 " is stored as "联通", as the stored-row check further down shows, so
        // saving trims it.
        type(d, {" 联通 ", "王五", "139", "深圳", "0755", "518000", "工行", "6222", "备注"});
        click(d, "BitBtn1");
        EXPECT_TRUE(d->isVisible());  // stays open for the next one, fields emptied
        for (int i = 1; i <= 9; ++i) EXPECT_TRUE(edit(d, i)->text().isEmpty()) << i;
        EXPECT_EQ(QApplication::focusWidget(), edit(d, 1));
        // Three refused names: an existing one, the same one padded (so the comparison trims), and
        // one added earlier in this same session.
        for (const char* dup : {"华信", "  华信  ", "联通"}) {
            type(d, {dup, "x"});
            click(d, "BitBtn1");
            EXPECT_EQ(msgs->lastText(), noun() + "名称不可重复！");
            EXPECT_EQ(msgs->last().caption, "警告");
            EXPECT_EQ(edit(d, 1)->text(), dup);  // as typed
            EXPECT_EQ(edit(d, 2)->text(), "x");
        }
        // The blank check follows trimming: three spaces count as empty and get a 提示 caption, not
        // 警告.
        type(d, {"   "});
        click(d, "BitBtn1");
        EXPECT_EQ(msgs->lastText(), "名称不可为空！");
        EXPECT_EQ(msgs->last().caption, "提示");
        // Edit2 still holds "x" from the loop, because type() touches only Edit1 here.
        type(d, {"移动"});
        QTest::keyClick(edit(d, 1), Qt::Key_Return);  // Enter moves on
        EXPECT_EQ(QApplication::focusWidget(), edit(d, 2));
        edit(d, 9)->setFocus();
        QTest::keyClick(edit(d, 9), Qt::Key_Return);  // and saves in the remark
    });
    l->SB44->click();
    EXPECT_EQ(tableNames(), QStringList({"华信", "联通", "移动"}));
    const RowSet r =
        db().query(QString("select mc,lxr,lxdh,lxdz,lxcz,yb,yhmc,yhzh,bz from %1 where mc='联通'").arg(table()));
    ASSERT_EQ(r.rows.size(), 1);
    QStringList stored;
    for (const auto& v : r.rows[0]) stored << v.toString();
    EXPECT_EQ(stored, QStringList({"联通", "王五", "139", "深圳", "0755", "518000", "工行", "6222", "备注"}));
    // The new rows show in the grid; the counter waits for the next query.
    EXPECT_EQ(column("mc"), QStringList({"华信", "联通", "移动"}));
    // The grid shows three rows, but the counter keeps the count of the last query until the next
    // one.
    EXPECT_EQ(l->HJ->text(), "记录数：1");
    // The grid's current row is the dataset's: the last one added.
    EXPECT_EQ(l->DBGrid1->currentIndex().row(), 2);
    EXPECT_EQ(l->dataset()->recNo(), 2);
    // The other table is not looked at.
    EXPECT_EQ(db().scalar(QString("select count(*) from %1").arg(suppliers() ? "kh" : "ghs")).toInt(), 0);
}

TEST_P(PartyListTest, PostcodeTakesSixDigitsAtMost)
{
    TBasicList* l = open();
    dialogs->modal.push_back([&](QDialog* d) {
        // Non-digits are dropped and input stops at six digits: 5,1,8,0,0,0 are kept and the
        // trailing 0,7 are lost, giving 518000.
        typeText(edit(d, 6), "5a1-8b0007");
        EXPECT_EQ(edit(d, 6)->text(), "518000");
    });
    l->SB44->click();
}

TEST_P(PartyListTest, EditsTheCurrentRowWithoutDuplicateTest)
{
    insert("甲", "张", "1", "地址");
    insert("乙");
    TBasicList* l = open();
    // Selects row 1 (乙) so the edit dialog opens on it.
    l->DBGrid1->setCurrentIndex(l->dataSource()->index(1, 0));
    dialogs->modal.push_back([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "修改" + noun() + "资料");
        EXPECT_EQ(d->findChild<QLabel*>("ST1")->text(), "修改");
        EXPECT_EQ(edit(d, 1)->text(), "乙");
        // After trimming, " 甲 " matches row 0, yet it saves: edit mode skips the duplicate check,
        // and the dialog closes after one save, unlike add.
        type(d, {" 甲 ", "李"});
        click(d, "BitBtn1");
        EXPECT_FALSE(d->isVisible());
    });
    const QPoint cell = l->DBGrid1->visualRect(l->dataSource()->index(1, 0)).center();
    QTest::mouseClick(l->DBGrid1->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(l->DBGrid1->viewport(), Qt::LeftButton, {}, cell);
    // A single click followed by a double-click opens exactly one edit dialog.
    EXPECT_EQ(dialogs->shown, QStringList({suppliers() ? "TFtjghs1" : "TFtjkh1"}));
    EXPECT_EQ(tableNames(), QStringList({"甲", "甲"}));
    EXPECT_EQ(column("lxr"), QStringList({"张", "李"}));
    // Escape closes without saving.
    dialogs->modal.push_back([&](QDialog* d) {
        EXPECT_EQ(edit(d, 2)->text(), "李");
        type(d, {"丙"});
        QTest::keyClick(edit(d, 1), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    // SB55 edits the current row, still row 1, whose contact is now 李.
    l->SB55->click();
    EXPECT_EQ(tableNames(), QStringList({"甲", "甲"}));
}

TEST_P(PartyListTest, DeletesAfterTheQuestionAndWarnsOnAnEmptyList)
{
    insert("甲");
    insert("乙");
    TBasicList* l = open();
    l->DBGrid1->setCurrentIndex(l->dataSource()->index(1, 0));
    // false answers Cancel, so nothing is deleted.
    msgs->answer(false);
    l->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此" + noun() + "么？");
    EXPECT_EQ(msgs->last().kind, Msg::Kind::OkCancel);
    EXPECT_EQ(tableNames().size(), 2);
    msgs->answer(true);
    // The popup action asks the same question before deleting row 1 (乙).
    EXPECT_TRUE(Keyboard::trigger(l->findChild<QAction*>(GetParam().popupItem)));
    EXPECT_EQ(tableNames(), QStringList({"甲"}));
    // Unlike after an add, the counter is updated at once after a delete.
    EXPECT_EQ(l->HJ->text(), "记录数：1");
    msgs->answer(true);
    l->SB66->click();
    // Three questions: the cancelled one, the popup's, and this button's.
    EXPECT_EQ(msgs->texts(), QStringList(3, "确定要删除此" + noun() + "么？"));
    EXPECT_EQ(l->HJ->text(), "记录数：0");
    msgs->clear();
    l->SB55->click();
    l->SB66->click();
    // On an empty list, both buttons warn instead of opening a dialog.
    EXPECT_EQ(msgs->texts(), QStringList({"没有" + noun() + "可修改！", "没有" + noun() + "可删除！"}));
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_P(PartyListTest, ClosedListRefusesEveryButtonThatNeedsIt)
{
    insert("甲");
    TBasicList* l = open();
    l->dataset()->close();
    // Each of these buttons gives exactly one warning; SB44 and SB77 are not expected to refuse.
    for (QToolButton* b : {l->SB33, l->SB55, l->SB66, l->SB88, l->SB99}) {
        msgs->clear();
        b->click();
        EXPECT_EQ(msgs->texts(), QStringList({"数据表未打开，请先查询！"})) << b->objectName().toStdString();
        EXPECT_EQ(msgs->last().caption, "警告");
    }
    EXPECT_EQ(db().scalar(QString("select count(*) from %1").arg(table())).toInt(), 1);
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_P(PartyListTest, ConditionDialogCombinesFieldsAndRewritesTheCounter)
{
    insert("华信通讯", "王五", "0755-1", "深圳福田");
    insert("华强手机", "李四", "0755-2", "深圳南山");
    insert("联通", "王五", "010-3", "北京");
    insert("100%手机", "王五", "0755-4", "深圳");
    TBasicList* l = open();
    // Each call queues a handler that types values into Edit1 onward and presses Enter in Edit4,
    // then clicks SB77.
    auto query = [&](QStringList values) {
        dialogs->modal.push_back([values](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), "按条件查询");
            for (int i = 1; i <= 4; ++i) EXPECT_TRUE(edit(d, i)->text().isEmpty());  // emptied when shown
            EXPECT_EQ(QApplication::focusWidget(), edit(d, 1));
            for (int i = 0; i < values.size(); ++i) typeText(edit(d, i + 1), values[i]);
            // Enter in the address field runs the query and closes the dialog.
            QTest::keyClick(edit(d, 4), Qt::Key_Return);  // Enter in the address queries
            EXPECT_FALSE(d->isVisible());
        });
        l->SB77->click();
    };
    // Fields combine with AND: 联通 and 100%手机 lack 华, which leaves two rows.
    query({"华", "", "0755"});
    EXPECT_EQ(column("mc"), QStringList({"华信通讯", "华强手机"}));
    EXPECT_EQ(l->HJ->text(), "记录数：2");
    // 联通 has contact 王五 but address 北京, so only 华信通讯 and 100%手机 match both fields.
    query({"", "王五", "", "深圳"});
    EXPECT_EQ(column("mc"), QStringList({"华信通讯", "100%手机"}));
    // % is matched literally: only the name that holds a percent sign matches, not every row.
    query({"%"});
    EXPECT_EQ(column("mc"), QStringList({"100%手机"}));
    // All fields empty brings back all four rows.
    query({});
    EXPECT_EQ(l->HJ->text(), "记录数：4");
    // Both twins use the TFcxghs1 condition dialog.
    EXPECT_EQ(dialogs->shown.last(), "TFcxghs1");
    // Escape closes without a query.
    query({"联通"});
    // Narrowing to one row first lets the Escape case below show the grid unchanged.
    EXPECT_EQ(l->HJ->text(), "记录数：1");
    dialogs->modal.push_back([](QDialog* d) {
        typeText(edit(d, 1), "华");
        QTest::keyClick(edit(d, 1), Qt::Key_Escape);
    });
    l->SB77->click();
    EXPECT_EQ(column("mc"), QStringList({"联通"}));
}

TEST_P(PartyListTest, TitleClickSortsUpThenDownWithTheTitleBold)
{
    insert("b", "2");
    insert("c", "1");
    insert("a", "3");
    TBasicList* l = open();
    QHeaderView* h = l->DBGrid1->horizontalHeader();
    const int mc = l->dataSource()->columnOf("mc");
    const int lxr = l->dataSource()->columnOf("lxr");
    // Clicks 5 px inside the mc section of the header.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(mc) + 5, 5));
    EXPECT_EQ(column("mc"), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(l->dataSource()->headerData(mc, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(mc) + 5, 5));
    EXPECT_EQ(column("mc"), QStringList({"c", "b", "a"}));
    // Ascending by lxr (c=1, b=2, a=3) gives c, b, a; the new column starts ascending, and only it
    // keeps the bold font.
    l->DBGrid1->clickTitle(lxr);
    EXPECT_EQ(column("mc"), QStringList({"c", "b", "a"}));
    EXPECT_FALSE(l->dataSource()->headerData(mc, Qt::Horizontal, Qt::FontRole).isValid());
    EXPECT_TRUE(l->dataSource()->headerData(lxr, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Deleting in sorted order removes the row the grid shows as current.
    l->DBGrid1->setCurrentIndex(l->dataSource()->index(0, 0));
    msgs->answer(true);
    l->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此" + noun() + "么？");
    EXPECT_EQ(tableNames(), QStringList({"b", "a"}));
}

TEST_P(PartyListTest, KeysOfTheList)
{
    insert("甲");
    insert("乙");
    TBasicList* l = open();
    l->DBGrid1->setFocus();
    l->DBGrid1->setCurrentIndex(l->dataSource()->index(0, 0));
    // Enter moves the current cell one column right on the same row.
    QTest::keyClick(l->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(l->DBGrid1->currentIndex().row(), 0);
    EXPECT_EQ(l->DBGrid1->currentIndex().column(), 1);
    // Escape in the grid closes the whole window.
    QTest::keyClick(l->DBGrid1, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(list());
    EXPECT_TRUE(main()->mdiArea()->subWindowList().isEmpty());
}

// A row added by another window (a choice dialog adds through the same dialog) shows in the open list.
TEST_P(PartyListTest, RowsAddedElsewhereShowInTheOpenListInItsOrder)
{
    insert("b");
    insert("a");
    TBasicList* l = open();
    // Sorts by column 0 ascending, giving a, b.
    l->DBGrid1->clickTitle(0);
    // A second dataset over the same table, owned by main(), stands in for another window's query.
    Dataset* other = DM1->query(suppliers() ? "AQghs1" : "AQkh1", main());
    other->open();
    dialogs->modal.push_back([&](QDialog* d) {
        type(d, {"0新"});
        click(d, "BitBtn1");
    });
    if (suppliers())
        showModal(Ftjghs1, main(), [&](TFtjghs1* d) { d->openOn(other, Mode::Add); });
    else
        showModal(Ftjkh1, main(), [&](TFtjkh1* d) { d->openOn(other, Mode::Add); });
    EXPECT_EQ(other->recordCount(), 3);
    // "0新" lands before a, so the list keeps its sort when it picks up the new row, and its
    // counter reads 3, unlike after an add from its own button.
    EXPECT_EQ(column("mc"), QStringList({"0新", "a", "b"}));
    EXPECT_EQ(l->HJ->text(), "记录数：3");
}

TEST_P(PartyListTest, PrintAndExportHoldTheRowsInTheGridsOrder)
{
    // Sets the name the report title prints; ATdanwei1 is opened so the report reads the new
    // value.
    db().exec("update danwei set mcdy = '鑫达手机店'");
    DM1->ATdanwei1->open();
    insert("华信通讯", "王五", "0755-1", "深圳福田");
    insert("联通", "李四", "010", "北京");
    insert("华强手机", "赵六", "0755-2", "深圳南山");
    insert("移动", "钱七", "021", "上海");
    TBasicList* l = open();
    dialogs->modal.push_back([](QDialog* d) {
        typeText(edit(d, 3), "0755");
        edit(d, 3)->setFocus();
        // Filters on phone 0755 and confirms with BitBtn1 while Edit3 has focus.
        static_cast<TCondDialog*>(d)->BitBtn1->click();
    });
    l->SB77->click();
    l->DBGrid1->clickTitle(l->dataSource()->columnOf("lxr"));
    // The second click makes the contact order descending; the assertion pins the resulting row
    // order.
    l->DBGrid1->clickTitle(l->dataSource()->columnOf("lxr"));
    ASSERT_EQ(column("mc"), QStringList({"华强手机", "华信通讯"}));

    l->SB88->click();
    EXPECT_EQ(dialogs->shown.last(), "TFdyPreview1");
    // Both twins lay out the Fdyghs1 report.
    const ReportDocument doc = layOut(*Fdyghs1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.text(0, "QRLdw"), "鑫达手机店" + noun() + "资料表");
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader), QStringList({"名称", "联系人", "电话", "地址"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail), (QVector<QStringList>{{"华强手机", "赵六", "0755-2", "深圳南山"},
                                                                   {"华信通讯", "王五", "0755-1", "深圳福田"}}));

    QString opened;
    // Records the exported file's path instead of opening it.
    Shell::setHandler([&](const QString& path) {
        opened = path;
        return true;
    });
    l->SB99->click();
    ASSERT_FALSE(opened.isEmpty());
    const SheetContent book = readWorkbook(opened);
    ASSERT_EQ(book.rows.size(), 3);
    EXPECT_EQ(book.rows[0].mid(0, 6), QStringList({"名称", "联系人", "联系电话", "传真号码", "联系地址", "邮政编码"}));
    EXPECT_EQ(book.rows[1].mid(0, 3), QStringList({"华强手机", "赵六", "0755-2"}));
    EXPECT_EQ(book.rows[2].mid(0, 3), QStringList({"华信通讯", "王五", "0755-1"}));
    // The phone cell of the first data row, "0755-2", is marked as text.
    EXPECT_TRUE(book.textFormat[1][2]);
    EXPECT_TRUE(msgs->records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Twins, PartyListTest,
                         ::testing::Values(Twin{"ghs", "N206", 1, "厂商", "N2"}, Twin{"kh", "N207", 2, "客户", "N1"}),
                         [](const auto& test) { return std::string(test.param.table); });

}  // namespace
