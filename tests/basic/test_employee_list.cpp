/*
 * Drives the employee list window, its add and edit dialog and its condition dialog through the
 * application fixture, and checks what each action leaves in the yg table and in the grid. Each
 * test seeds rows with insert(), opens the list with open(), then queues a callback in
 * dialogs->modal before clicking the button that shows a dialog; the checks after each click rely
 * on that callback having run during the click. names() and the HJ count label read the grid,
 * while rows() and db() read the table itself.
 */
#include "support/AppFixture.h"

#include "basic/Ucxyg1.h"
#include "basic/Utjyg1.h"
#include "basic/Uyg1.h"
#include "Typing.h"
#include "basic/Udyyg1.h"
#include "tools/ReportDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class EmployeeListTest : public AppFixture {
protected:
    // Fires the list's main-window item and lets pending events run, then hands back the global
    // list window; EXPECT rather than ASSERT lets the test itself assert on the pointer.
    TFyg1* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N208")));
        settle();
        return Fyg1;
    }
    // The salary is always 1000, which the first test expects to see as "1000.00"; sex defaults to
    // male, and department and phone to empty.
    void insert(const QString& name, const QString& sex = "男", const QString& dept = {}, const QString& phone = {})
    {
        db().exec("insert into yg (xm, xb, bm, dh, jbgz) values (:a, :b, :c, :d, 1000)",
                  {{"a", name}, {"b", sex}, {"c", dept}, {"d", phone}});
    }
    // Reads column 0 of every row in the grid's data source, so the result follows the list's
    // current condition and sort order rather than the table.
    QStringList names() const
    {
        QStringList out;
        const DataSource* s = Fyg1->dataSource();
        for (int r = 0; r < s->rowCount(); ++r) out << s->cellText(r, 0);
        return out;
    }
    // Counts the table directly, so it also sees rows the grid has not reloaded.
    int rows() const { return db().scalar("select count(*) from yg").toInt(); }
    Database& db() const { return DM1->ADOC1; }
    // Tab to the edit (round the window when it has the focus already), which selects
    // its text, then type over it.
    static ::testing::AssertionResult retype(QLineEdit* e, const QString& text)
    {
        if (e->hasFocus()) QTest::keyClick(e, Qt::Key_Tab);
        // The assertion result from tabTo is returned unchanged, so a caller's ASSERT_TRUE reports
        // the step that failed.
        if (auto moved = Keyboard::tabTo(e); !moved) return moved;
        return Keyboard::type(e, text);
    }
};

// One seeded row gives a count of 1, the nine headers appear in order, and the salary in column 6
// is padded to two decimals: 1000 shows as "1000.00".
TEST_F(EmployeeListTest, ListShowsTheNineColumnsAndTheSalaryWithTwoDecimals)
{
    insert("张三");
    TFyg1* l = open();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), "员工资料");
    EXPECT_EQ(l->HJ->text(), "记录数：1");
    const QStringList titles = {"姓名", "性别", "职务", "部门", "联系电话", "住址", "基本工资", "身份证编号", "备注"};
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(l->dataSource()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    EXPECT_EQ(l->dataSource()->cellText(0, 6), "1000.00");
}

TEST_F(EmployeeListTest, AddAppliesTheFieldRules)
{
    insert("张三");
    TFyg1* l = open();
    // Queued before SB44 is clicked; it runs while the add dialog is shown.
    dialogs->modal.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TFtjyg1*>(dlg);
        EXPECT_EQ(d->windowTitle(), "新增员工资料");
        EXPECT_EQ(d->findChild<QLabel*>("ST1")->text(), "新增");
        EXPECT_EQ(d->ComboBox1->currentText(), "男");
        EXPECT_EQ(d->Edit6->text(), "0");
        // Key filters: the identity number takes digits and a last X or x. The salary is
        // the shared amount input: what it holds is read at the save, full-width digits
        // as plain ones.
        typeText(d->Edit7, "4403a01-9X9");
        // Traced: 'a' and '-' are refused, the digits and the X are taken, and the final 9 is
        // refused because nothing may follow the X.
        EXPECT_EQ(d->Edit7->text(), "4403019X");  // the last 9 comes after the X
        // Backspace removes the X, and Home puts the cursor before the digits, where an x is
        // refused.
        QTest::keyClick(d->Edit7, Qt::Key_Backspace);
        QTest::keyClick(d->Edit7, Qt::Key_Home);
        typeText(d->Edit7, "x");  // not before the digits
        QTest::keyClick(d->Edit7, Qt::Key_End);
        typeText(d->Edit7, "x");
        EXPECT_EQ(d->Edit7->text(), "4403019x");
        // The full-width digits are stored as plain ones, so the edit reads "1200.4".
        ASSERT_TRUE(retype(d->Edit6, "１２００.4"));
        EXPECT_EQ(d->Edit6->text(), "1200.4");
        QTest::keyClick(d->Edit6, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(d->Edit6, Qt::Key_Backspace);
        // Clearing the whole salary puts back 0, selected so that the next keystroke replaces it.
        EXPECT_EQ(d->Edit6->text(), "0");  // never empty
        EXPECT_EQ(d->Edit6->selectedText(), "0");
        ASSERT_TRUE(retype(d->Edit6, "1200.456"));

        // A refused save keeps what was typed, the salary already rounded.
        typeText(d->Edit1, " 张三 ");
        // The name matches the existing one once its blanks are trimmed, so the save is refused;
        // the typed blanks stay in the edit and the salary 1200.456 is shown rounded to 1200.46.
        d->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "员工姓名不可重复！");
        EXPECT_EQ(d->Edit6->text(), "1200.46");
        EXPECT_EQ(d->Edit1->text(), " 张三 ");
        EXPECT_EQ(QApplication::focusWidget(), d->Edit1);

        ASSERT_TRUE(retype(d->Edit1, "李四"));
        // Only a blank is typed as the sex, which counts as empty.
        d->ComboBox1->setEditText(" ");
        d->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "性别不可为空！");
        EXPECT_EQ(msgs->last().caption, "提示");
        EXPECT_EQ(QApplication::focusWidget(), d->ComboBox1);
        // Index 1 is the female entry, as the later check of the kept sex shows.
        d->ComboBox1->setCurrentIndex(1);
        typeText(d->Edit2, "店员");
        typeText(d->Edit8, "试用");
        QTest::keyClick(d->Edit8, Qt::Key_Return);  // Enter in the remark saves

        // Ready for the next one: the sex stays, the salary is 0.
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        EXPECT_TRUE(d->Edit7->text().isEmpty());
        EXPECT_EQ(d->Edit6->text(), "0");
        EXPECT_EQ(d->ComboBox1->currentText(), "女");
        typeText(d->Edit1, "王五");
        ASSERT_TRUE(retype(d->Edit6, "1200.4"));
        // Saves the third row; the dialog stays open for the blank-name check that follows.
        d->BitBtn1->click();
        ASSERT_TRUE(retype(d->Edit1, "   "));
        d->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "姓名不可为空！");
    });
    l->SB44->click();
    const RowSet r = db().query("select xm, xb, zw, jbgz, sfz, bz from yg order by id");
    // The seeded row plus the two saved ones; the blank name was refused.
    ASSERT_EQ(r.rows.size(), 3);
    // The stored salary is the rounded 1200.46, and the identity number keeps its lower-case x.
    EXPECT_EQ(r.rows[1], (QVector<QVariant>{"李四", "女", "店员", 1200.46, "4403019x", "试用"}));
    EXPECT_EQ(r.rows[2][0], "王五");
    EXPECT_EQ(r.rows[2][3], 1200.4);
    EXPECT_EQ(names(), QStringList({"张三", "李四", "王五"}));
    EXPECT_EQ(l->HJ->text(), "记录数：1");
}

// A lone "." passes the key filter but is no amount, so the save is refused with the focus on the
// salary and nothing is inserted.
TEST_F(EmployeeListTest, SalaryThatIsNoAmountIsRefusedAndNothingWritten)
{
    TFyg1* l = open();
    dialogs->modal.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TFtjyg1*>(dlg);
        typeText(d->Edit1, "张三");
        ASSERT_TRUE(retype(d->Edit6, "."));
        d->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "基本工资不是有效的金额！");
        EXPECT_EQ(QApplication::focusWidget(), d->Edit6);
        EXPECT_EQ(d->Edit1->text(), "张三");
    });
    l->SB44->click();
    EXPECT_EQ(rows(), 0);
}

TEST_F(EmployeeListTest, EditFillsTheFieldsAndSavesWithoutDuplicateTest)
{
    insert("张三");
    insert("李四", "女", "维修部");
    db().exec("update yg set jbgz = 2500.5, sfz = '123' where xm = '李四'");
    TFyg1* l = open();
    // Selects the second grid row, the one with the department and the changed salary, before the
    // edit button is clicked.
    l->DBGrid1->setCurrentIndex(l->dataSource()->index(1, 0));
    dialogs->modal.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TFtjyg1*>(dlg);
        EXPECT_EQ(d->windowTitle(), "修改员工资料");
        EXPECT_EQ(d->ComboBox1->currentText(), "女");
        EXPECT_EQ(d->Edit3->text(), "维修部");
        // The edit dialog shows the stored 2500.5 without the grid's two-decimal padding.
        EXPECT_EQ(d->Edit6->text(), "2500.5");
        EXPECT_EQ(d->Edit7->text(), "123");
        // Renaming to an existing name is accepted: the duplicate check only runs when adding, and
        // a save in edit mode closes the dialog.
        ASSERT_TRUE(retype(d->Edit1, "张三"));
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    l->SB55->click();
    EXPECT_EQ(db().scalar("select count(*) from yg where xm = '张三'").toInt(), 2);
    EXPECT_EQ(db().scalar("select jbgz from yg where bm = '维修部'").toDouble(), 2500.5);
    EXPECT_EQ(names(), QStringList({"张三", "张三"}));
}

TEST_F(EmployeeListTest, DeletingTheLastRowLeavesZeroAndWarnings)
{
    insert("张三");
    TFyg1* l = open();
    // The confirmation is answered yes, so the only row is deleted and the count reads 0.
    msgs->answer(true);
    l->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此员工么？");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(l->HJ->text(), "记录数：0");
    // With no rows left, edit and delete each give their own warning instead of opening anything.
    l->SB55->click();
    EXPECT_EQ(msgs->lastText(), "没有员工可修改！");
    l->SB66->click();
    EXPECT_EQ(msgs->lastText(), "没有员工可删除！");
}

TEST_F(EmployeeListTest, ConditionDialogCombinesNameSexDepartmentAndPhone)
{
    insert("张 三", "男", "销售部", "1390");
    insert("李四", "女", "销售部", "1380");
    insert("王五", "男", "维修部", "1390");
    insert("赵六", "女", "维修部", "1391");
    TFyg1* l = open();
    // Queues a callback that fills the condition dialog, clicks SB77 and returns the grid's names;
    // each time the dialog opens with the sex reset to index 0, the "all" entry.
    auto query = [&](const QString& name, int sex, const QString& dept, const QString& phone) {
        dialogs->modal.push_back([=](QDialog* dlg) {
            auto* d = static_cast<TFcxyg1*>(dlg);
            EXPECT_EQ(d->windowTitle(), "按条件查询");
            EXPECT_EQ(d->ComboBox1->currentText(), "全部");
            EXPECT_FALSE(d->ComboBox1->isEditable());
            typeText(d->Edit1, name);
            // Enter in the name edit moves the focus to the sex box, while Enter in the phone edit
            // runs the query.
            QTest::keyClick(d->Edit1, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), d->ComboBox1);
            d->ComboBox1->setCurrentIndex(sex);
            typeText(d->Edit2, dept);
            typeText(d->Edit3, phone);
            QTest::keyClick(d->Edit3, Qt::Key_Return);
        });
        l->SB77->click();
        return names();
    };
    EXPECT_EQ(query("", 0, "", ""), QStringList({"张 三", "李四", "王五", "赵六"}));
    // Sex index 1 with phone "139" keeps the two male rows whose phone "1390" contains it.
    EXPECT_EQ(query("", 1, "", "139"), QStringList({"张 三", "王五"}));
    // Sex index 2 with part of a department name keeps one row: the only female in that
    // department.
    EXPECT_EQ(query("", 2, "维修", ""), QStringList({"赵六"}));
    // The count label follows the filtered grid.
    EXPECT_EQ(l->HJ->text(), "记录数：1");
    // A single blank is not trimmed away: it matches only the name that contains a blank.
    EXPECT_EQ(query(" ", 0, "", ""), QStringList({"张 三"}));
    // The underscore is matched literally, not as a one-character pattern, so no department
    // matches.
    EXPECT_EQ(query("", 0, "_", ""), QStringList());
}

TEST_F(EmployeeListTest, PrintsTheSortedRowsUnderTheEmployeeTitle)
{
    // The report title is built from the unit name, and the unit dataset is reopened so that it
    // reads the new value.
    db().exec("update danwei set mcdy = '鑫达手机店'");
    DM1->ATdanwei1->open();
    insert("乙", "女", "", "138");
    insert("甲", "男", "", "139");
    db().exec("update yg set dz = '深圳'");
    TFyg1* l = open();
    // Column 4 is the phone; the second click reverses the first, so the 139 row prints before the
    // 138 row.
    l->DBGrid1->clickTitle(4);
    l->DBGrid1->clickTitle(4);
    l->SB88->click();
    const ReportDocument doc = layOut(*Fdyyg1);
    EXPECT_EQ(doc.text(0, "QRLdw"), "鑫达手机店员工资料表");
    // The report prints only four columns, not the grid's nine.
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader), QStringList({"姓名", "性别", "电话", "住址"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail),
              (QVector<QStringList>{{"甲", "男", "139", "深圳"}, {"乙", "女", "138", "深圳"}}));
    // An empty list still prints its page.
    msgs->answer(true);
    // Both rows are deleted, each after its own confirmation.
    l->SB66->click();
    msgs->answer(true);
    l->SB66->click();
    EXPECT_EQ(msgs->texts(), QStringList(2, "确定要删除此员工么？"));
    l->SB88->click();
    // Printing an empty list still lays out one page, with no detail rows.
    EXPECT_EQ(layOut(*Fdyyg1).pageCount(), 1);
    EXPECT_TRUE(layOut(*Fdyyg1).rows(0, BandType::Detail).isEmpty());
}

}  // namespace
