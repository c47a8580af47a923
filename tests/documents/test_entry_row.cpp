#include "support/AppFixture.h"
#include "base/GuiBoxFocus.h"

#include "Printers.h"
#include "documents/Udyxsd1.h"
#include "documents/Utjxsd1.h"
#include "documents/Utjxtd1.h"
#include "documents/Uxgmx1.h"
#include "tools/GuiDBGrid.h"
#include "tools/MoneyToChinese.h"
#include "tools/ReportDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <tuple>

// The entry row of the sales window, driven at the keyboard as a clerk does.
class EntryRowTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        // S1 is proposed at 1300 retail, 1000 wholesale; S2 at 1500 retail.
        for (auto [txm, jj, xjpf, xjls] : {std::tuple{"S1", 800, 1000, 1300}, std::tuple{"S2", 1000, 1200, 1500}})
            db().exec(
                "insert into kcfx (ck, txm, pp, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje) "
                "values ('一号库', :t, '华星 X1', '部', :j, :f, :l, 0, 0, '黑色', '', 1, :j)",
                {{"t", txm}, {"j", jj}, {"f", xjpf}, {"l", xjls}});
    }
    // The window as it opens, with 经办人 chosen and the customer typed: the focus
    // then stands in 串码.
    TFtjxsd1* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N302")));
        settle();
        TFtjxsd1* w = Ftjxsd1;
        if (!w) return nullptr;
        w->jsr->setText("张三");  // as the employee choice leaves it
        EXPECT_TRUE(Keyboard::fill(w->jsr, w->party, "路人甲"));
        EXPECT_TRUE(Keyboard::enter(w->party, w->type));
        EXPECT_TRUE(Keyboard::enter(w->type, w->txm));
        return w;
    }
    // A serial typed, Enter, the price typed over the proposed one (none: kept), Enter.
    void sell(TFtjxsd1* w, const QString& serial, const QString& price = {})
    {
        ASSERT_TRUE(Keyboard::type(w->txm, serial));
        ASSERT_TRUE(Keyboard::enter(w->txm, w->price));
        if (!price.isEmpty()) { ASSERT_TRUE(Keyboard::type(w->price, price)); }
        QTest::keyClick(w->price, Qt::Key_Return);
    }
    // From 串码 backwards over the grid and 业务类型 into 实收额 (or on into 应收额 and 抹零额).
    void backTo(TFtjxsd1* w, QLineEdit* edit)
    {
        ASSERT_TRUE(Keyboard::press(w->txm, Qt::Key_Backtab, w->DBGrid1, Qt::ShiftModifier));
        ASSERT_TRUE(Keyboard::press(w->DBGrid1, Qt::Key_Backtab, w->type, Qt::ShiftModifier));
        ASSERT_TRUE(Keyboard::press(QApplication::focusWidget(), Qt::Key_Backtab, w->paid, Qt::ShiftModifier));
        if (edit == w->paid) return;
        ASSERT_TRUE(Keyboard::press(w->paid, Qt::Key_Backtab, w->due, Qt::ShiftModifier));
        ASSERT_TRUE(Keyboard::press(w->due, Qt::Key_Backtab, w->yhe, Qt::ShiftModifier));
    }
};

TEST_F(EntryRowTest, TheProposedPriceIsTypedOverAndPosted)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(msgs->lastText(), "品牌型号不可为空！");
    ASSERT_TRUE(Keyboard::press(w->pp, Qt::Key_Backtab, w->txm, Qt::ShiftModifier));
    sell(w, "S1", "1500.456");
    EXPECT_TRUE(Keyboard::focused(w->txm));
    EXPECT_EQ(rowTexts("select txm, ck, xssl, xsjg, xsje, cbje, maoli, jj, xjls, bj from xsglc"),
              QStringList{"S1|一号库|1|1500.46|1500.46|800|700.46|800|1300|dz"});
    EXPECT_EQ(w->txm->text(), "");
    EXPECT_EQ(w->price->text(), "0");
    EXPECT_EQ(w->hjje->text(), "1500.46");
    EXPECT_EQ(w->paid->text(), "1500.46");
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rowTexts("select hjje, yse, sse, qk, shbj from xsglz"), QStringList{"1500.46|1500.46|1500.46|0|已审核"});
    EXPECT_EQ(rowTexts("select xsjg, cbje, maoli from xsfx"), QStringList{"1500.46|800|700.46"});
    EXPECT_EQ(rowTexts("select je, bz from skfx"), QStringList{"1500.46|销售出库"});
}

TEST_F(EntryRowTest, APriceThatIsNoAmountAddsNothing)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    sell(w, "S1", ".");
    EXPECT_EQ(msgs->lastText(), "单价不是有效的金额！");
    EXPECT_TRUE(Keyboard::focused(w->price));
    EXPECT_EQ(rowTexts("select txm from xsglc"), QStringList{});
    // The refused "." is selected: a pasted formatted amount replaces it and is read.
    EXPECT_EQ(w->price->selectedText(), ".");
    QApplication::clipboard()->setText(QStringLiteral("￥1,299"));
    QTest::keyClick(w->price, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->price->text(), "￥1,299");
    ASSERT_TRUE(Keyboard::enter(w->price, w->txm));
    EXPECT_EQ(rowTexts("select txm, xsjg from xsglc"), QStringList{"S1|1299"});
}

TEST_F(EntryRowTest, NewPriceRewritesAmountProfitAndTotals)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    sell(w, "S1");
    sell(w, "S2");
    backTo(w, w->paid);
    ASSERT_TRUE(Keyboard::type(w->paid, "100"));
    const struct {
        const char* typed;
        const char* line;  // xsjg|xsje|cbje|maoli of S1
        const char* total;
    } cases[] = {
        {"800", "800|800|800|0", "2300.00"},
        {"0", "0|0|800|-800", "1500.00"},
        {"99.999", "100|100|800|-700", "1600.00"},
    };
    ASSERT_TRUE(Keyboard::press(w->paid, Qt::Key_Tab, w->type));
    ASSERT_TRUE(Keyboard::press(QApplication::focusWidget(), Qt::Key_Tab, w->DBGrid1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::keyClick(w->DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        dialogs->modal.push_back([&](QDialog* d) {
            auto* x = static_cast<TFxgmx1*>(d);
            EXPECT_EQ(x->windowTitle(), "修改销售明细");
            EXPECT_EQ(x->txm->text(), "S1");
            // 单价 opens selected; Enter reaches 保存 and the next Enter saves.
            ASSERT_TRUE(Keyboard::type(x->jg, QString::fromLatin1(c.typed)));
            ASSERT_TRUE(Keyboard::enter(x->jg, x->BitBtn1));
            QTest::keyClick(x->BitBtn1, Qt::Key_Return);
            EXPECT_FALSE(x->isVisible());
        });
        ASSERT_TRUE(Keyboard::press(w->DBGrid1, Qt::Key_F12, w->DBGrid1));
        EXPECT_EQ(rowTexts("select xsjg, xsje, cbje, maoli from xsglc where txm = 'S1'"), QStringList{c.line});
        EXPECT_EQ(w->hjje->text().toStdString(), c.total);
        EXPECT_EQ(w->paid->text(), w->due->text());
    }
    // A price that is no amount is refused in the dialog, which stays open.
    dialogs->modal.push_back([](QDialog* d) {
        auto* x = static_cast<TFxgmx1*>(d);
        ASSERT_TRUE(Keyboard::type(x->jg, "."));
        ASSERT_TRUE(Keyboard::enter(x->jg, x->BitBtn1));
        QTest::keyClick(x->BitBtn1, Qt::Key_Return);
        EXPECT_TRUE(x->isVisible());
        EXPECT_TRUE(Keyboard::focused(x->jg));
        QTest::keyClick(x->jg, Qt::Key_Escape);
    });
    Keyboard::key(Qt::Key_F12);
    EXPECT_EQ(msgs->lastText(), "单价不是有效的金额！");
    // The dialog in the mode of another kind writes nothing.
    dialogs->modal.push_back([w](QDialog* d) {
        auto* x = static_cast<TFxgmx1*>(d);
        x->setCaller(w, DocKind::PurchaseReturn);
        EXPECT_EQ(x->findChild<QLabel*>("ST1")->text(), "ctmx");
        ASSERT_TRUE(Keyboard::type(x->jg, "5"));
        QTest::keyClick(x->jg, Qt::Key_Return);
        QTest::keyClick(x->BitBtn1, Qt::Key_Return);
    });
    Keyboard::key(Qt::Key_F12);
    EXPECT_EQ(rowTexts("select xsjg from xsglc where txm = 'S1'"), QStringList{"100"});
}

TEST_F(EntryRowTest, TheWriteOffIsPostedAndPrinted)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    sell(w, "S1");
    backTo(w, w->yhe);
    Msg::showBoxesUnderScript(true);
    // A pasted negative write-off or paid amount is no amount here: the post refuses it
    // by name and the next keys replace it.
    QApplication::clipboard()->setText("-1000");
    QTest::keyClick(w->yhe, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->yhe->text(), "-1000");
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(msgs->lastText(), "抹零额不是有效的金额！");
    ASSERT_TRUE(Keyboard::type(w->yhe, "100"));
    EXPECT_EQ(w->due->text(), "1200.00");
    ASSERT_TRUE(Keyboard::press(w->yhe, Qt::Key_Tab, w->due));
    ASSERT_TRUE(Keyboard::press(w->due, Qt::Key_Tab, w->paid));
    QApplication::clipboard()->setText("-500");
    QTest::keyClick(w->paid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->paid->text(), "-500");
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(msgs->lastText(), "实收额不是有效的金额！");
    ASSERT_TRUE(Keyboard::type(w->paid, "1000"));
    Keyboard::key(Qt::Key_F7);
    ASSERT_EQ(dialogs->shown.value(0), "TFdyPreview1");
    const ReportDocument doc = layOut(*Fdyxsd1);
    EXPECT_EQ(doc.text(0, "QRLys2"), "￥1200.00");
    EXPECT_EQ(doc.text(0, "QRLss2"), "￥1000.00");
    EXPECT_EQ(doc.text(0, "QRLqk2"), "(大写)" + MoneyToChinese(Money::parse("200").value()));
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rowTexts("select hjje, yhe, yse, sse, qk from xsglz"), QStringList{"1300|100|1200|1000|200"});
    EXPECT_EQ(rowTexts("select je from skfx"), QStringList{"1000"});
}

// A write-off that is no amount is refused by its caption at the post, and nothing is written.
TEST_F(EntryRowTest, AWriteOffThatIsNoAmountIsRefusedByName)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    sell(w, "S1");
    backTo(w, w->yhe);
    ASSERT_TRUE(Keyboard::type(w->yhe, "."));
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(msgs->lastText(), "抹零额不是有效的金额！");
    EXPECT_TRUE(Keyboard::focused(w->yhe));
    EXPECT_EQ(rowTexts("select count(*) from xsglz"), QStringList{"0"});
}

TEST_F(EntryRowTest, TheBusinessTypeIsSavedAndKept)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->remarkText(), "零售");
    EXPECT_FALSE(w->bz->isVisibleTo(w));
    sell(w, "S1", "1200");
    backTo(w, w->paid);
    ASSERT_TRUE(Keyboard::type(w->paid, "1300"));
    ASSERT_TRUE(Keyboard::enter(w->paid, w->type));
    Keyboard::key(Qt::Key_F9);
    EXPECT_EQ(msgs->lastText(), "收款单据，实收额不可大于应收额！");
    // The focus is back in the refused amount, from which Enter leads to the type.
    ASSERT_TRUE(Keyboard::enter(w->paid, w->type));
    // Wholesale re-prices the line, and the paid amount follows the new due.
    QTest::keyClick(w->type, Qt::Key_Down);
    EXPECT_EQ(w->type->currentText(), "批发");
    EXPECT_EQ(w->paid->text(), "1000.00");
    ASSERT_TRUE(Keyboard::enter(w->type, w->txm));
    backTo(w, w->paid);
    ASSERT_TRUE(Keyboard::type(w->paid, "900"));
    Keyboard::key(Qt::Key_F9);
    EXPECT_EQ(rowTexts("select dh, kh, bz, yse, sse, qk, shbj from xsglz"),
              QStringList{"XSD20240315001|路人甲|批发|1000|900|100|未审核"});
    EXPECT_EQ(w->remarkText(), "批发");
    EXPECT_EQ(w->dh->text(), "XSD20240315002");
}

TEST_F(EntryRowTest, TheSerialWaitsForTheParty)
{
    EXPECT_TRUE(Keyboard::trigger(main()->item("N304")));
    settle();
    TFtjxtd1* w = Ftjxtd1;
    ASSERT_TRUE(w);
    QTest::mouseClick(w->txm, Qt::LeftButton);
    EXPECT_EQ(msgs->lastText(), "客户不可为空！");
    EXPECT_TRUE(Keyboard::focused(w->party));
    w->party->setText("散客");  // as the customer choice leaves it
    QTest::mouseClick(w->txm, Qt::LeftButton);
    EXPECT_TRUE(Keyboard::focused(w->txm));
}

TEST_F(EntryRowTest, TheEntryRowFitsTheWindow)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    EXPECT_LE(w->minimumSizeHint().width(), 812);
    const QList<QWidget*> row = {w->txm, w->SpeedButton3, w->pp, w->ck, w->price, w->SB3};
    for (QWidget* c : row) {
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString();
        EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
    }
    EXPECT_GE(w->txm->width(), 120);
}
