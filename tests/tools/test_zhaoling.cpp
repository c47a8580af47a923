/*
 * Tests the change calculator. Tables check the pure rules: Zhaoling::changeText gives the change
 * from the due and tendered texts, and Zhaoling::acceptsText gives which texts an amount may hold.
 * Fixture tests then open the window by triggering the main window's "N811" item and type into
 * Edit1 (due) and Edit2 (tendered). They read the read-only Edit3 (change) and use the Fzhaoling1
 * pointer, which is set while the window exists and cleared once it is freed.
 */
#include "support/AppFixture.h"

#include "tools/Uzhaoling1.h"
#include "tools/Zhaoling.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(ZhaolingRules, ChangeAfterEachEdit)
{
    // An empty change means changeText leaves the shown change as it was; dueEdited says which
    // edit changed. For example, 20 tendered against 10.5 due gives 9.50, and 0 against -12.3
    // gives 12.30, both with two decimals.
    struct Case {
        const char* due;
        const char* tendered;
        bool dueEdited;
        std::optional<QString> change;
    };
    const Case cases[] = {
        {"100", "150", false, "50.00"},    {"100", "80", false, "-20.00"},
        {"100", "150", true, "50.00"},     {"10.5", "20", true, "9.50"},
        {"-12.3", "0", true, "12.30"},     {"-", "150", true, "150"},  // due "-" alone shows the tendered text
        {"-", "150", false, std::nullopt}, {"100", "-", false, "0"},   // tendered "-" alone shows 0
        {"100", "-", true, std::nullopt},  {".", "5", true, std::nullopt},
        {"1-", "5", true, std::nullopt},   {"5", "2.", false, "-3.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zhaoling::changeText(c.due, c.tendered, c.dueEdited), c.change)
            << c.due << " / " << c.tendered << (c.dueEdited ? " (due edited)" : " (tendered edited)");
}

TEST(ZhaolingRules, AmountTextHoldsDigitsAndOneOfEachSign)
{
    // The minus sign may sit anywhere, once ("1-" passes, "-1-" fails). A lone "." and the empty
    // text also pass, so both can be typed on the way to a number.
    for (const char* ok : {"", "0", "12.5", "-3", "1-", ".", "-.5"}) EXPECT_TRUE(Zhaoling::acceptsText(ok)) << ok;
    // Plus signs, commas, spaces, letters and full-width digits are all refused.
    for (const char* bad : {"1.2.3", "--1", "-1-", "12a", " 1", "1,5", "+1", "１"})
        EXPECT_FALSE(Zhaoling::acceptsText(QString::fromUtf8(bad))) << bad;
}

class ZhaolingWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        // Makes the main window active before its item is triggered by keyboard.
        QApplication::setActiveWindow(main());
        EXPECT_TRUE(Keyboard::trigger(main()->item("N811")));
        settle();
        // Fzhaoling1 is set only once the triggered window exists; the tests reach it through w.
        ASSERT_TRUE(Fzhaoling1);
        w = Fzhaoling1;
    }
    // Into the edit by Tab or Shift+Tab from the other one (leaving it first when the
    // focus is in it already), then typed over what the focus selected.
    void retype(QLineEdit* e, const char* text)
    {
        const bool first = e == w->Edit1;
        QLineEdit* other = first ? w->Edit2 : w->Edit1;
        const auto toOther = first ? Qt::Key_Tab : Qt::Key_Backtab;
        const auto back = first ? Qt::Key_Backtab : Qt::Key_Tab;
        const auto shift = [](Qt::Key k) { return k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier; };
        // Focus already in e is moved away first, so that coming back reselects its text.
        if (Keyboard::focused(e)) { ASSERT_TRUE(Keyboard::press(e, toOther, other, shift(toOther))); }
        ASSERT_TRUE(Keyboard::press(other, back, e, shift(back)));
        // The typed text replaces the selection that entering by Tab made.
        ASSERT_TRUE(Keyboard::type(e, QString::fromUtf8(text)));
    }
    TFzhaoling1* w = nullptr;
};

TEST_F(ZhaolingWindowTest, TypedAmountsGiveTheChange)
{
    EXPECT_EQ(w->Edit1->text(), "0");
    EXPECT_EQ(w->Edit3->text(), "0");
    EXPECT_TRUE(w->Edit3->isReadOnly());
    EXPECT_TRUE(w->Edit1->hasFocus());
    QTest::keyClicks(w->Edit1, "100");
    EXPECT_EQ(w->Edit1->text(), "100");  // the "0" was selected
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_TRUE(w->Edit2->hasFocus());
    QTest::keyClicks(w->Edit2, "150");
    EXPECT_EQ(w->Edit3->text(), "50.00");
    retype(w->Edit2, "80");
    EXPECT_EQ(w->Edit3->text(), "-20.00");

    retype(w->Edit1, "-");
    // A lone "-" as due shows the tendered text as typed, without two decimals.
    EXPECT_EQ(w->Edit3->text(), "80");
    retype(w->Edit1, "100");
    retype(w->Edit2, "-");
    EXPECT_EQ(w->Edit3->text(), "0");
    // Not yet a number: the change stays.
    QTest::keyClicks(w->Edit1, ".");
    EXPECT_EQ(w->Edit3->text(), "0");
}

TEST_F(ZhaolingWindowTest, EditsRefuseASecondSignAndOtherKeys)
{
    // The second '.', the second '-' and the 'x' are dropped, leaving "-1.52".
    retype(w->Edit1, "-1.5.-x2");
    EXPECT_EQ(w->Edit1->text(), "-1.52");
    retype(w->Edit2, "3..-5-");
    EXPECT_EQ(w->Edit2->text(), "3.-5");
}

TEST_F(ZhaolingWindowTest, EmptiedAmountBecomesZero)
{
    retype(w->Edit1, "25");
    retype(w->Edit2, "30");
    EXPECT_EQ(w->Edit3->text(), "5.00");
    // Typing nothing leaves "25" selected, so the Backspace below empties the edit.
    retype(w->Edit1, "");
    QTest::keyClick(w->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(w->Edit1->text(), "0");
    // The due now counts as 0, so the change is 30 - 0.
    EXPECT_EQ(w->Edit3->text(), "30.00");
}

TEST_F(ZhaolingWindowTest, EscapeAndCloseButtonFreeTheWindow)
{
    QTest::keyClick(w->Edit1, Qt::Key_Escape);
    // settle lets the freeing run, which clears Fzhaoling1.
    settle();
    EXPECT_FALSE(Fzhaoling1);

    EXPECT_TRUE(Keyboard::trigger(main()->item("N811")));
    settle();
    ASSERT_TRUE(Fzhaoling1);
    Fzhaoling1->BitBtn1->click();
    settle();
    EXPECT_FALSE(Fzhaoling1);
}
