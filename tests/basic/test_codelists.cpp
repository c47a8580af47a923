/*
 * Exercises the four code-list windows Fck1, Fpp1, Fys1 and Fpz1 and their add/edit dialog
 * TFtjcode. The windows are opened either from the main menu or through openCodeList with a target
 * field and a mode. Before each open, a test queues handlers with inList and inEditor, and those
 * handlers act on the windows as they come up. Afterwards the test checks the Caller fields, the
 * stored names and the recorded messages. Each code table uses its own name as the column name,
 * which seed and names rely on.
 */
#include "support/AppFixture.h"
#include "base/GuiBoxFocus.h"

#include "basic/Printers.h"
#include "basic/Uck1.h"
#include "basic/Upp1.h"
#include "basic/Upz1.h"
#include "basic/Uys1.h"
#include "tools/GuiDBGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A window that picks code list values, with the three fields the pickers fill.
struct Caller : QWidget {
    QLineEdit* ck = new QLineEdit(QStringLiteral("旧仓"), this);
    QLineEdit* pp = new QLineEdit(QStringLiteral("旧品牌"), this);
    // yspz starts non-empty so that appending, rather than replacing, is visible.
    QLineEdit* yspz = new QLineEdit(QStringLiteral("黑色"), this);
    QStringList texts() const { return {ck->text(), pp->text(), yspz->text()}; }
};

enum class How { Button, Enter, DoubleClick };

void choose(TFcodeList* w, How how)
{
    switch (how) {
    case How::Button: w->xuan->click(); break;
    case How::Enter: QTest::keyClick(w->DBGrid1, Qt::Key_Return); break;
    case How::DoubleClick: {
        // The cell clicked is the current one, so DoubleClick chooses the same row as Button and
        // Enter.
        const QRect cell = w->DBGrid1->visualRect(w->DBGrid1->currentIndex());
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        break;
    }
    }
}

void selectRow(TFcodeList* w, int row) { w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 0)); }

class CodeListTest : public AppFixture {
protected:
    void expectLast(Msg::Kind kind, const QString& text)
    {
        // The ASSERT keeps last() from being read on an empty log.
        ASSERT_FALSE(msgs->records().isEmpty()) << text.toStdString();
        EXPECT_EQ(msgs->last().kind, kind);
        EXPECT_EQ(msgs->last().text, text);
    }
    void seed(const QString& table, const QStringList& names)
    {
        // %1 fills both the table and the column, so "ys" gives insert into ys (ys).
        for (const auto& n : names) db().exec(QStringLiteral("insert into %1 (%1) values (:n)").arg(table), {{"n", n}});
    }
    QStringList names(const QString& table)
    {
        QStringList out;
        // Ordering by id returns names in insertion order.
        for (const auto& r : db().query(QStringLiteral("select %1 from %1 order by id").arg(table)).rows)
            out << r[0].toString();
        return out;
    }
    // Queues what the person does in the next modal window, which must be a code list.
    void inList(std::function<void(TFcodeList*)> act)
    {
        // The lambda holds its own copy of act. If the window is not a TFcodeList, the ASSERT ends
        // only the lambda.
        dialogs->modal.push_back([act](QDialog* d) {
            auto* w = qobject_cast<TFcodeList*>(d);
            ASSERT_TRUE(w);
            act(w);
        });
    }
    void inEditor(std::function<void(TFtjcode*)> act)
    {
        dialogs->modal.push_back([act](QDialog* d) {
            auto* w = qobject_cast<TFtjcode*>(d);
            ASSERT_TRUE(w);
            act(w);
        });
    }
    static void open(CodeKind kind, QWidget* owner, CodeMode mode, QLineEdit* target)
    {
        switch (kind) {
        case CodeKind::Ck: openCodeList(Fck1, owner, mode, target); break;
        case CodeKind::Pp: openCodeList(Fpp1, owner, mode, target); break;
        case CodeKind::Ys: openCodeList(Fys1, owner, mode, target); break;
        case CodeKind::Pz: openCodeList(Fpz1, owner, mode, target); break;
        }
    }
};

}  // namespace

// A window opened from the menu runs in mode "main" with the mode label hidden. Each of the three
// ways to choose is refused with an Information message, and the window stays open.
TEST_F(CodeListTest, MenuOpensMaintenanceWhichRefusesToChoose)
{
    for (auto kind : {CodeKind::Ck, CodeKind::Pp, CodeKind::Ys, CodeKind::Pz}) {
        const auto& m = codeList(kind);
        seed(m.table, {"甲", "乙"});
        // The log is cleared for each kind, so the three records checked below come from this kind
        // alone.
        msgs->clear();
        bool ran = false;
        inList([&](TFcodeList* w) {
            ran = true;
            EXPECT_EQ(w->windowTitle(), m.caption);
            EXPECT_EQ(w->findChild<QLabel*>("xzbj")->text(), "main");
            EXPECT_FALSE(w->findChild<QLabel*>("xzbj")->isVisible());
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
            EXPECT_EQ(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), m.word);
            for (How how : {How::Button, How::Enter, How::DoubleClick}) choose(w, how);
            EXPECT_TRUE(w->isVisible());
        });
        // trigger reports whether the menu item could be triggered.
        EXPECT_TRUE(Keyboard::trigger(main()->item(m.menuItem)));
        EXPECT_TRUE(ran) << m.menuItem.toStdString();
        ASSERT_EQ(msgs->records().size(), 3);
        for (const auto& r : msgs->records()) {
            EXPECT_EQ(r.kind, Msg::Kind::Information);
            EXPECT_EQ(r.text, "此状态下，不可选择！");
        }
    }
}

TEST_F(CodeListTest, EachModeWritesItsFieldAsTheModeTableSays)
{
    seed("ck", {"总仓", "门店"});
    seed("pp", {"华为P60", "小米14"});
    seed("ys", {"白色", "蓝色"});
    seed("pz", {"8+256G", "12+512G"});
    struct Case {
        CodeKind kind;
        CodeMode mode;
        How how;
        QStringList expected;  // ck, pp, yspz after choosing the second row
    };
    // A ck choice replaces the field text. A pp choice in Xgkc writes nothing. Ys and Pz choices
    // append to yspz, so 黑色 becomes 黑色蓝色.
    const Case cases[] = {
        {CodeKind::Ck, CodeMode::Cgmx, How::Button, {"门店", "旧品牌", "黑色"}},
        {CodeKind::Ck, CodeMode::Xgkc, How::Enter, {"门店", "旧品牌", "黑色"}},
        {CodeKind::Pp, CodeMode::Cgmx, How::DoubleClick, {"旧仓", "小米14", "黑色"}},
        {CodeKind::Pp, CodeMode::Xgkc, How::Button, {"旧仓", "旧品牌", "黑色"}},  // brands are not picked there
        {CodeKind::Ys, CodeMode::Cgmx, How::Enter, {"旧仓", "旧品牌", "黑色蓝色"}},
        {CodeKind::Ys, CodeMode::Xgkc, How::DoubleClick, {"旧仓", "旧品牌", "黑色蓝色"}},
        {CodeKind::Pz, CodeMode::Cgmx, How::Button, {"旧仓", "旧品牌", "黑色12+512G"}},
        {CodeKind::Pz, CodeMode::Xgkc, How::Enter, {"旧仓", "旧品牌", "黑色12+512G"}},
    };
    for (const auto& c : cases) {
        Caller caller;
        QLineEdit* target = c.kind == CodeKind::Ck ? caller.ck : c.kind == CodeKind::Pp ? caller.pp : caller.yspz;
        bool closed = false;
        inList([&](TFcodeList* w) {
            selectRow(w, 1);
            choose(w, c.how);
            closed = !w->isVisible();
        });
        open(c.kind, &caller, c.mode, target);
        const auto where = codeList(c.kind).table.toStdString() + " " + modeText(c.mode).toStdString();
        EXPECT_TRUE(closed) << where;
        EXPECT_EQ(caller.texts(), c.expected) << where;
    }
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(CodeListTest, ColoursAndConfigurationsBuildUpOneTextWithNothingBetween)
{
    seed("ys", {"白色"});
    seed("pz", {"8+256G"});
    Caller caller;
    caller.yspz->setText("旧");
    // Each table has one row, so xuan takes row 0 each time: 旧 + 白色 + 8+256G + 白色.
    for (auto kind : {CodeKind::Ys, CodeKind::Pz, CodeKind::Ys}) {
        inList([](TFcodeList* w) { w->xuan->click(); });
        open(kind, &caller, CodeMode::Cgmx, caller.yspz);
    }
    EXPECT_EQ(caller.yspz->text(), "旧白色8+256G白色");
}

TEST_F(CodeListTest, NothingToChooseWarnsAndStaysOpen_UnknownModeClosesWithoutWriting)
{
    Caller caller;
    inList([&](TFcodeList* w) {
        w->xuan->click();
        EXPECT_TRUE(w->isVisible());
    });
    // With ck empty, xuan logs one warning and the window stays open.
    openCodeList(Fck1, &caller, CodeMode::Cgmx, caller.ck);
    ASSERT_EQ(msgs->records().size(), 1);
    expectLast(Msg::Kind::Warning, "没有仓库可选择！");

    // A list whose mode was never set, and Escape in a choosing one, write nothing.
    seed("ck", {"总仓"});
    // Built and run without openCodeList, the window has no mode, so xuan closes it without
    // writing.
    Fck1 = new TFck1(&caller);
    dialogs->modal.push_back([](QDialog* d) {
        static_cast<TFck1*>(d)->xuan->click();
        EXPECT_FALSE(d->isVisible());
    });
    Dialogs::exec(Fck1);
    delete Fck1.data();
    inList([](TFcodeList* w) {
        // Escape closes a choosing window, and ck keeps 旧仓.
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    openCodeList(Fck1, &caller, CodeMode::Cgmx, caller.ck);
    EXPECT_EQ(caller.ck->text(), "旧仓");
}

TEST_F(CodeListTest, AddTrimsAndRefusesEmptyAndDuplicateNames)
{
    Msg::showBoxesUnderScript(true);
    seed("ys", {"白色"});
    bool ran = false;
    inList([&](TFcodeList* w) {
        inEditor([&](TFtjcode* d) {
            ran = true;
            EXPECT_EQ(d->windowTitle(), "新增颜色");
            EXPECT_EQ(d->findChild<QLabel*>("ST1")->text(), "新增");
            EXPECT_TRUE(d->Edit1->hasFocus());
            // Each name typed over the one refused before it; Enter saves.
            ASSERT_TRUE(Keyboard::type(d->Edit1, "   "));
            // Three blanks trim to nothing, which gives an Information message.
            Keyboard::key(Qt::Key_Return);
            expectLast(Msg::Kind::Information, "颜色不可为空！");
            // Both texts trim to the stored 白色 and are refused. The text is left as typed.
            for (const char* typed : {"白色", "  白色 "}) {
                ASSERT_TRUE(Keyboard::type(d->Edit1, QString::fromUtf8(typed)));
                Keyboard::key(Qt::Key_Return);
                expectLast(Msg::Kind::Warning, "颜色不可重复！");
                EXPECT_EQ(d->Edit1->text(), QString::fromUtf8(typed));
            }
            // Saved trimmed as 玫瑰金; the editor then clears its field and stays open for the next
            // name.
            ASSERT_TRUE(Keyboard::type(d->Edit1, " 玫瑰金 "));
            Keyboard::key(Qt::Key_Return);
            EXPECT_TRUE(d->Edit1->text().isEmpty());
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);  // shows at once
            ASSERT_TRUE(Keyboard::type(d->Edit1, "黑色"));
            // BitBtn1 saves 黑色 as Enter does and leaves the focus in Edit1.
            d->BitBtn1->click();
            ASSERT_TRUE(Keyboard::focused(d->Edit1));
            Keyboard::key(Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        });
        w->xin->click();
        // The window now holds 白色, 玫瑰金 and 黑色.
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 3);
        EXPECT_EQ(w->DBGrid1->currentIndex().row(), 2);  // the grid shows the row just added as current
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N203")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(names("ys"), (QStringList{"白色", "玫瑰金", "黑色"}));
}

TEST_F(CodeListTest, EditAcceptsAnExistingNameButNotAnEmptyOne)
{
    Msg::showBoxesUnderScript(true);
    // N1 on an empty pp table warns instead of opening the editor.
    inList([&](TFcodeList* w) { EXPECT_TRUE(Keyboard::trigger(w->N1)); });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N202")));
    expectLast(Msg::Kind::Warning, "没有品牌可修改！");

    seed("pp", {"华为P60", "小米14"});
    inList([&](TFcodeList* w) {
        selectRow(w, 1);
        inEditor([&](TFtjcode* d) {
            EXPECT_EQ(d->windowTitle(), "修改品牌");
            EXPECT_EQ(d->findChild<QLabel*>("ST1")->text(), "修改");
            EXPECT_EQ(d->Edit1->text(), "小米14");
            ASSERT_TRUE(Keyboard::focused(d->Edit1));
            ASSERT_TRUE(Keyboard::type(d->Edit1, " "));  // over the name it opens with
            EXPECT_EQ(d->Edit1->text(), " ");
            Keyboard::key(Qt::Key_Return);
            expectLast(Msg::Kind::Information, "品牌不可为空！");
            EXPECT_TRUE(d->isVisible());
            // Renaming to a name another row has is accepted, unlike when adding, and the save
            // closes the editor. names shows the stored text trimmed.
            ASSERT_TRUE(Keyboard::type(d->Edit1, " 华为P60 "));
            EXPECT_EQ(d->Edit1->text(), " 华为P60 ");
            Keyboard::key(Qt::Key_Return);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_TRUE(Keyboard::trigger(w->N1));
        EXPECT_EQ(w->DBGrid1->model()->index(1, 0).data().toString(), "华为P60");
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N202")));
    EXPECT_EQ(names("pp"), (QStringList{"华为P60", "华为P60"}));
}

TEST_F(CodeListTest, DeleteAsksFirstAndLeavesStoredNamesAlone)
{
    inList([](TFcodeList* w) { w->chu->click(); });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N201")));
    expectLast(Msg::Kind::Warning, "没有仓库可删除！");

    seed("ck", {"总仓", "门店"});
    // A kcfx row naming 总仓 shows that deleting from ck leaves names stored elsewhere unchanged.
    db().exec("insert into kcfx (ck, txm) values ('总仓', '860001')");
    msgs->clear();
    // The answers are used in order: the first question is cancelled and the second confirmed.
    msgs->answer(false);
    msgs->answer(true);
    inList([](TFcodeList* w) {
        w->chu->click();  // cancelled
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
        // The N2 action asks again, and after the confirmed answer deletes the current row, 总仓.
        EXPECT_TRUE(Keyboard::trigger(w->N2));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(w->DBGrid1->model()->index(0, 0).data().toString(), "门店");
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N201")));
    ASSERT_EQ(msgs->records().size(), 2);
    for (const auto& r : msgs->records()) {
        EXPECT_EQ(r.kind, Msg::Kind::OkCancel);
        EXPECT_EQ(r.text, "确定要删除此仓库么？");
    }
    EXPECT_EQ(names("ck"), QStringList{"门店"});
    EXPECT_EQ(db().scalar("select ck from kcfx").toString(), "总仓");
}

TEST_F(CodeListTest, TitleClickSortsAscendingThenDescending)
{
    // Seeding B, C, A makes id order differ from both sort orders.
    seed("pz", {"B", "C", "A"});
    inList([](TFcodeList* w) {
        auto column = [w] {
            QStringList s;
            for (int r = 0; r < 3; ++r) s << w->DBGrid1->model()->index(r, 0).data().toString();
            return s;
        };
        EXPECT_EQ(column(), (QStringList{"B", "C", "A"}));  // by id
        w->DBGrid1->clickTitle(0);
        EXPECT_EQ(column(), (QStringList{"A", "B", "C"}));
        // The sorted column's title is shown in bold.
        EXPECT_TRUE(w->DBGrid1->model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        w->DBGrid1->clickTitle(0);
        EXPECT_EQ(column(), (QStringList{"C", "B", "A"}));
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N204")));
}
