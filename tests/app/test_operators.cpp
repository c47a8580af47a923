/*
 * Tests operator accounts at two levels: the Operators functions called straight on the fixture's
 * database, and the operator list window TFyhsz1 with its add and change dialog TFtjyh1, opened
 * from menu item N102. The data tests check results by reading the yhsz and quanxian tables
 * directly through the two helpers below. The window tests queue one handler per dialog in
 * dialogs->modal before the action that opens it, and each handler runs inside that dialog's modal
 * loop in the order queued. msgs records each message box and supplies scripted answers to
 * questions.
 */
#include "support/AppFixture.h"
#include "base/GuiBoxFocus.h"

#include "app/Operators.h"
#include "app/Password.h"
#include "app/Permissions.h"
#include "app/Utjyh1.h"
#include "app/Uyhsz1.h"
#include "data/Schema.h"
#include "tools/GuiDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
using Operators::AddResult;
using Operators::ChangeResult;

// Reads the raw stored value, so a test can tell a hashed password from the clear text the schema
// delivers for the administrator.
QString storedPassword(Database& db, const QString& name)
{
    return db.scalar("select yhmm from yhsz where yhmc = :n", {{"n", name}}).toString();
}

// Counts rows by operator name, so removal tests can see whether any permission rows are left
// behind.
int permissionRows(Database& db, const QString& name)
{
    return db.scalar("select count(*) from quanxian where yh = :n", {{"n", name}}).toInt();
}
}  // namespace

using OperatorRules = DataFixture;

// The cases run in order against one database, so later cases see names that earlier ones added:
// the fourth and fifth find the third case's trimmed 张三 already present.
TEST_F(OperatorRules, AddTrimsTheNameBeforeTheDuplicateTestAndHashesThePassword)
{
    struct Case {
        const char* name;
        const char* password;
        const char* confirm;
        AddResult expected;
    };
    // Names are trimmed before both the empty test and the duplicate test, and passwords are
    // trimmed before they are compared, so " abc" and "abc " match. "TOM" after "Tom" is expected
    // as Duplicate, so the duplicate test ignores letter case.
    const Case cases[] = {
        {"   ", "1", "1", AddResult::EmptyName},
        {"张三", "abc", "abd", AddResult::PasswordsDiffer},
        {" 张三 ", " abc", "abc ", AddResult::Added},  // both trimmed
        {"张三", "x", "x", AddResult::Duplicate},
        {"  张三\t", "x", "x", AddResult::Duplicate},
        {" 系统管理员", "", "", AddResult::Duplicate},
        {"李四", "", "", AddResult::Added},
        {" Tom ", "", "", AddResult::Added},
        {"TOM", "", "", AddResult::Duplicate},  // letter case does not make another name
    };
    // The streamed name labels whichever case fails in the test output.
    for (const Case& c : cases) EXPECT_EQ(Operators::add(db(), c.name, c.password, c.confirm), c.expected) << c.name;

    // Names come back in the order added, the administrator first, and trimmed: "Tom", not " Tom
    // ".
    EXPECT_EQ(Operators::names(db()), (QStringList{Schema::kAdmin, "张三", "李四", "Tom"}));
    const QString stored = storedPassword(db(), "张三");
    // The stored value is hashed, so the password can only be checked through
    // Operators::checkPassword, never by comparing the column.
    EXPECT_TRUE(Password::isHashed(stored));
    EXPECT_EQ(Operators::checkPassword(db(), "张三", "abc"), true);
    EXPECT_EQ(Operators::checkPassword(db(), "张三", " abc"), false);  // typed text is not trimmed
    EXPECT_EQ(Operators::checkPassword(db(), "李四", ""), true);
    // checkPassword returns an optional: std::nullopt for an unknown operator, kept distinct from
    // false for a wrong password.
    EXPECT_EQ(Operators::checkPassword(db(), "王五", ""), std::nullopt);
}

TEST_F(OperatorRules, ChangePasswordNeedsTheOldOneAndReplacesAClearTextValue)
{
    ASSERT_EQ(storedPassword(db(), Schema::kAdmin), kAdminPassword);  // delivered in the clear

    // A wrong old password is refused with the stored value left untouched, which the next line
    // checks.
    EXPECT_EQ(Operators::changePassword(db(), Schema::kAdmin, "999", "Neu 1"), ChangeResult::WrongPassword);
    EXPECT_EQ(storedPassword(db(), Schema::kAdmin), kAdminPassword);
    // An unknown operator gives NoOperator rather than WrongPassword, even when the old password
    // typed is empty.
    EXPECT_EQ(Operators::changePassword(db(), "无此人", "", "x"), ChangeResult::NoOperator);

    // With the right old password the clear-text value is replaced by a hashed one.
    EXPECT_EQ(Operators::changePassword(db(), Schema::kAdmin, kAdminPassword, "Neu 1"), ChangeResult::Changed);
    EXPECT_TRUE(Password::isHashed(storedPassword(db(), Schema::kAdmin)));
    // Near misses that differ by letter case, by a trailing space or by a dropped space all fail,
    // so the comparison is exact.
    for (const char* typed : {"888", "neu 1", "Neu 1 ", "Neu1"})
        EXPECT_EQ(Operators::checkPassword(db(), Schema::kAdmin, typed), false) << typed;
    EXPECT_EQ(Operators::checkPassword(db(), Schema::kAdmin, "Neu 1"), true);

    // The new password may be empty.
    EXPECT_EQ(Operators::changePassword(db(), Schema::kAdmin, "Neu 1", ""), ChangeResult::Changed);
    // After the change to an empty password, an empty typed password is accepted.
    EXPECT_EQ(Operators::checkPassword(db(), Schema::kAdmin, ""), true);
}

TEST_F(OperatorRules, RemoveDeletesPermissionRowsAndOperatorTogetherButNeverTheAdministrator)
{
    // Two operators with two rows and one row, so the test can check that removing one leaves the
    // other's rows alone.
    Operators::add(db(), "张三", "1", "1");
    Operators::add(db(), "李四", "1", "1");
    Permissions::save(db(), "张三", {"基本资料", "销售查询"});
    Permissions::save(db(), "李四", {"基本资料"});

    // Removing the administrator is refused through the result, not by an exception, and all 12 of
    // its permission rows stay.
    EXPECT_EQ(Operators::remove(db(), Schema::kAdmin), Operators::RemoveResult::Administrator);
    EXPECT_TRUE(Operators::exists(db(), Schema::kAdmin));
    EXPECT_EQ(permissionRows(db(), Schema::kAdmin), 12);

    // A failure on the operator's row leaves its permission rows in place.
    db().exec("create trigger keep before delete on yhsz begin select raise(abort, 'refused'); end");
    // remove lets the DbError from the aborted delete escape instead of turning it into a result,
    // and 张三's two rows are still counted afterwards.
    EXPECT_THROW(Operators::remove(db(), "张三"), DbError);
    EXPECT_EQ(permissionRows(db(), "张三"), 2);
    // The trigger must be dropped before the real removal below, or that removal would abort too.
    db().exec("drop trigger keep");

    // With the trigger gone, the same call succeeds and clears only 张三's rows; 李四's single row
    // stays.
    EXPECT_EQ(Operators::remove(db(), "张三"), Operators::RemoveResult::Removed);
    EXPECT_FALSE(Operators::exists(db(), "张三"));
    EXPECT_EQ(permissionRows(db(), "张三"), 0);
    EXPECT_EQ(permissionRows(db(), "李四"), 1);
}

// The operator list and its dialog, opened from the main menu.
class OperatorWindows : public AppFixture {
protected:
    // Queues the list handler, then triggers N102, so everything the test does in the window
    // happens inside the list's modal loop. qobject_cast yields null if some other dialog class
    // opens, which the handlers check with ASSERT_TRUE.
    void openList(std::function<void(TFyhsz1*)> work)
    {
        dialogs->modal.push_back([work](QDialog* d) { work(qobject_cast<TFyhsz1*>(d)); });
        EXPECT_TRUE(Keyboard::trigger(main()->item("N102")));
        settle();
    }
    // Queues what the person does in the next operator dialog.
    void inDialog(std::function<void(TFtjyh1*)> work)
    {
        // This only queues the handler, so it must be called before the click that opens the
        // dialog, or that dialog would take whichever handler comes next.
        dialogs->modal.push_back([work](QDialog* d) { work(qobject_cast<TFtjyh1*>(d)); });
    }
    // Reads column 0 of every grid row; the grid has one column, so these are the operator names
    // in row order.
    static QStringList listed(TFyhsz1* w)
    {
        QStringList names;
        for (int r = 0; r < w->DSyhsz1->rowCount(); ++r) names << w->DSyhsz1->cellText(r, 0);
        return names;
    }
};

TEST_F(OperatorWindows, AddRefusesEachBadInputKeepingItAndStaysOpenForTheNext)
{
    Msg::showBoxesUnderScript(true);
    QStringList afterAdd;
    // Inside the list the dialog handler is queued before BitBtn1 is clicked, and afterAdd is read
    // only after the dialog has closed and the click has returned.
    openList([&](TFyhsz1* w) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "操作员设置");
        EXPECT_EQ(w->DSyhsz1->columnCount(), 1);  // passwords are never shown
        inDialog([&](TFtjyh1* d) {
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), "新增操作员");
            EXPECT_EQ(d->ST3->text(), "用户密码");
            EXPECT_EQ(d->ST4->text(), "密码确认");
            EXPECT_FALSE(d->Edit1->isReadOnly());
            EXPECT_TRUE(d->Edit1->hasFocus());

            // Each refusal gives the focus back with the refused text selected; what is
            // typed next replaces it.
            ASSERT_TRUE(Keyboard::type(d->Edit1, "  系统管理员 "));
            ASSERT_TRUE(Keyboard::fill(d->Edit1, d->Edit2, "pw"));
            ASSERT_TRUE(Keyboard::fill(d->Edit2, d->Edit3, "pw"));
            Keyboard::key(Qt::Key_Return);
            // The duplicate is detected after trimming, yet the whole untrimmed text is what comes
            // back selected in Edit1.
            EXPECT_EQ(msgs->last().kind, Msg::Kind::Warning);
            EXPECT_EQ(msgs->lastText(), "用户名称不可重复！");
            ASSERT_TRUE(Keyboard::focused(d->Edit1));
            EXPECT_EQ(d->Edit1->selectedText(), "  系统管理员 ");

            ASSERT_TRUE(Keyboard::type(d->Edit1, " 张三 "));
            ASSERT_TRUE(Keyboard::fill(d->Edit1, d->Edit2, "pw"));
            // The confirmation differs only in letter case, which counts as a mismatch; the focus
            // goes back to Edit3, not to the name.
            ASSERT_TRUE(Keyboard::fill(d->Edit2, d->Edit3, "pW"));
            EXPECT_EQ(d->Edit3->text(), "pW");
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "密码前后不一致！");
            ASSERT_TRUE(Keyboard::focused(d->Edit3));

            ASSERT_TRUE(Keyboard::tabTo(d->Edit1, true));
            ASSERT_TRUE(Keyboard::type(d->Edit1, "  "));
            ASSERT_TRUE(Keyboard::enter(d->Edit1, d->Edit2));
            ASSERT_TRUE(Keyboard::enter(d->Edit2, d->Edit3));
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "用户名称不可为空！");
            ASSERT_TRUE(Keyboard::focused(d->Edit1));
            // After three refusals yhsz still holds only the administrator's row, so nothing was
            // written on any of them.
            EXPECT_EQ(db().scalar("select count(*) from yhsz").toInt(), 1);

            // Enter walks name, password, confirmation, then saves.
            ASSERT_TRUE(Keyboard::type(d->Edit1, " 张三 "));
            EXPECT_EQ(d->Edit1->text(), " 张三 ");
            ASSERT_TRUE(Keyboard::fill(d->Edit1, d->Edit2, "pw"));
            ASSERT_TRUE(Keyboard::fill(d->Edit2, d->Edit3, "pw"));
            EXPECT_EQ(d->Edit3->text(), "pw");
            Keyboard::key(Qt::Key_Return);
            // A successful add keeps the dialog open for the next operator, with all three fields
            // cleared and the focus back on Edit1; only Escape closes it.
            EXPECT_TRUE(d->isVisible());
            for (QLineEdit* e : {d->Edit1, d->Edit2, d->Edit3}) EXPECT_TRUE(e->text().isEmpty());
            ASSERT_TRUE(Keyboard::focused(d->Edit1));
            Keyboard::key(Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        });
        w->BitBtn1->click();
        afterAdd = listed(w);
    });
    // The grid reloads with the trimmed name, and the password "pw" is stored hashed but still
    // checks.
    EXPECT_EQ(afterAdd, (QStringList{Schema::kAdmin, "张三"}));
    EXPECT_TRUE(Password::isHashed(storedPassword(db(), "张三")));
    EXPECT_EQ(Operators::checkPassword(db(), "张三", "pw"), true);
}

TEST_F(OperatorWindows, ChangeChecksTheOldPasswordOfTheSelectedOperator)
{
    Msg::showBoxesUnderScript(true);
    // 张三 becomes grid row 1, after the administrator, which is the row the double-click below
    // targets.
    Operators::add(db(), "张三", "old", "old");
    openList([&](TFyhsz1* w) {
        inDialog([&](TFtjyh1* d) {
            EXPECT_EQ(d->windowTitle(), "修改操作员");
            EXPECT_EQ(d->Edit1->text(), "张三");
            EXPECT_TRUE(d->Edit1->isReadOnly());
            EXPECT_EQ(d->ST3->text(), "原设密码");
            EXPECT_EQ(d->ST4->text(), "新设密码");
            // In change mode the name is filled and read-only, the labels switch to the old and
            // new password, and the focus starts on Edit2.
            EXPECT_TRUE(d->Edit2->hasFocus());

            ASSERT_TRUE(Keyboard::type(d->Edit2, "OLD"));
            ASSERT_TRUE(Keyboard::fill(d->Edit2, d->Edit3, "new"));
            Keyboard::key(Qt::Key_Return);
            // "OLD" differs from "old" only in case and is refused; the dialog stays open, the
            // focus returns to Edit2, and the new password already in Edit3 is kept.
            EXPECT_EQ(msgs->lastText(), "原密码录入错误！");
            EXPECT_TRUE(d->isVisible());
            ASSERT_TRUE(Keyboard::focused(d->Edit2));
            EXPECT_EQ(d->Edit3->text(), "new");

            ASSERT_TRUE(Keyboard::type(d->Edit2, "old"));
            EXPECT_EQ(d->Edit2->text(), "old");
            // With the right old password, Enter moves to Edit3, which still holds "new", and the
            // next Enter saves and closes the dialog.
            ASSERT_TRUE(Keyboard::enter(d->Edit2, d->Edit3));
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "修改成功！");
            EXPECT_FALSE(d->isVisible());
        });
        // Double-click in the grid clicks "修改".
        const QRect cell = w->DBGrid1->visualRect(w->DSyhsz1->index(1, 0));
        // The single click selects row 1 first, so the double-click acts on 张三.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    });
    // Only the list and one operator dialog were shown, so the double-click opened exactly one
    // dialog.
    EXPECT_EQ(dialogs->shown, (QStringList{"TFyhsz1", "TFtjyh1"}));
    EXPECT_EQ(Operators::checkPassword(db(), "张三", "new"), true);
    EXPECT_EQ(Operators::checkPassword(db(), "张三", "old"), false);
}

TEST_F(OperatorWindows, DeleteRefusesTheAdministratorAndAsksBeforeRemovingAnother)
{
    Operators::add(db(), "张三", "1", "1");
    Permissions::save(db(), "张三", {"销售查询", "库存查询"});
    QStringList afterDelete;
    openList([&](TFyhsz1* w) {
        // Row 0 is the administrator, whose deletion is refused with a warning instead of a
        // question.
        w->DBGrid1->selectRow(0);
        w->BitBtn3->click();
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Warning);
        EXPECT_EQ(msgs->lastText(), "不可删除系统管理员！");

        // Enter in the grid moves the cursor on, as Tab does.
        w->DBGrid1->setFocus();
        QTest::keyClick(w->DBGrid1, Qt::Key_Return);
        // AQyhsz1's current row follows the grid, so the name read from it is now row 1's.
        EXPECT_EQ(w->AQyhsz1->text("yhmc"), "张三");

        // answer(false) scripts the reply to the next question as a refusal, so 张三 stays;
        // answer(true) below confirms the deletion.
        msgs->answer(false);
        w->BitBtn3->click();
        EXPECT_EQ(msgs->last().kind, Msg::Kind::OkCancel);
        EXPECT_EQ(msgs->lastText(), "确实要删除此操作员吗？");
        EXPECT_TRUE(Operators::exists(db(), "张三"));

        msgs->answer(true);
        w->BitBtn3->click();
        EXPECT_EQ(msgs->lastText(), "确实要删除此操作员吗？");
        afterDelete = listed(w);
    });
    // The grid reloads to the administrator alone; 张三's two permission rows are gone and the
    // administrator's 12 remain.
    EXPECT_EQ(afterDelete, QStringList{Schema::kAdmin});
    EXPECT_FALSE(Operators::exists(db(), "张三"));
    EXPECT_EQ(permissionRows(db(), "张三"), 0);
    EXPECT_EQ(permissionRows(db(), Schema::kAdmin), 12);
}

// The real question, as a clerk meets it: Enter alone answers 取消 and the operator stays.
TEST_F(OperatorWindows, EnterOnTheDeleteQuestionKeepsTheOperator)
{
    Operators::add(db(), "张三", "1", "1");
    Permissions::save(db(), "张三", {"销售查询"});
    QString question, defaultButton;
    openList([&](TFyhsz1* w) {
        w->DBGrid1->selectRow(1);
        ASSERT_EQ(w->AQyhsz1->text("yhmc"), "张三");
        msgs.reset();  // no script: the box itself is shown
        // The zero-delay timer fires inside the message box's own event loop, once the box is the
        // active modal widget; it records the text and default button, then presses Return on the
        // box itself.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            question = box->text();
            if (box->defaultButton()) defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        w->BitBtn3->setFocus();
        QTest::keyClick(w->BitBtn3, Qt::Key_Return);
        // A fresh script is installed once the box has closed, and its callback fails the test
        // with the text it receives.
        msgs = std::make_unique<Msg::Script>([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        EXPECT_EQ(listed(w), (QStringList{Schema::kAdmin, "张三"}));
    });
    EXPECT_EQ(question, "确实要删除此操作员吗？");
    // The default button is 取消, which is why Return alone cancels the deletion.
    EXPECT_EQ(defaultButton, "取消");
    EXPECT_TRUE(Operators::exists(db(), "张三"));
    EXPECT_EQ(permissionRows(db(), "张三"), 1);
}

TEST_F(OperatorWindows, EmptyListRefusesChangeAndDeleteAndEscCloses)
{
    // Deleting every yhsz row, the administrator's included, leaves the grid with no rows at all.
    db().exec("delete from yhsz");
    bool closed = false;
    openList([&](TFyhsz1* w) {
        w->BitBtn2->click();
        w->BitBtn3->click();
        // Both buttons refuse with a message instead of opening the operator dialog, and the
        // messages come in click order.
        EXPECT_EQ(msgs->texts(), (QStringList{"没有操作员可修改！", "没有操作员可删除！"}));
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        closed = !w->isVisible();
    });
    EXPECT_TRUE(closed);
    // Only the list was shown, so neither button opened TFtjyh1.
    EXPECT_EQ(dialogs->shown, QStringList{"TFyhsz1"});
}
