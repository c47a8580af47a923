#include "base/GuiAmountEdit.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Money.h"
#include "support/Keyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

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
    QTest::keyClick(&e, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(&e, ".5");
    EXPECT_EQ(e.text(), QStringLiteral(".5"));
    e.setText(QStringLiteral("-3"));
    e.setSelection(0, 1);
    QTest::keyClicks(&e, "-");
    EXPECT_EQ(e.text(), QStringLiteral("-3"));
}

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
// what a save reads from it (nothing: refused by the field's name).
TEST_F(AmountInput, TypedAndPastedTextIsJudgedAlikeAndReadOnce)
{
    const struct {
        const char* shown;
        bool minus;
        bool pasted;
        const char* input;
        const char* text;
        const char* read;   // the amount in cents, or nullptr for a refusal
    } cases[] = {
        {"1300", false, false, "1500", "1500", "1500.00"},
        {"0", false, true, "1,299.00", "0", "0.00"},
        {"0", false, true, "￥1299", "0", "0.00"},
        {"0", false, true, " 1299", "0", "0.00"},
        {"0", false, true, "1299.5", "1299.5", "1299.50"},
        {"0", false, true, "-300", "0", "0.00"},
        {"0", true, true, "-300", "-300", "-300.00"},
        {"0", true, false, "-50", "-50", "-50.00"},
        {"50", true, false, "80", "80", "80.00"},
        {"0", true, false, "5-", "5", "5.00"},
        {"0", false, false, ".", ".", nullptr},
        {"0", true, false, "-", "-", nullptr},
        {"0.00", false, false, "1234.5", "1234.5", "1234.50"},
        {"0", false, false, "0.005", "0.005", "0.01"},
        {"0", false, false, "1234567890123456", "1234567890123", "1234567890123.00"},
        {"0", false, true, "1234567890123456", "0", "0.00"},
        {"0", false, false, "0000000000000012", "0000000000000012", "12.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        enterWith(QString::fromUtf8(c.shown), c.minus);
        if (c.pasted) paste(QString::fromUtf8(c.input));
        else ASSERT_TRUE(Keyboard::type(amount, QString::fromUtf8(c.input)));
        EXPECT_EQ(amount->text().toStdString(), c.text);
        before->setFocus();
        const auto m = AmountEdit::read(amount);
        if (c.read) {
            ASSERT_TRUE(m);
            EXPECT_EQ(m->toString().toStdString(), c.read);
        } else {
            EXPECT_FALSE(m);
            EXPECT_EQ(msgs.lastText(), QStringLiteral("单价不是有效的金额！"));
            EXPECT_TRUE(Keyboard::focused(amount));
        }
    }
}

TEST_F(AmountInput, AnEmptiedEditIsNoAmount)
{
    enterWith(QStringLiteral("12"), false);
    QTest::keyClick(amount, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), QString());
    EXPECT_FALSE(AmountEdit::read(amount, QStringLiteral("实收额")));
    EXPECT_EQ(msgs.lastText(), QStringLiteral("实收额不是有效的金额！"));
}

TEST(MoneyRange, ThirteenPlacesAreReadAndArithmeticNeverWraps)
{
    EXPECT_EQ(Money::parse("9999999999999.99")->toString(), QStringLiteral("9999999999999.99"));
    EXPECT_EQ(Money::parse("-0009999999999999")->toString(), QStringLiteral("-9999999999999.00"));
    EXPECT_FALSE(Money::parse("10000000000000"));
    EXPECT_FALSE(Money::parse("900000000000000"));
    const Money big = Money::fromUnits(INT64_MAX - 5);
    EXPECT_THROW(big + Money::fromUnits(6), MoneyOverflow);
    EXPECT_THROW(-big - Money::fromUnits(7), MoneyOverflow);
    EXPECT_THROW(-Money::fromUnits(INT64_MIN), MoneyOverflow);
    EXPECT_THROW(Money::fromDouble(1e300), MoneyOverflow);
    EXPECT_EQ((big + Money::fromUnits(5)).units(), INT64_MAX);
    const auto thousandOfTheLargest = [] {
        Money sum;
        for (int i = 0; i < 1000; ++i) sum += *Money::parse("9999999999999.99");
        return sum;
    };
    EXPECT_THROW(thousandOfTheLargest(), MoneyOverflow);
}
