/*
 * Drives the 其他收支 windows end to end through their widgets: the list, the add/edit dialog, the
 * item list with its own add dialog, the condition dialog and two printed reports. Each test
 * queues the handling of a modal dialog with inDialog before the click that opens it. It then
 * checks the szfx rows, the grid and the status-bar totals the list shows afterwards. The fixture
 * seeds three entries (two dated 2024-03-15 and one dated 2024-03-01), three items across both
 * categories and one employee.
 */
#include "FinanceFixture.h"
#include "base/GuiBoxFocus.h"

#include "basic/Uyg2.h"
#include "finance/Ucxszfx1.h"
#include "finance/Udyszd1.h"
#include "finance/Udyszfx1.h"
#include "finance/Uszfx1.h"
#include "finance/Uszxm1.h"
#include "finance/Utjszfx1.h"
#include "finance/Utjszxm1.h"
#include "tools/GuiDBGrid.h"
#include "tools/ReportDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using FinanceRows::column;

namespace {

class OtherIncomeWindow : public FinanceWindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup returns from SetUp before any insert runs.
        ASSERT_NO_FATAL_FAILURE(FinanceWindowTest::SetUp());
        entry("2024-03-15", "支出", "房租", 0, 120);
        entry("2024-03-15", "收入", "维修", 500, 0);
        entry("2024-03-01", "收入", "维修", 30, 0);
        db().exec("insert into szxm (lb, xm) values ('收入', '维修'), ('支出', '房租'), ('支出', '水电')");
        db().exec("insert into yg (xm) values ('王五')");
    }
    void entry(const QString& rq, const QString& lb, const QString& xm, double se, double ze)
    {
        // jsr is always 钱七 and bz is empty; se and ze are bound as given, so each seeded entry
        // fills exactly one of them.
        db().exec("insert into szfx (rq, lb, xm, se, ze, jsr, bz) values (:rq, :lb, :xm, :se, :ze, '钱七', '')",
                  {{"rq", rq}, {"lb", lb}, {"xm", xm}, {"se", se}, {"ze", ze}});
    }
    TFszfx1* open() { return openFrom("N606", Fszfx1); }
    // Panels 2, 3 and 4 hold income, expense and net, as the expected 500.00 / 120.00 / 380.00
    // below show.
    static QStringList totals(const TFszfx1* w)
    {
        return {w->statusPanelText(2), w->statusPanelText(3), w->statusPanelText(4)};
    }
    QStringList rows()
    {
        // Amounts concatenate as stored numbers, e.g. 0.0 or 12.35, unlike the two-decimal text
        // the window shows.
        return column("select lb || '/' || xm || '/' || se || '/' || ze || '/' || jsr from szfx order by id");
    }
};

TEST_F(OtherIncomeWindow, OpensOnTodaysEntriesWithTheirTotals)
{
    TFszfx1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "其他收支明细表");
    // Only the two 2024-03-15 entries show on opening; the March 1 entry is left out.
    EXPECT_EQ(shown(w, "xm"), QStringList({"房租", "维修"}));
    EXPECT_EQ(totals(w), QStringList({"500.00", "120.00", "380.00"}));
    // Row 0 is the 支出 entry and is drawn red. The income row keeps the default colour, which reads
    // as an invalid QColor.
    EXPECT_EQ(textColour(w, 0), QColor(Qt::red));  // an expense
    EXPECT_FALSE(textColour(w, 1).isValid());
    EXPECT_EQ(background(w, 0, "se"), QColor(222, 253, 254));
}

// Adding: the category starts on 支出; the item from the item list, the employee from
// the chooser; after each save the item and amount are emptied, the rest kept.
TEST_F(OtherIncomeWindow, AddsEntriesUntilClosed)
{
    TFszfx1* w = open();
    // This handler drives the whole add session. SB44 further down is the click that opens the
    // dialog, so the handler must be queued first.
    inDialog<TFtjszfx1>([&](TFtjszfx1* d) {
        EXPECT_EQ(d->windowTitle(), "新增其他收支");
        EXPECT_EQ(d->ComboBox1->currentText(), "支出");
        EXPECT_EQ(d->je->text(), "0");
        EXPECT_EQ(focused(d), d->ComboBox1);
        // Return on the category moves focus to the item field instead of saving.
        QTest::keyClick(d->ComboBox1, Qt::Key_Return);
        EXPECT_EQ(focused(d), d->xm);

        // Queued for the Return on the empty item field, which opens the item list.
        // Double-clicking row 2 sends 水电 back into xm.
        inDialog<TFszxm1>([](TFszxm1* l) {
            EXPECT_EQ(l->windowTitle(), "收支项目设置");
            ASSERT_EQ(l->query()->recordCount(), 3);  // both categories
            l->DBGrid1->setCurrentIndex(l->DBGrid1->model()->index(2, 0));
            emit l->DBGrid1->doubleClicked(l->DBGrid1->model()->index(2, 0));
        });
        QTest::keyClick(d->xm, Qt::Key_Return);  // empty: the item list
        EXPECT_EQ(d->xm->text(), "水电");

        ASSERT_TRUE(Keyboard::fill(d->xm, d->je, "-8.5"));  // no minus here: refused at the save
        EXPECT_EQ(d->je->text(), "-8.5");
        d->BitBtn1->click();
        // The employee is refused before the amount here: the save with both an empty jsr and -8.5
        // reports only the employee.
        EXPECT_EQ(msgs->lastText(), "经办人不可为空！");
        // The chooser opens from SpeedButton2; xuan takes its current row, 王五, which is the only
        // yg row seeded.
        inDialog<TFchoice>([](TFchoice* c) { c->xuan->click(); });
        d->SpeedButton2->click();
        EXPECT_EQ(d->jsr->text(), "王五");
        d->bz->setText("三月");
        // Return in the note saves. With the employee now filled, the negative amount is refused
        // and focus returns to je.
        QTest::keyClick(d->bz, Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "金额不是有效的金额！");
        ASSERT_TRUE(Keyboard::focused(d->je));
        ASSERT_TRUE(Keyboard::type(d->je, "8.5"));
        d->BitBtn1->click();

        // The save succeeded and the dialog stayed open for the next entry.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(
            QStringList({d->ComboBox1->currentText(), d->xm->text(), d->je->text(), d->jsr->text(), d->bz->text()}),
            QStringList({"支出", "", "0", "王五", "三月"}));
        EXPECT_EQ(focused(d), d->xm);

        // Enter walks item, amount (rounded on leaving), employee and note, then saves.
        auto enterToTheSave = [d] {
            ASSERT_TRUE(Keyboard::enter(d->xm, d->je));
            ASSERT_TRUE(Keyboard::enter(d->je, d->jsr));
            ASSERT_TRUE(Keyboard::enter(d->jsr, d->bz));
            Keyboard::key(Qt::Key_Return);
        };
        d->ComboBox1->setEditText("收入");
        d->xm->setText("维修");  // as the item list leaves it
        // The 12.345 typed here is rounded to 12.35 when focus leaves the field, before any save.
        ASSERT_TRUE(Keyboard::fill(d->xm, d->je, "12.345"));
        ASSERT_TRUE(Keyboard::enter(d->je, d->jsr));
        EXPECT_EQ(d->je->text(), "12.35");
        ASSERT_TRUE(Keyboard::enter(d->jsr, d->bz));
        // Return in the note saves this 收入 entry, and focus back on xm shows that it was accepted.
        Keyboard::key(Qt::Key_Return);
        ASSERT_TRUE(Keyboard::focused(d->xm));
        d->xm->setText("维修");
        // Only the item is set; the last save emptied the amount back to 0, so this run is refused
        // as zero.
        ASSERT_NO_FATAL_FAILURE(enterToTheSave());
        EXPECT_EQ(msgs->lastText(), "金额不可为零！");
        ASSERT_TRUE(Keyboard::focused(d->je));
        ASSERT_TRUE(Keyboard::type(d->je, "5"));
        EXPECT_EQ(d->je->text(), "5");
        // Goes back to the category and types 其他, a value outside the list; the save then refuses
        // it.
        ASSERT_TRUE(Keyboard::tabTo(d->ComboBox1, true));
        ASSERT_TRUE(Keyboard::type(d->ComboBox1, "其他"));
        EXPECT_EQ(d->ComboBox1->currentText(), "其他");
        ASSERT_TRUE(Keyboard::enter(d->ComboBox1, d->xm));
        ASSERT_NO_FATAL_FAILURE(enterToTheSave());
        EXPECT_EQ(msgs->lastText(), "类别只能是收入或支出！");
    });
    // Opens the add dialog handled above. By the time click returns the session is over, with two
    // entries saved.
    w->SB44->click();
    // Rows from index 3 on are the dialog's saves: the -8.5 retried as an 8.5 expense, and the
    // 12.35 income, both with 王五.
    EXPECT_EQ(rows().mid(3), QStringList({"支出/水电/0.0/8.5/王五", "收入/维修/12.35/0.0/王五"}));
    EXPECT_EQ(shown(w, "xm"), QStringList({"房租", "维修", "水电", "维修"}));
    // 512.35 = 500 + 12.35, 128.50 = 120 + 8.5, and the net is 512.35 − 128.50 = 383.85.
    EXPECT_EQ(totals(w), QStringList({"512.35", "128.50", "383.85"}));
}

TEST_F(OtherIncomeWindow, EditingMovesTheAmountWithTheCategoryAndDeletingRecounts)
{
    TFszfx1* w = open();
    selectRow(w, 1);
    // Queued for the double-click on row 1 below. Unlike the add dialog, this one closes after a
    // successful save.
    inDialog<TFtjszfx1>([](TFtjszfx1* d) {
        EXPECT_EQ(d->windowTitle(), "修改其他收支");
        // In edit mode the amount shows with two decimals.
        EXPECT_EQ(QStringList({d->ComboBox1->currentText(), d->xm->text(), d->je->text()}),
                  QStringList({"收入", "维修", "500.00"}));
        d->ComboBox1->setEditText("支出");
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    emit w->DBGrid1->doubleClicked(w->dataSource()->index(1, 0));
    // Only the category changed, yet the 500 moved from se to ze.
    EXPECT_EQ(rows()[1], "支出/维修/0.0/500.0/钱七");
    // The expense total is now 120 + 500 = 620, and the income total is zero.
    EXPECT_EQ(totals(w), QStringList({"0.00", "620.00", "-620.00"}));
    EXPECT_EQ(textColour(w, 1), QColor(Qt::red));

    selectRow(w, 0);
    // The delete confirmation is answered yes in advance. SB66 deletes current row 0, the 房租
    // expense, which leaves 维修 with its 500.
    msgs->answer(true);
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此收支么？");
    EXPECT_EQ(shown(w, "xm"), QStringList({"维修"}));
    EXPECT_EQ(totals(w), QStringList({"0.00", "500.00", "-500.00"}));
}

TEST_F(OtherIncomeWindow, ConditionsIgnoreEscapeAndPrintingShowsBothTotalsNotTheNet)
{
    TFszfx1* w = open();
    inDialog<TFcxszfx1>([](TFcxszfx1* d) {
        EXPECT_EQ(focused(d), d->Edit1);
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        d->ComboBox1->setCurrentIndex(1);  // 收入
        // Return in Edit2 runs the query.
        QTest::keyClick(d->Edit2, Qt::Key_Return);
    });
    w->SB77->click();
    // Both 收入 entries show, the 03-15 one before the 03-01 one.
    EXPECT_EQ(shown(w, "rq"), QStringList({"2024-03-15", "2024-03-01"}));
    EXPECT_EQ(totals(w), QStringList({"530.00", "0.00", "530.00"}));

    // Confirming the defaults brings back all three rows; the print below sums over them.
    inDialog<TFcxszfx1>([](TFcxszfx1* d) { d->BitBtn1->click(); });
    w->SB77->click();
    w->SB88->click();
    const ReportDocument doc = layOut(*Fdyszfx1);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + "其他收支明细表");
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              QStringList({"日期", "类别", "项目", "收入额", "支出额", "经办人"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail)[0], QStringList({"2024-03-15", "支出", "房租", "0.00", "120.00", "钱七"}));
    // The summary band carries 总计 and the income and expense totals only.
    EXPECT_EQ(doc.texts(0, BandType::Summary), QStringList({"总计", "530.00", "120.00"}));
}

TEST_F(OtherIncomeWindow, VoucherHeadingHasABlankBeforeItsTitle)
{
    TFszfx1* w = open();
    inDialog<TFtjszfx1>([](TFtjszfx1* d) {
        // Return on the category keeps the default 支出.
        ASSERT_TRUE(Keyboard::enter(d->ComboBox1, d->xm));
        d->xm->setText("房租");                               // as the item list leaves it
        ASSERT_TRUE(Keyboard::fill(d->xm, d->je, "1200.5"));  // over the "0" it opens with
        d->jsr->setText("王五");
        // BitBtn3 prints a voucher from the unsaved fields. The row count checked at the end shows
        // that nothing was written.
        d->BitBtn3->click();
    });
    w->SB44->click();
    const ReportDocument doc = layOut(*Fdyszd1);
    QStringList texts;
    for (const char* n : {"QRLdw", "QRLxm2", "QRLlb2", "QRLje2", "QRLdx", "QRLjsr2", "QRLyhm2", "QRLrq2"})
        texts << doc.text(0, n);
    // The heading has a space before its title. The amount prints with ￥ and two decimals, then
    // again in capital numerals, and the date is the test's day.
    EXPECT_EQ(texts, QStringList({DM1->printHeading() + " 其他收支单", "房租", "支出", "￥:1200.50",
                                  "大写:壹仟贰佰圆伍角整", "王五", "系统管理员", "2024-03-15"}));
    // There are still only the three seeded rows.
    EXPECT_EQ(column("select count(*) from szfx"), QStringList{"3"});
}

// The add dialog refuses a second item of the same name in one category only.
TEST_F(OtherIncomeWindow, ItemsAreUniqueWithinTheirCategory)
{
    Msg::showBoxesUnderScript(true);
    // The list is pointed at this line edit through setTarget, and xuan writes the chosen item's
    // name into it.
    auto* caller = new QLineEdit;
    inDialog<TFszxm1>([&](TFszxm1* l) {
        inDialog<TFtjszxm1>([&](TFtjszxm1* d) {
            EXPECT_EQ(d->windowTitle(), "新增收支项目");
            EXPECT_EQ(d->ComboBox1->currentText(), "收入");
            EXPECT_EQ(focused(d), d->Edit1);
            ASSERT_TRUE(Keyboard::type(d->Edit1, " 房租 "));  // exists as an expense only
            // Accepted under 收入: the field empties and keeps focus, ready for another item.
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(d->Edit1->text(), "");
            EXPECT_EQ(focused(d), d->Edit1);
            // Index 1 is 支出, where 房租 already exists, so the same name is refused with a 警告 box.
            d->ComboBox1->setCurrentIndex(1);
            ASSERT_TRUE(Keyboard::type(d->Edit1, "房租"));
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "项目不可重复！");
            EXPECT_EQ(msgs->last().caption, "警告");
            ASSERT_TRUE(Keyboard::focused(d->Edit1));
            // Spaces stay in the field as typed but count as empty at the save.
            ASSERT_TRUE(Keyboard::type(d->Edit1, "  "));
            EXPECT_EQ(d->Edit1->text(), "  ");
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "项目不可为空！");
        });
        // xin opens the add dialog handled above.
        l->xin->click();
        // Three seeded items plus the new 收入 房租, listed without reopening the list.
        EXPECT_EQ(l->query()->recordCount(), 4);  // shows at once
        // Row 0 of the grid is 收入 维修, the item that the final szxm check shows as gone.
        l->DBGrid1->setCurrentIndex(l->DBGrid1->model()->index(0, 0));
        msgs->answer(true);
        l->chu->click();
        EXPECT_EQ(msgs->lastText(), "确定要删除此项目么？");
        // xuan writes the current item's name into caller, which is 房租 as checked below.
        l->xuan->click();
    });
    showModal(Fszxm1, main(), [&](TFszxm1* l) { l->setTarget(caller); });
    EXPECT_EQ(column("select lb || xm from szxm order by id"), QStringList({"支出房租", "支出水电", "收入房租"}));
    EXPECT_EQ(caller->text(), "房租");
    EXPECT_EQ(column("select count(*) from szfx where xm = '维修'"), QStringList{"2"});  // entries keep the item
    // caller was created without a parent, so the test deletes it itself.
    delete caller;
}

}  // namespace
