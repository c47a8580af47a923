/*
 * Tests for the window that the "N101" menu item opens, which shows and saves the ten columns of
 * the danwei table. The run helper queues a handler for the modal dialog, triggers the menu item
 * and waits. It then checks that TFdanwei1 was the last dialog shown and that Fdanwei1 is cleared
 * once the window has closed. Edit i goes with column kColumns[i - 1]. The tests cover saving by
 * walking the edits with Enter, refusing a blank name or heading, and leaving the stored name
 * alone on Cancel or Escape.
 */
#include "support/AppFixture.h"

#include "app/Udanwei1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The order is that of the edits: edit(3) goes with "lxr" and edit(10) with "bz4".
const char* const kColumns[] = {"mczc", "mcdy", "lxr", "dh", "cz", "dz", "bz1", "bz2", "bz3", "bz4"};
}

class ShopParticularsTest : public AppFixture {
protected:
    // Opens the window from the menu and lets `work` operate it.
    void run(std::function<void(TFdanwei1*)> work)
    {
        // The handler is queued before the menu item fires, so it is in place when the modal
        // dialog appears.
        dialogs->modal.push_back([work](QDialog* d) { work(qobject_cast<TFdanwei1*>(d)); });
        EXPECT_TRUE(Keyboard::trigger(main()->item("N101")));
        settle();
        // QList::value returns an empty string for index -1, so the check fails rather than
        // crashing when no dialog was shown.
        EXPECT_EQ(dialogs->shown.value(dialogs->shown.size() - 1), QStringLiteral("TFdanwei1"));
        EXPECT_TRUE(Fdanwei1.isNull());
    }
    QString stored(const char* column)
    {
        // The column name is formatted into the query text, so only fixed names such as those in
        // kColumns are passed here.
        return db().scalar(QStringLiteral("select %1 from danwei").arg(QLatin1String(column))).toString();
    }
    // Tab to the edit (round the window when it has the focus already), which selects
    // its text, then type over it.
    static ::testing::AssertionResult retype(QLineEdit* e, const QString& text)
    {
        if (e->hasFocus()) QTest::keyClick(e, Qt::Key_Tab);
        // A failed move is returned as it is, so the caller's ASSERT reports why.
        if (auto moved = Keyboard::tabTo(e); !moved) return moved;
        return Keyboard::type(e, text);
    }
};

TEST_F(ShopParticularsTest, ShowsTheRowAndEnterWalksTheEditsToSave)
{
    // Gives each edit a distinct stored value. mczc and mcdy keep the values they already had.
    db().exec(
        "update danwei set lxr = '张三', dh = '0571-1', cz = '0571-2', dz = '某路1号', "
        "bz1 = 'a', bz2 = 'b', bz3 = 'c', bz4 = 'd'");
    run([this](TFdanwei1* d) {
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("填写店铺信息"));
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(d->edit(i)->text(), stored(kColumns[i - 1])) << i;
        EXPECT_EQ(QApplication::focusWidget(), d->edit(1));
        for (int i = 1; i <= 10; ++i) {
            ASSERT_EQ(QApplication::focusWidget(), d->edit(i));
            ASSERT_TRUE(retype(d->edit(i), QStringLiteral(" v%1 ").arg(i)));
            QTest::keyClick(d->edit(i), Qt::Key_Return);
        }
        EXPECT_FALSE(d->isVisible());  // Enter in the last edit saved
    });
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(stored(kColumns[i - 1]), QStringLiteral(" v%1 ").arg(i)) << i;
    EXPECT_TRUE(msgs->records().isEmpty());
    // The main caption is rebuilt from edit 1's saved value, spaces included, so " v1 " sits
    // between the brackets.
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Vekora软件手机行业版V2014 ［使用单位： v1 ］"));
}

TEST_F(ShopParticularsTest, RefusesABlankNameOrHeading)
{
    // Each case blanks one edit and expects that edit's own message.
    const struct {
        int edit;
        const char* message;
    } cases[] = {{1, "店铺名称不可为空！"}, {2, "打印抬头不可为空！"}};
    for (const auto& c : cases) {
        msgs->clear();
        run([&](TFdanwei1* d) {
            // This unsaved change to edit 3 must still be there after the refusal.
            d->edit(3)->setText(QStringLiteral("李四"));
            // Three spaces count as blank, so the check looks past spaces.
            ASSERT_TRUE(retype(d->edit(c.edit), QStringLiteral("   ")));
            d->BitBtn1->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), d->edit(c.edit));
            EXPECT_EQ(d->edit(3)->text(), QStringLiteral("李四"));
        });
        ASSERT_EQ(msgs->records().size(), 1);
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Information);
        EXPECT_EQ(msgs->lastText().toStdString(), c.message);
        // Nothing was saved: the name keeps its stored value and lxr stays empty.
        EXPECT_EQ(stored("mczc"), QStringLiteral("手机专卖店"));
        EXPECT_EQ(stored("lxr"), QString());
    }
}

// Closing without saving still rebuilds the caption, from what is stored.
TEST_F(ShopParticularsTest, CancelAndEscapeLeaveTheStoredName)
{
    db().exec("update danwei set mczc = '新名字'");  // changed behind the main window
    // The first pass closes with BitBtn2, the second with Escape.
    for (bool escape : {false, true}) {
        run([&](TFdanwei1* d) {
            ASSERT_TRUE(retype(d->edit(1), QStringLiteral("未保存的名字")));
            if (escape)
                Keyboard::key(Qt::Key_Escape);
            else
                d->BitBtn2->click();
            EXPECT_FALSE(d->isVisible()) << escape;
        });
        EXPECT_EQ(stored("mczc"), QStringLiteral("新名字"));
        EXPECT_EQ(main()->windowTitle(), QStringLiteral("Vekora软件手机行业版V2014 ［使用单位：新名字］"));
    }
}
