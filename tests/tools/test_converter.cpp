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

class ConverterTest : public AppFixture {
protected:
    TFntoc1* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N802")));
        settle();
        return Fntoc1;
    }
    // Ctrl+A over what the last conversion left, the amount typed, Enter.
    void convert(TFntoc1* w, const QString& text)
    {
        QTest::keyClick(w->Edit1, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(Keyboard::type(w->Edit1, text));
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
    // Typing replaces the "0.00" it opened with.
    ASSERT_TRUE(Keyboard::type(w->Edit1, QStringLiteral("1234.5")));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("壹仟贰佰叁拾肆圆伍角整"));
    EXPECT_EQ(open(), w);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
}

TEST_F(ConverterTest, EnterConvertsTheAmount)
{
    TFntoc1* w = open();
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"1.05", "壹圆零伍分"},
        {"0.001", "整"},
        {"23456.78", "贰万叁仟肆佰伍拾陆圆柒角捌分"},
        {"１２３．５", "壹佰贰拾叁圆伍角整"},
        {"0", "零"},
    };
    for (const auto& c : cases) {
        convert(w, QString::fromUtf8(c.amount));
        EXPECT_EQ(w->Edit2->text().toStdString(), c.text) << c.amount;
    }
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(ConverterTest, RefusesAnEmptyAmountAndANonAmount)
{
    TFntoc1* w = open();
    convert(w, QStringLiteral("1"));
    const QString before = w->Edit2->text();
    const struct {
        const char* typed;  // over the whole text; empty: Backspace
        const char* message;
    } cases[] = {
        {"", "小写金额不可为空！"},
        {".", "小写金额不是有效的数字！"},
        {"9999999999999.995", "金额太大，最多可转换13位整数！"},
        {"-23456.78", "小写金额不是有效的数字！"},
        {"8元", "小写金额不是有效的数字！"},
    };
    for (const auto& c : cases) {
        QTest::keyClick(w->Edit1, Qt::Key_A, Qt::ControlModifier);
        if (*c.typed)
            ASSERT_TRUE(Keyboard::type(w->Edit1, QString::fromLatin1(c.typed)));
        else
            QTest::keyClick(w->Edit1, Qt::Key_Backspace);
        ASSERT_TRUE(Keyboard::press(w->Edit1, Qt::Key_Return, w->Edit1));
        ASSERT_EQ(msgs->records().size(), 1) << c.typed;
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Information);
        EXPECT_EQ(msgs->lastText().toStdString(), c.message);
        msgs->clear();
        EXPECT_EQ(w->Edit2->text(), before) << c.typed;
    }
}

TEST_F(ConverterTest, PastedTextIsReadAsTypedText)
{
    TFntoc1* w = open();
    for (const char* pasted : {"1,299.00", " 1299 ", "￥1299", "１２９９"}) {
        QTest::keyClick(w->Edit1, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(w->Edit1, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("壹仟贰佰玖拾玖圆整")) << pasted;
    }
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
        if (*c.typed)
            ASSERT_TRUE(Keyboard::type(w->Edit1, QString::fromLatin1(c.typed)));
        else
            QTest::keyClick(w->Edit1, Qt::Key_Backspace);
        ASSERT_TRUE(Keyboard::press(w->Edit1, Qt::Key_Tab, w->Edit2));
        EXPECT_EQ(w->Edit1->text().toStdString(), c.shown) << c.typed;
        ASSERT_TRUE(Keyboard::press(w->Edit2, Qt::Key_Backtab, w->Edit1, Qt::ShiftModifier));
    }
}

TEST_F(ConverterTest, CancelAndEscapeCloseTheWindow)
{
    for (bool escape : {false, true}) {
        TFntoc1* w = open();
        ASSERT_TRUE(w);
        if (escape)
            QTest::keyClick(w->Edit1, Qt::Key_Escape);
        else
            w->BitBtn2->click();
        settle();
        EXPECT_TRUE(Fntoc1.isNull()) << escape;
        EXPECT_TRUE(main()->mdiArea()->subWindowList().isEmpty()) << escape;
    }
}
