#include "support/AppFixture.h"

#include "base/GuiAmountEdit.h"
#include "tools/Untoc1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

// Typing into amount edits, as every amount edit of the program filters it.
TEST(AmountEditKeys, DropsEverythingButAnAmount)
{
    struct Case {
        bool minus;
        const char* typed;
        const char* text;
    } cases[] = {
        {false, "12a.3.4", "12.34"},
        {false, "-5 ,x", "5"},
        {false, "..7", ".7"},
        {true, "-1-2.3.4", "-12.34"},
        {true, "5-", "5"},
    };
    for (const Case& c : cases) {
        QLineEdit e;
        AmountEdit::filterKeys(&e, c.minus);
        QTest::keyClicks(&e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.text().toStdString(), c.text) << c.typed;
    }
}

TEST(AmountEditKeys, EditingKeysAndSelectionsPass)
{
    QLineEdit e;
    AmountEdit::filterKeys(&e, true);
    QTest::keyClicks(&e, "1.5");
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("1"));
    QTest::keyClick(&e, Qt::Key_Home);
    QTest::keyClicks(&e, "-");
    EXPECT_EQ(e.text(), QStringLiteral("-1"));
    // Typing over a selection counts the text that results.
    e.setText(QStringLiteral("3.25"));
    e.selectAll();
    QTest::keyClicks(&e, ".5");
    EXPECT_EQ(e.text(), QStringLiteral(".5"));
    e.setText(QStringLiteral("-3"));
    e.setSelection(0, 1);
    QTest::keyClicks(&e, "-");
    EXPECT_EQ(e.text(), QStringLiteral("-3"));
}

class ConverterTest : public AppFixture {
protected:
    TFntoc1* open()
    {
        main()->item("N802")->trigger();
        settle();
        return Fntoc1;
    }
    void convert(TFntoc1* w, const QString& text)
    {
        w->Edit1->setText(text);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
    }
};

TEST_F(ConverterTest, OpensOnceWithZeroAndFocusOnTheAmount)
{
    TFntoc1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("人民币大小写转换"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("零"));
    EXPECT_TRUE(w->Edit2->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), w->Edit1);
    EXPECT_EQ(open(), w);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
}

TEST_F(ConverterTest, EnterConvertsAndNegativeAmountsGetTheSign)
{
    TFntoc1* w = open();
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"1.05", "壹圆零伍分"},
        {"0.001", "整"},
        {"-23456.78", "负贰万叁仟肆佰伍拾陆圆柒角捌分"},
        {"-0.5", "负伍角整"},
        {"-0", "零"},
    };
    for (const auto& c : cases) {
        convert(w, QString::fromLatin1(c.amount));
        EXPECT_EQ(w->Edit2->text().toStdString(), c.text) << c.amount;
    }
    EXPECT_TRUE(msgs->records.isEmpty());
}

TEST_F(ConverterTest, RefusesAnEmptyAmountAndPastedText)
{
    TFntoc1* w = open();
    convert(w, QStringLiteral("1"));
    const QString before = w->Edit2->text();
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"  ", "小写金额不可为空！"},
        {"12abc", "小写金额不是有效的数字！"},
        {"1.2.3", "小写金额不是有效的数字！"},
        {"-", "小写金额不是有效的数字！"},
        {"10000000000000", "金额太大，最多可转换13位整数！"},
    };
    for (const auto& c : cases) {
        msgs->clear();
        w->BitBtn1->setFocus();
        w->Edit1->setText(QString::fromUtf8(c.text));
        w->BitBtn1->click();
        ASSERT_EQ(msgs->records.size(), 1) << c.text;
        EXPECT_EQ(msgs->records[0].kind, Msg::Kind::Information);
        EXPECT_EQ(msgs->lastText().toStdString(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), w->Edit1) << c.text;
        EXPECT_EQ(w->Edit2->text(), before) << c.text;
    }
}

TEST_F(ConverterTest, PasteBypassesTheKeyFilterButNotTheCheck)
{
    TFntoc1* w = open();
    w->Edit1->clear();
    QApplication::clipboard()->setText(QStringLiteral("8元"));
    QTest::keyClick(w->Edit1, Qt::Key_V, Qt::ControlModifier);
    if (w->Edit1->text() != QStringLiteral("8元")) GTEST_SKIP() << "no clipboard on this platform";
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(msgs->lastText(), QStringLiteral("小写金额不是有效的数字！"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("零"));
}

TEST_F(ConverterTest, LeavingTheAmountReformatsIt)
{
    TFntoc1* w = open();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", "0.00"}, {"5", "5.00"}, {"12.345", "12.35"}, {".5", "0.50"}, {"007.1", "7.10"},
    };
    for (const auto& c : cases) {
        w->Edit1->setFocus();
        w->Edit1->clear();
        QTest::keyClicks(w->Edit1, QString::fromLatin1(c.typed));
        QTest::keyClick(w->Edit1, Qt::Key_Tab);
        EXPECT_EQ(w->Edit1->text().toStdString(), c.shown) << c.typed;
    }
}

TEST_F(ConverterTest, CancelAndEscapeCloseTheWindow)
{
    for (bool escape : {false, true}) {
        TFntoc1* w = open();
        ASSERT_TRUE(w);
        if (escape) QTest::keyClick(w->Edit1, Qt::Key_Escape);
        else w->BitBtn2->click();
        settle();
        EXPECT_TRUE(Fntoc1.isNull()) << escape;
        EXPECT_TRUE(main()->mdiArea()->subWindowList().isEmpty()) << escape;
    }
}
