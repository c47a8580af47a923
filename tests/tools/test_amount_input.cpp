#include "base/GuiAmountEdit.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Money.h"
#include "support/Keyboard.h"
#include "base/GuiBoxFocus.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// An amount edit as every window has one: a label, the edit, and a control before it
// from which Enter moves the focus in.
class AmountInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* box = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        amount = new QLineEdit(&window);
        auto* label = new QLabel(QStringLiteral("　　单价："), &window);
        label->setBuddy(amount);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(label), static_cast<QWidget*>(amount)})
            box->addWidget(w);
        Keys::enterMovesNext({before, amount});
        Msg::showBoxesUnderScript(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The edit as the program leaves it, then the focus moved in by Enter.
    void enterWith(const QString& shown, bool minus)
    {
        AmountEdit::filterKeys(amount, minus);
        amount->setText(shown);
        before->setFocus();
        ASSERT_TRUE(Keyboard::enter(before, amount));
    }
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    }

    Msg::Script msgs{[](const QString& what) { ADD_FAILURE() << what.toStdString(); }};
    QWidget window;
    QLineEdit* before = nullptr;
    QLineEdit* amount = nullptr;
};

// What a clerk types or pastes over the selected amount, what the edit then holds, and
// what a save reads from it (nothing: refused, naming the field).
TEST_F(AmountInput, TypedAndPastedTextIsReadAlikeAndNeverDropped)
{
    const struct {
        const char* shown;
        bool minus;
        bool pasted;
        const char* input;
        const char* text;
        const char* read;  // the amount in cents, or the refusal
    } cases[] = {
        {"1300", false, false, "1500", "1500", "1500.00"},
        {"0", false, true, "1,299.00", "1,299.00", "1299.00"},
        {"0", false, true, "￥1299", "￥1299", "1299.00"},
        {"0", false, true, "¥1,000", "¥1,000", "1000.00"},
        {"0", false, true, " 12 ", " 12 ", "12.00"},
        {"0", false, true, "+7", "+7", "7.00"},
        {"0", false, true, "１２３", "123", "123.00"},
        {"0", false, false, "１２３．５", "123.5", "123.50"},
        {"0", true, false, "－５０", "-50", "-50.00"},
        {"0", false, true, "1299.5", "1299.5", "1299.50"},
        {"0", true, true, "-300", "-300", "-300.00"},
        {"0", true, false, "-50", "-50", "-50.00"},
        {"50", true, false, "80", "80", "80.00"},
        {"0.00", false, false, "1234.5", "1234.5", "1234.50"},
        {"0", false, false, "0.005", "0.005", "0.01"},
        {"0", false, false, "0000000000000012", "0000000000000012", "12.00"},
        {"0", false, false, "9999999999.99", "9999999999.99", "9999999999.99"},
        {"0", false, true, "-300", "-300", "单价不是有效的金额！"},
        {"0", false, false, "-5", "-5", "单价不是有效的金额！"},
        {"0", false, false, "1e5", "1e5", "单价不是有效的金额！"},
        {"0", true, false, "5-", "5-", "单价不是有效的金额！"},
        {"0", false, true, "1,2", "1,2", "单价不是有效的金额！"},
        {"0", false, false, ".", ".", "单价不是有效的金额！"},
        {"0", true, false, "-", "-", "单价不是有效的金额！"},
        {"0", false, false, "10000000000", "10000000000", "单价超出金额上限9999999999.99！"},
        {"0", false, true, "1234567890123456", "1234567890123456", "单价不是有效的金额！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        enterWith(QString::fromUtf8(c.shown), c.minus);
        if (c.pasted)
            paste(QString::fromUtf8(c.input));
        else
            ASSERT_TRUE(Keyboard::type(amount, QString::fromUtf8(c.input)));
        EXPECT_EQ(amount->text().toStdString(), c.text);
        ASSERT_TRUE(Keyboard::press(amount, Qt::Key_Backtab, before, Qt::ShiftModifier));
        const auto m = AmountEdit::read(amount);
        const QString read = QString::fromUtf8(c.read);
        if (!read.endsWith(u'！')) {
            ASSERT_TRUE(m);
            EXPECT_EQ(m->toString(), read);
        } else {
            EXPECT_FALSE(m);
            EXPECT_EQ(msgs.lastText(), read);
            // The focus is back in the edit with the refused text selected.
            ASSERT_TRUE(Keyboard::focused(amount));
            EXPECT_EQ(amount->selectedText(), amount->text());
        }
    }
}

// Backspace empties the edit: it shows "0" selected, so the next keys replace it, a
// minus first where the amount may be negative.
TEST_F(AmountInput, AnEmptiedEditShowsZeroSelected)
{
    for (const bool minus : {false, true}) {
        SCOPED_TRACE(minus);
        AmountEdit::filterKeysZeroWhenEmpty(amount, minus);
        amount->setText(QStringLiteral("12"));
        before->setFocus();
        ASSERT_TRUE(Keyboard::enter(before, amount));
        QTest::keyClick(amount, Qt::Key_Backspace);
        EXPECT_EQ(amount->text(), QStringLiteral("0"));
        EXPECT_EQ(amount->selectedText(), QStringLiteral("0"));
        ASSERT_TRUE(Keyboard::type(amount, QStringLiteral("-50")));
        EXPECT_EQ(amount->text(), QStringLiteral("-50"));
        const auto m = AmountEdit::read(amount);
        if (minus) {
            ASSERT_TRUE(m);
            EXPECT_EQ(m->toString(), QStringLiteral("-50.00"));
        } else {
            EXPECT_FALSE(m);
            EXPECT_EQ(msgs.lastText(), QStringLiteral("单价不是有效的金额！"));
        }
        // Emptied by selecting all and deleting, then a minus typed over the "0".
        ASSERT_TRUE(Keyboard::press(amount, Qt::Key_Backtab, before, Qt::ShiftModifier));
        ASSERT_TRUE(Keyboard::enter(before, amount));
        QTest::keyClick(amount, Qt::Key_Delete);
        EXPECT_EQ(amount->selectedText(), QStringLiteral("0"));
        ASSERT_TRUE(Keyboard::type(amount, QStringLiteral("7")));
        EXPECT_EQ(amount->text(), QStringLiteral("7"));
    }
}
