/*
 * Exercises the salesperson commission table and the report menu. The table sums each person's
 * rows over an optional name filter and start date into one line plus three status totals. It
 * colours negative lines red, refuses to print before a run, and prints through its own form. The
 * second test checks that each report menu item opens exactly one window of its class, even when
 * triggered twice.
 */
#include "support/AppFixture.h"

#include "ListShown.h"
#include "Typing.h"
#include "queries/Ucgfx1.h"
#include "queries/Ucghz1.h"
#include "queries/Udyxstj3.h"
#include "queries/Ukcfx1.h"
#include "queries/Ukchz1.h"
#include "queries/Uxsfx1.h"
#include "queries/Uxshz1.h"
#include "queries/Uxstj3.h"
#include "tools/ReportDocument.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>

namespace {

class CommissionTable : public AppFixture {
protected:
    // Opens the table from menu item N410 and returns its window once events have settled.
    TFxstj3* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N410")));
        settle();
        return Fxstj3;
    }
};

TEST_F(CommissionTable, CountsPerSalespersonWithTotalsAndNegativesInRed)
{
    // The expected figures fit slt × sl plus je × jet per row. For the first salesperson the rows
    // give 20 + 20, −20 − 20 and 20 + 10, so 30.00; the second gets −5 − 20 = −25.00. Panel 2 sums
    // the quantity parts (20 − 5 = 15), panel 3 the amount parts (10 − 20 = −10), and panel 4
    // both.
    addXs(db(), {.rq = "2024-03-01", .je = 2000, .jsr = "李四", .slt = 20, .jet = 0.01});
    addXs(db(), {.rq = "2024-03-02", .sl = -1, .je = -2000, .jsr = "李四", .slt = 20, .jet = 0.01});
    addXs(db(), {.rq = "2024-03-03", .je = 1000, .jsr = "李四", .slt = 20, .jet = 0.01});
    addXs(db(), {.rq = "2024-01-10", .sl = -1, .je = -1000, .jsr = "王五", .slt = 5, .jet = 0.02});
    TFxstj3* w = open();
    EXPECT_TRUE(w->Edit1->hasFocus());
    EXPECT_EQ(w->statusPanelTexts({0, 2, 3, 4}), (QStringList{"总计", "0.00", "0.00", "0.00"}));
    // Printing before any run is refused with a message, and the totals start at zero.
    w->BB2->click();
    EXPECT_EQ(msgs->lastText(), "数据表未打开，请先统计！");

    w->BB1->click();
    EXPECT_EQ(msgs->lastText(), "统计完毕！");
    EXPECT_EQ(shown(w, "yuangong"), (QStringList{"李四", "王五"}));
    EXPECT_EQ(shown(w, "ztc"), (QStringList{"30.00", "-25.00"}));
    EXPECT_FALSE(redRow(w, 0));
    EXPECT_TRUE(redRow(w, 1));
    EXPECT_EQ(w->statusPanelTexts({2, 3, 4}), (QStringList{"15.00", "-10.00", "5.00"}));

    // March only, typed and run from the keyboard.
    typeText(w->Edit1, "四");
    // With the date checked and 2024-03-02 as the start, the 03-01 sale drops out. The return and
    // the 03-03 sale remain: quantity parts −20 + 20 = 0, amount parts −20 + 10 = −10.
    w->CheckBox1->setChecked(true);
    w->DateTimePicker1->setDate(QDate(2024, 3, 2));
    w->BB1->click();
    EXPECT_EQ(msgs->texts().last(), "统计完毕！");
    EXPECT_EQ(shown(w, "ztc"), (QStringList{"-10.00"}));

    w->BB2->click();
    // The printed detail and summary repeat that filtered run's line and status totals.
    const ReportDocument doc = layOut(*Fdyxstj3);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + "销售统计表（提成）");
    EXPECT_EQ(doc.rows(0, BandType::Detail), (QVector<QStringList>{{"李四", "0.00", "-10.00", "-10.00"}}));
    EXPECT_EQ(doc.texts(0, BandType::Summary), (QStringList{"总计", "0.00", "-10.00", "-10.00"}));
}

TEST_F(CommissionTable, EachMenuItemOpensOneWindowOfItsClass)
{
    struct Case {
        const char* item;
        std::function<QWidget*()> window;
        const char* caption;
    };
    const Case cases[] = {
        {"N403", [] { return Fcgfx1.data(); }, "采购明细表"},
        {"N404", [] { return Fcghz1.data(); }, "采购统计表"},
        {"N408", [] { return Fxsfx1.data(); }, "销售明细表"},
        {"N409", [] { return Fxshz1.data(); }, "销售统计表"},
        {"N410", [] { return Fxstj3.data(); }, "员工提成表"},
        {"N412", [] { return Fkcfx1.data(); }, "手机库存明细表"},
        {"N413", [] { return Fkchz1.data(); }, "手机库存统计表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The second trigger must not open another window, so after the seven items the MDI area
        // holds seven sub-windows.
        EXPECT_TRUE(Keyboard::trigger(main()->item(c.item)));
        EXPECT_TRUE(Keyboard::trigger(main()->item(c.item)));
        settle();
        ASSERT_TRUE(c.window());
        EXPECT_EQ(c.window()->windowTitle(), c.caption);
    }
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 7);
    Fkcfx1->SB100->click();
    settle();
    EXPECT_FALSE(Fkcfx1);
    // Speed button 7 reopens the window that SB100 closed.
    main()->speedButton(7)->click();
    settle();
    EXPECT_TRUE(Fkcfx1);
}

}  // namespace
