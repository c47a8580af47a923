/*
 * Tests permissions at two levels: Permissions::save on the data alone, and the permission window
 * TFquanxian1, reached from the operator list by tabbing to BitBtn4 and pressing Enter. The
 * window's twelve check boxes carry the keys of Schema::permissionKeys() in order, and saving
 * writes one quanxian row per ticked key. The main-window tests then sign an operator in through
 * loginAs or Session and use expectApplied to check that each governed menu item is enabled
 * exactly when its key is granted, that every other item stays enabled, and which speed buttons
 * and label texts follow from the granted keys.
 */
#include "support/AppFixture.h"

#include "app/Operators.h"
#include "app/Permissions.h"
#include "app/Uquanxian1.h"
#include "app/Ulikai1.h"
#include "app/Utjyh1.h"
#include "app/Uyhsz1.h"
#include "base/Session.h"
#include "tools/GuiDBGrid.h"
#include "data/Schema.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// Ordered by rowid, so the keys come back in the order they were inserted, which lets tests see
// the order save writes them in.
QStringList rowsOf(Database& db, const QString& name)
{
    QStringList keys;
    for (const auto& r : db.query("select qx from quanxian where yh = :n order by rowid", {{"n", name}}).rows)
        keys << r[0].toString();
    return keys;
}

// The menu items each key governs, by the captions an operator sees; the display keys
// govern none.
const QMap<QString, QStringList>& governedCaptions()
{
    // The captions are compared in order with those of Permissions::itemsOf. A key missing from
    // the map reads as an empty list through value(), which is what the display keys must match.
    static const QMap<QString, QStringList> m = {
        {"系统设置", {"店铺信息", "操作员与权限", "清空数据库", "恢复数据库"}},
        {"基本资料", {"仓库设置", "品牌设置", "颜色设置", "配置设置", "厂商资料", "客户资料", "员工资料"}},
        {"采购入库", {"采购", "采购单据"}},
        {"采购退货", {"采购退货", "采购退货单据"}},
        {"采购查询", {"采购明细表", "采购统计表"}},
        {"销售出库", {"销售", "销售单据"}},
        {"销售退货", {"销售退货", "销售退货单据"}},
        {"销售查询", {"销售明细表", "销售统计表", "员工提成表"}},
        {"库存查询", {"库存明细表", "库存统计表"}},
        {"财务管理", {"采购应付明细表", "销售应收明细表", "采购付款明细表", "销售收款明细表", "其他收支明细表"}},
    };
    return m;
}
}  // namespace

using PermissionRules = DataFixture;

TEST_F(PermissionRules, SaveReplacesTheRowsWholeAndRefusesTheAdministrator)
{
    Operators::add(db(), "张三", "", "");
    using R = Permissions::SaveResult;
    EXPECT_EQ(Permissions::save(db(), "张三", {"采购入库", "销售查询"}), R::Saved);
    EXPECT_EQ(Permissions::save(db(), "张三", {"基本资料", "财务管理", "显示库存价格"}), R::Saved);
    // The second save replaced the first set whole: neither 采购入库 nor 销售查询 is left over.
    EXPECT_EQ(rowsOf(db(), "张三"), (QStringList{"基本资料", "财务管理", "显示库存价格"}));

    // A failing insert leaves the rows as they were.
    db().exec(
        "create trigger refuse before insert on quanxian when new.qx = '财务管理' "
        "begin select raise(abort, 'refused'); end");
    // The trigger aborts only on 财务管理, the second key, yet 采购查询, inserted before it, is not left
    // behind and the old three rows are back.
    EXPECT_THROW(Permissions::save(db(), "张三", {"采购查询", "财务管理"}), DbError);
    EXPECT_EQ(rowsOf(db(), "张三"), (QStringList{"基本资料", "财务管理", "显示库存价格"}));
    db().exec("drop trigger refuse");

    // An empty key list is a valid save that leaves the operator with no rows.
    EXPECT_EQ(Permissions::save(db(), "张三", {}), R::Saved);
    EXPECT_TRUE(rowsOf(db(), "张三").isEmpty());

    EXPECT_EQ(Permissions::save(db(), Schema::kAdmin, {}), R::Administrator);
    // The padded administrator name is still refused, so the name is trimmed before this test; an
    // all-blank name gives NoOperator.
    EXPECT_EQ(Permissions::save(db(), " 系统管理员 ", {}), R::Administrator);
    EXPECT_EQ(Permissions::save(db(), "  ", {"基本资料"}), R::NoOperator);
    EXPECT_EQ(rowsOf(db(), Schema::kAdmin), Schema::permissionKeys());
    // The whole table holds just the administrator's 12 rows, since 张三 was left with none.
    EXPECT_EQ(db().scalar("select count(*) from quanxian").toInt(), 12);
}

class PermissionWindow : public AppFixture {
protected:
    // Opens the permission window from the operator list.
    void openPermissions(std::function<void(TFquanxian1*)> work)
    {
        // 权限 out of the operator grid by Tab, then Enter.
        dialogs->modal.push_back([](QDialog* d) {
            // The handler requires the grid to have the focus when the list opens; Enter on
            // BitBtn4 then opens the permission window, whose handler is queued right after.
            auto* list = qobject_cast<TFyhsz1*>(d);
            ASSERT_TRUE(Keyboard::focused(list->DBGrid1));
            ASSERT_TRUE(Keyboard::tabTo(list->BitBtn4));
            Keyboard::key(Qt::Key_Return);
        });
        dialogs->modal.push_back([work](QDialog* d) { work(qobject_cast<TFquanxian1*>(d)); });
        EXPECT_TRUE(Keyboard::trigger(main()->item("N102")));
        settle();
    }
    // The window's controls by name.
    static QPushButton* button(TFquanxian1* w, const char* name) { return w->findChild<QPushButton*>(name); }
    static QComboBox* operatorBox(TFquanxian1* w) { return w->findChild<QComboBox*>("ComboBox1"); }
    static QList<QCheckBox*> boxes(TFquanxian1* w)
    {
        QList<QCheckBox*> out;
        // Looks the boxes up as CheckBox1 to CheckBox12; a box that is not found is a null in the
        // list.
        for (int i = 1; i <= 12; ++i) out << w->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i));
        return out;
    }
    // The keys of the ticked boxes, in box order, which is the key order.
    static QStringList ticked(TFquanxian1* w)
    {
        QStringList keys;
        for (QCheckBox* b : boxes(w))
            if (b->isChecked()) keys << b->text();
        return keys;
    }
    // Setting the combo's text selects that operator, which loads that operator's ticks into the
    // boxes.
    static void choose(TFquanxian1* w, const QString& name) { operatorBox(w)->setCurrentText(name); }

    // The enabled state of every menu item, by name.
    QMap<QString, bool> itemStates() const
    {
        QMap<QString, bool> states;
        // Only actions whose object names start with N and that are not separators, keyed by
        // object name.
        for (QAction* a : main()->findChildren<QAction*>())
            if (a->objectName().startsWith('N') && !a->isSeparator()) states[a->objectName()] = a->isEnabled();
        return states;
    }
    QStringList enabledButtons() const
    {
        QStringList captions;
        // Speed buttons 1 to 7; the captions of the enabled ones, in button order.
        for (int n = 1; n <= 7; ++n)
            if (main()->speedButton(n)->isEnabled()) captions << main()->speedButton(n)->text();
        return captions;
    }
    // Every governed item is enabled exactly when its key is granted; every other item is enabled.
    void expectApplied(const QStringList& keys)
    {
        // Every governed item is gathered first, so the later loop can require all the other items
        // to be enabled.
        QStringList governedItems;
        for (const QString& key : Schema::permissionKeys()) {
            governedItems << Permissions::itemsOf(key);
            for (const QString& item : Permissions::itemsOf(key))
                EXPECT_EQ(main()->item(item)->isEnabled(), keys.contains(key)) << item.toStdString();
        }
        const QMap<QString, bool> states = itemStates();
        // Makes sure N109 and N809 are among the scanned items, so the check below covers the
        // whole menu.
        EXPECT_TRUE(states.contains("N109") && states.contains("N809"));
        for (auto [name, enabled] : states.asKeyValueRange()) {
            if (!governedItems.contains(name)) { EXPECT_TRUE(enabled) << name.toStdString(); }
        }
        // The two display keys switch label texts in the main window instead of enabling items.
        EXPECT_EQ(main()->STmaoli(), keys.contains("显示销售利润") ? "毛利润" : "不");
        EXPECT_EQ(main()->STkcjg(), keys.contains("显示库存价格") ? "库存价" : "不");
    }
};

TEST_F(PermissionWindow, ShowsAndGrantsTheChosenOperatorsKeysButNeverTheAdministrators)
{
    Operators::add(db(), "张三", "", "");
    Permissions::save(db(), "张三", {"销售查询"});
    openPermissions([&](TFquanxian1* w) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "权限设置");
        QStringList captions;
        for (QCheckBox* b : boxes(w)) captions << b->text();
        EXPECT_EQ(captions, Schema::permissionKeys());
        EXPECT_EQ(w->findChild<QCheckBox*>("CheckBox12")->text(), "显示库存价格");
        // No operator is chosen when the window opens, so no box is ticked.
        EXPECT_EQ(operatorBox(w)->currentIndex(), -1);
        EXPECT_TRUE(ticked(w).isEmpty());

        // BitBtn2 ticks every box, as its last use in this file shows, yet saving with no operator
        // chosen is refused and the focus goes to the combo.
        button(w, "BitBtn2")->click();
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->lastText(), "操作员不可为空！");
        EXPECT_TRUE(operatorBox(w)->hasFocus());

        // Choosing the administrator ticks all 12 keys; BitBtn3 clears them, and the refused save
        // leaves the boxes cleared while the stored rows stay unchanged.
        choose(w, Schema::kAdmin);
        EXPECT_EQ(ticked(w), Schema::permissionKeys());
        button(w, "BitBtn3")->click();
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Warning);
        EXPECT_EQ(msgs->lastText(), "不可更改系统管理员权限！");
        EXPECT_TRUE(ticked(w).isEmpty());  // the boxes keep their state

        // Choosing 张三 reloads the ticks from 张三's own rows.
        choose(w, "张三");
        EXPECT_EQ(ticked(w), QStringList{"销售查询"});
        button(w, "BitBtn3")->click();
        // CheckBox12 is ticked before CheckBox1, yet the rows come back as 系统设置 then 显示库存价格, so
        // save writes them in box order, not click order.
        w->findChild<QCheckBox*>("CheckBox12")->setChecked(true);
        w->findChild<QCheckBox*>("CheckBox1")->setChecked(true);
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->lastText(), "权限设置成功！");
        EXPECT_EQ(rowsOf(db(), "张三"), (QStringList{"系统设置", "显示库存价格"}));

        // Choosing the administrator after ticking boxes for another changes nothing either.
        choose(w, Schema::kAdmin);
        button(w, "BitBtn3")->click();
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->lastText(), "不可更改系统管理员权限！");

        // Choosing 张三 again shows what was saved; clearing the boxes and saving then leaves 张三
        // with no rows.
        choose(w, "张三");
        EXPECT_EQ(ticked(w), (QStringList{"系统设置", "显示库存价格"}));
        button(w, "BitBtn3")->click();
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->lastText(), "权限设置成功！");
        EXPECT_TRUE(rowsOf(db(), "张三").isEmpty());
        // Escape in the combo closes the window.
        QTest::keyClick(operatorBox(w), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    // The administrator's rows survived every attempt made in the window.
    EXPECT_EQ(rowsOf(db(), Schema::kAdmin), Schema::permissionKeys());
}

TEST_F(PermissionWindow, EachKeyGovernsTheMenuItemsOfItsWork)
{
    for (const QString& key : Schema::permissionKeys()) {
        QStringList captions;
        // Collects each key's items by caption, in the order itemsOf returns them.
        for (const QString& item : Permissions::itemsOf(key)) captions << main()->item(item)->text();
        EXPECT_EQ(captions, governedCaptions().value(key)) << key.toStdString();
    }
}

TEST_F(PermissionWindow, AnOperatorGrantedOnlySalesQueriesGetsExactlyItsThreeItems)
{
    Operators::add(db(), "张三", "", "");
    openPermissions([&](TFquanxian1* w) {
        choose(w, "张三");
        // CheckBox8 carries 销售查询, the only row the save produces.
        w->findChild<QCheckBox*>("CheckBox8")->setChecked(true);
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->lastText(), "权限设置成功！");
    });
    ASSERT_EQ(rowsOf(db(), "张三"), QStringList{"销售查询"});

    // loginAs applies 张三's rows to the running main window, whose user label then names 张三.
    loginAs("张三");
    EXPECT_EQ(main()->findChild<QLabel*>("STyhm1")->text(), "张三");
    expectApplied({"销售查询"});
    QStringList queryMenu;
    // Inside menu N4 only the three sales-query items are enabled, and no speed button is.
    for (QAction* a : main()->findChild<QMenu*>("N4")->actions())
        if (!a->isSeparator() && a->isEnabled()) queryMenu << a->text();
    EXPECT_EQ(queryMenu, (QStringList{"销售明细表", "销售统计表", "员工提成表"}));
    EXPECT_TRUE(enabledButtons().isEmpty());

    // A restore destroys as much as clearing: it cannot put last month's backup over
    // today's sales. A backup it may still take.
    dialogs->shown.clear();
    // trigger returns false for N106, so no dialog opens for it; dialogs->shown, cleared just
    // before, ends up holding only TFbeifen1 from N105.
    EXPECT_FALSE(Keyboard::trigger(main()->item("N106")));
    dialogs->modal.push_back([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N105")));
    settle();
    EXPECT_EQ(dialogs->shown, QStringList{"TFbeifen1"});
}

// The operator is kept in the session alone: another operator signing in while the main
// window is open is seen at once by everything that shows or uses the name.
TEST_F(PermissionWindow, AnotherOperatorSigningInIsSeenEverywhereAtOnce)
{
    Operators::add(db(), "张三", "Abc", "Abc");
    Permissions::save(db(), "张三", {"销售查询", "显示销售利润"});
    ASSERT_TRUE(Session::instance().showsStockPrice());  // the administrator's rights
    // signIn alone, without loginAs, updates the panel, the user label and the item states at
    // once.
    Session::instance().signIn("张三");
    EXPECT_EQ(main()->panel(0)->text(), "操作员：张三");
    EXPECT_EQ(main()->findChild<QLabel*>("STyhm1")->text(), "张三");
    expectApplied({"销售查询", "显示销售利润"});
    EXPECT_TRUE(Session::instance().showsProfit());
    // The session reads the display rights from the signed-in operator's keys: 显示销售利润 is granted,
    // 显示库存价格 is not.
    EXPECT_FALSE(Session::instance().showsStockPrice());

    // The lock screen and the change of one's own password name the new operator.
    dialogs->modal.push_back([](QDialog* d) {
        auto* w = qobject_cast<TFtjyh1*>(d);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Edit1->text(), "张三");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // N110 opens TFtjyh1 for the signed-in name; N109 opens TFlikai1, which takes 张三's password
    // Abc and closes.
    EXPECT_TRUE(Keyboard::trigger(main()->item("N110")));
    dialogs->modal.push_back([](QDialog* d) {
        auto* w = qobject_cast<TFlikai1*>(d);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->findChild<QLineEdit*>("Edit1")->text(), "张三");
        ASSERT_TRUE(Keyboard::type(w->findChild<QLineEdit*>("Edit2"), "Abc"));
        Keyboard::key(Qt::Key_Return);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N109")));
    // Both dialogs opened, in the order their items were triggered.
    EXPECT_EQ(dialogs->shown, (QStringList{"TFtjyh1", "TFlikai1"}));
}

TEST_F(PermissionWindow, EachKeyGovernsItsItemsButtonsAndTexts)
{
    struct Case {
        QStringList keys;
        QStringList buttons;
    };
    // Each case pairs a key set with the speed button captions it must enable; keys without a
    // button, as in the fourth case, enable none.
    const Case cases[] = {
        {{}, {}},
        {{"基本资料", "库存查询", "显示销售利润"}, {"厂商", "客户", "库存"}},
        {{"采购入库", "采购退货", "销售出库", "销售退货", "显示库存价格"}, {"采购", "采退", "销售", "销退"}},
        {{"系统设置", "采购查询", "财务管理"}, {}},
        {Schema::permissionKeys(), {"厂商", "客户", "采购", "采退", "销售", "销退", "库存"}},
    };
    Operators::add(db(), "张三", "", "");
    // All cases share one operator and run in order; each save replaces the previous set whole,
    // and loginAs after it applies the new rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(',').toStdString());
        Permissions::save(db(), "张三", c.keys);
        loginAs("张三");
        expectApplied(c.keys);
        EXPECT_EQ(enabledButtons(), c.buttons);
    }
}

TEST_F(PermissionWindow, ChangingTheLoggedInOperatorsKeysLeavesTheRunningWindowAsItWas)
{
    Operators::add(db(), "张三", "", "");
    Permissions::save(db(), "张三", {"系统设置", "销售查询"});
    loginAs("张三");
    openPermissions([&](TFquanxian1* w) {
        choose(w, "张三");
        // BitBtn2 ticks every box, so the save stores all the keys.
        button(w, "BitBtn2")->click();
        button(w, "BitBtn1")->click();
        EXPECT_EQ(msgs->lastText(), "权限设置成功！");
    });
    EXPECT_EQ(rowsOf(db(), "张三"), Schema::permissionKeys());
    // The running window keeps the rights it was given at login: saving new rows does not apply
    // them to it.
    expectApplied({"系统设置", "销售查询"});
    EXPECT_TRUE(enabledButtons().isEmpty());
}
