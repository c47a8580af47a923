#include "support/AppFixture.h"
#include "base/Amounts.h"
#include "base/GuiBoxFocus.h"

#include "base/GuiAmountEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <set>

namespace {

// Every amount edit of the program, found from the widgets: those of each window the
// main menu opens and of each dialog such a window opens from "新增". Each is typed at
// as a clerk types, and what a save reads from it is checked: the typed amount, or a
// refusal naming the field after which the next keys replace the refused text.
class AmountWalk : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        Msg::showBoxesUnderScript(true);
        db().exec("insert into yg (xm, xb) values ('张三', '男')");
        db().exec("insert into ghs (mc) values ('甲厂')");
        db().exec("insert into kh (mc) values ('乙店')");
        db().exec(
            "insert into cgglz (dh, kdrq, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, qk, bz, shbj, zhidan) values "
            "('CGD20240301001', '2024-03-01', '2024-03-01', '甲厂', '张三', 1, 500, 0, 500, 0, 500, '', '已审核', '')");
    }

    // What the menu must not start in a walk: it ends the program, replaces or empties
    // the database, locks the screen or starts another program.
    static bool leftOut(const QString& item)
    {
        static const std::set<QString> items = {"N104", "N105", "N106", "N107", "N109", "N110", "N111", "N801",
                                                "N804", "N805", "N807", "N808", "N809", "N810", "N9",   "N7"};
        return items.count(item) > 0;
    }

    static QList<QLineEdit*> amountEditsOf(QWidget* w)
    {
        QList<QLineEdit*> out;
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (AmountEdit::isAmountEdit(e) && e->isVisible() && e->isEnabled() && !e->isReadOnly()) out << e;
        return out;
    }

    // Leaves the edit by Tab and comes back by Shift+Tab, which selects its text.
    ::testing::AssertionResult comeBack(QLineEdit* e)
    {
        if (auto r = Keyboard::focused(e); !r) return r;
        Keyboard::key(Qt::Key_Tab);
        readBoxes();
        Keyboard::key(Qt::Key_Backtab, Qt::ShiftModifier);
        readBoxes();
        if (auto r = Keyboard::focused(e); !r) return r;
        if (e->selectedText() != e->text()) return ::testing::AssertionFailure() << "the text is not selected";
        return ::testing::AssertionSuccess();
    }
    // Boxes raised by the controls next to the edit are not what the walk checks.
    void readBoxes() { msgs->records(); }

    // The table of sequences for one edit.
    void walk(QLineEdit* e, const QString& where)
    {
        const QString name = AmountEdit::captionOf(e);
        SCOPED_TRACE((where + u' ' + name).toStdString());
        const bool minus = AmountEdit::takesMinus(e);
        const QString refused = AmountEdit::notAnAmount(name);
        const struct {
            const char* what;
            bool paste;
            const char* input;
            const char* read;  // the amount read, or the refusal
        } cases[] = {
            {"typed", false, "1500", "1500.00"},
            {"full-width typing", false, "１２３．５", "123.50"},
            {"pasted with separators", true, "1,299.00", "1299.00"},
            {"pasted with the yuan sign", true, "￥1299", "1299.00"},
            {"pasted with blanks", true, " 12 ", "12.00"},
            {"pasted with a plus", true, "+7", "7.00"},
            {"pasted full-width", true, "１２３", "123.00"},
            {"a minus", false, "-50", minus ? "-50.00" : nullptr},
            {"a full-width minus", false, "－５", minus ? "-5.00" : nullptr},
            {"letters", false, "1e5", nullptr},
            {"a point alone", false, ".", nullptr},
        };
        e->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Keyboard::focused(e));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(comeBack(e));
            if (c.paste) {
                QApplication::clipboard()->setText(QString::fromUtf8(c.input));
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            } else {
                ASSERT_TRUE(Keyboard::type(e, QString::fromUtf8(c.input)));
            }
            const auto m = AmountEdit::read(e);
            if (c.read) {
                ASSERT_TRUE(m) << e->text().toStdString();
                EXPECT_EQ(m->toString().toStdString(), c.read);
                continue;
            }
            EXPECT_FALSE(m);
            EXPECT_EQ(msgs->lastText(), refused);
            // After the refusal box the next keys replace the refused text.
            ASSERT_TRUE(Keyboard::type(e, QStringLiteral("8")));
            EXPECT_EQ(e->text(), QStringLiteral("8"));
            ASSERT_TRUE(AmountEdit::read(e));
        }
        // Past the limit.
        ASSERT_TRUE(comeBack(e));
        ASSERT_TRUE(Keyboard::type(e, QStringLiteral("10000000000")));
        EXPECT_FALSE(AmountEdit::read(e));
        EXPECT_EQ(msgs->lastText(), Amounts::overLimit(name));
        ASSERT_TRUE(Keyboard::type(e, QStringLiteral("9")));
        EXPECT_EQ(AmountEdit::read(e).value_or(Money()).toString(), QStringLiteral("9.00"));
        // Emptied by Backspace: "0" selected, which the next keys (a minus first) replace.
        ASSERT_TRUE(comeBack(e));
        QTest::keyClick(e, Qt::Key_Backspace);
        if (e->text().isEmpty()) {
            EXPECT_FALSE(AmountEdit::read(e));  // an edit without the rule: empty is no amount
            EXPECT_EQ(msgs->lastText(), refused);
            ASSERT_TRUE(Keyboard::focused(e));
        } else {
            EXPECT_EQ(Money::parse(e->text()), Money()) << e->text().toStdString();  // "0", or "0.00" for receipts
            EXPECT_EQ(e->selectedText(), e->text());
        }
        ASSERT_TRUE(Keyboard::type(e, minus ? QStringLiteral("-50") : QStringLiteral("50")));
        EXPECT_EQ(AmountEdit::read(e).value_or(Money()).toString(),
                  minus ? QStringLiteral("-50.00") : QStringLiteral("50.00"));
        ++walked_;
    }

    void walkAll(QWidget* w, const QString& where)
    {
        for (QLineEdit* e : amountEditsOf(w)) {
            ASSERT_NO_FATAL_FAILURE(walk(e, where));
            seen_ << where + u'/' + e->objectName();
        }
    }

    // The next modal dialog is walked and closed.
    void walkNextDialog(const QString& where)
    {
        dialogs->modal.push_back([this, where](QDialog* d) {
            walkAll(d, where + u'>' + d->objectName());
            readBoxes();
            d->reject();
        });
    }

    int walked_ = 0;
    QStringList seen_;
};

TEST_F(AmountWalk, EveryAmountEditReadsWhatWasTypedOrRefusesIt)
{
    const QList<QAction*> items = main()->findChildren<QAction*>();  // the menu's, before any window opens
    for (QAction* item : items) {
        const QString name = item->objectName();
        if (!name.startsWith(u'N') || item->menu() || leftOut(name) || item->isSeparator()) continue;
        SCOPED_TRACE(name.toStdString());
        const size_t queued = dialogs->modal.size();
        walkNextDialog(name);
        ASSERT_TRUE(Keyboard::trigger(item));
        settle();
        readBoxes();
        if (dialogs->modal.size() > queued) dialogs->modal.pop_back();  // no modal dialog: a child window
        QMdiSubWindow* sub = main()->mdiArea()->activeSubWindow();
        if (!sub) continue;
        QWidget* window = sub->widget();
        walkAll(window, name);
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->text() != QStringLiteral("新增") || !b->isVisible() || !b->isEnabled()) continue;
            const size_t before = dialogs->modal.size();
            walkNextDialog(name);
            b->click();
            settle();
            readBoxes();
            if (dialogs->modal.size() > before) dialogs->modal.pop_back();
        }
        for (QMdiSubWindow* s : main()->mdiArea()->subWindowList()) s->close();
        settle();
        readBoxes();
    }
    // The windows the walk must at least have found (a new one is walked without a line here).
    for (const char* edit :
         {"N301/yhe", "N301/sfe", "N302/xsjg", "N302/sse", "N303/ctjg", "N303/ste", "N304/xtjg", "N304/ste",
          "N603>Ftjfkfx1/fk", "N604>Ftjskfx1/sk", "N606>Ftjszfx1/je", "N208>Ftjyg1/Edit6", "N802/Edit1"})
        EXPECT_TRUE(seen_.contains(QString::fromUtf8(edit))) << edit << " in " << seen_.join(u' ').toStdString();
}

}  // namespace
