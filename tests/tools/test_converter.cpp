/*
 * Drives the amount-to-capitals converter window through the main window's menu item: the amount
 * is typed into one edit, and the capitals are read from a read-only second edit. open() triggers
 * the item, lets events settle, then finds the controls by object name and stores them in the
 * fixture's fields, so it must run before convert() or before any test touches those fields. The
 * tests cover Enter converting the amount, refusal boxes that leave the last result in place,
 * pasted text, reformatting when the focus leaves, and closing by Cancel or Escape.
 */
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
    // Opens the window (or brings it back) and finds its controls by name.
    TFntoc1* open()
    {
        // trigger fails when the menu item cannot be reached as a person would reach it; settle
        // then runs pending events so the window exists before it is looked up.
        EXPECT_TRUE(Keyboard::trigger(main()->item("N802")));
        settle();
        // Fntoc1 holds the one open converter. When it is null, the control fields keep whatever
        // an earlier call stored.
        TFntoc1* w = Fntoc1;
        if (!w) return nullptr;
        amount = w->findChild<QLineEdit*>("Edit1");
        capitals = w->findChild<QLineEdit*>("Edit2");
        convertButton = w->findChild<QPushButton*>("BitBtn1");
        cancelButton = w->findChild<QPushButton*>("BitBtn2");
        EXPECT_TRUE(amount && capitals && convertButton && cancelButton);
        return w;
    }
    // Ctrl+A over what the last conversion left, the amount typed, Enter.
    void convert(const QString& text)
    {
        // Selecting everything first makes the typed text replace the previous amount instead of
        // adding to it.
        QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(Keyboard::type(amount, text));
        QTest::keyClick(amount, Qt::Key_Return);
    }

    QLineEdit* amount = nullptr;
    QLineEdit* capitals = nullptr;
    QPushButton* convertButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

TEST_F(ConverterTest, OpensOnceWithZeroAndFocusOnTheAmount)
{
    TFntoc1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("人民币大小写转换"));
    EXPECT_EQ(amount->text(), QStringLiteral("0.00"));
    EXPECT_EQ(capitals->text(), QStringLiteral("零"));
    EXPECT_TRUE(capitals->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), amount);
    // Typing replaces the "0.00" it opened with.
    ASSERT_TRUE(Keyboard::type(amount, QStringLiteral("1234.5")));
    QTest::keyClick(amount, Qt::Key_Return);
    EXPECT_EQ(capitals->text(), QStringLiteral("壹仟贰佰叁拾肆圆伍角整"));
    // A second open brings back the same window, and the area still holds a single subwindow.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
}

TEST_F(ConverterTest, EnterConvertsTheAmount)
{
    ASSERT_TRUE(open());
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
    // An amount below a cent gives only the closing character, while an exact zero gives the zero
    // character; full-width digits and a full-width point are read as ordinary ones.
    for (const auto& c : cases) {
        convert(QString::fromUtf8(c.amount));
        EXPECT_EQ(capitals->text().toStdString(), c.text) << c.amount;
    }
    // Valid amounts must never raise a message box.
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(ConverterTest, RefusesAnEmptyAmountAndANonAmount)
{
    ASSERT_TRUE(open());
    // Converting "1" first leaves a non-default result in capitals, so each refusal can be seen to
    // keep it.
    convert(QStringLiteral("1"));
    const QString before = capitals->text();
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
        QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
        if (*c.typed)
            ASSERT_TRUE(Keyboard::type(amount, QString::fromLatin1(c.typed)));
        else
            QTest::keyClick(amount, Qt::Key_Backspace);
        // After the box the focus must be back on the amount edit.
        ASSERT_TRUE(Keyboard::press(amount, Qt::Key_Return, amount));
        // Exactly one information box is expected per refusal; clearing the record makes the next
        // case start from zero. A negative amount is refused as not a number, and an amount beyond
        // 13 integer digits gets its own message.
        ASSERT_EQ(msgs->records().size(), 1) << c.typed;
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Information);
        EXPECT_EQ(msgs->lastText().toStdString(), c.message);
        msgs->clear();
        EXPECT_EQ(capitals->text(), before) << c.typed;
    }
}

TEST_F(ConverterTest, PastedTextIsReadAsTypedText)
{
    ASSERT_TRUE(open());
    for (const char* pasted : {"1,299.00", " 1299 ", "￥1299", "１２９９"}) {
        QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+V replaces the selected text with the clipboard, so each paste is read alone.
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(amount, Qt::Key_Return);
        EXPECT_EQ(capitals->text(), QStringLiteral("壹仟贰佰玖拾玖圆整")) << pasted;
    }
}

TEST_F(ConverterTest, LeavingTheAmountReformatsIt)
{
    ASSERT_TRUE(open());
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", "0.00"}, {"5", "5.00"}, {"12.345", "12.35"}, {".5", "0.50"}, {"007.1", "7.10"},
    };
    for (const auto& c : cases) {
        // Focus that came back by Shift+Tab selects the whole text, so this typing replaces the
        // previous case. The first case's Backspace clears the "0.00" the window opened with.
        if (*c.typed)
            ASSERT_TRUE(Keyboard::type(amount, QString::fromLatin1(c.typed)));
        else
            QTest::keyClick(amount, Qt::Key_Backspace);
        // Tabbing away triggers the reformat, so "12.345" becomes "12.35" and "007.1" becomes
        // "7.10".
        ASSERT_TRUE(Keyboard::press(amount, Qt::Key_Tab, capitals));
        EXPECT_EQ(amount->text().toStdString(), c.shown) << c.typed;
        ASSERT_TRUE(Keyboard::press(capitals, Qt::Key_Backtab, amount, Qt::ShiftModifier));
    }
}

TEST_F(ConverterTest, CancelAndEscapeCloseTheWindow)
{
    // Each pass opens a new window, because the previous pass closed it.
    for (bool escape : {false, true}) {
        TFntoc1* w = open();
        ASSERT_TRUE(w);
        if (escape)
            QTest::keyClick(amount, Qt::Key_Escape);
        else
            cancelButton->click();
        settle();
        // Closing must null the pointer and remove the subwindow, so that a later open creates a
        // new window.
        EXPECT_TRUE(Fntoc1.isNull()) << escape;
        EXPECT_TRUE(main()->mdiArea()->subWindowList().isEmpty()) << escape;
    }
}
