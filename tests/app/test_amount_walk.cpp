#include "support/AppFixture.h"
#include "support/TypeOver.h"
#include "base/Amounts.h"
#include "base/GuiBoxFocus.h"

#include "base/GuiAmountEdit.h"
#include "data/Dataset.h"
#include "documents/GuiDocumentWindow.h"
#include "queries/Ledger.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <set>

namespace {

// Every amount edit of the program, found from the widgets: those of each window the
// main menu opens and of each dialog such a window opens by a button that changes or
// adds ("修改…", "新增…", by caption or hint: F12, the stock row's price, F10), a
// document window after a line was added as a clerk adds one. Each is typed at as a
// clerk types, and what a save reads from it is checked: the typed amount, or a refusal
// naming the field after which the next keys replace the refused text.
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
        // W1 and W2 in stock from 甲厂, W3 sold to 乙店: a line for each kind of document.
        write(db(), {DocKind::Purchase, QStringLiteral("CGD20240310001"), {"W1", "W2", "W3"}});
        write(db(), {DocKind::Sales,
                     QStringLiteral("XSD20240310001"),
                     {"W3"},
                     QStringLiteral("1000"),
                     QStringLiteral("0"),
                     SaveKind::Post,
                     QStringLiteral("乙店")});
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
        // Entered by Enter from the edit before it, where Enter leads here.
        Keyboard::key(Qt::Key_Backtab, Qt::ShiftModifier);
        if (auto* before = qobject_cast<QLineEdit*>(QApplication::focusWidget()); before && before != e) {
            Keyboard::key(Qt::Key_Return);
            readBoxes();
            if (QApplication::focusWidget() == e) {
                EXPECT_EQ(e->selectedText(), e->text());
                ASSERT_TRUE(Keyboard::type(e, QStringLiteral("1500")));
                EXPECT_EQ(AmountEdit::read(e).value_or(Money()).toString(), QStringLiteral("1500.00"));
                byEnter_ << where + u'/' + e->objectName();
            }
        }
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

    // A line as a clerk adds one: a serial typed into the entry row (the party and the
    // employee first, as their choice dialogs write them), Enter, and Enter or F10 in
    // the price; else the line dialog of F10 saved with a model and a new serial.
    void addLine(TFdocument* w)
    {
        if (w->party->text().isEmpty())
            w->party->setText(w->party->objectName() == QStringLiteral("ghs") ? QStringLiteral("甲厂")
                                                                              : QStringLiteral("乙店"));
        if (w->jsr->text().isEmpty()) w->jsr->setText(QStringLiteral("张三"));
        if (w->txm) {
            for (const char* serial : {"W1", "W3"}) {
                if (w->lines()->recordCount() > 0) break;
                w->txm->setFocus();
                ASSERT_TRUE(Keyboard::typeOver(w->txm, QString::fromLatin1(serial)));
                Keyboard::key(Qt::Key_Return);
                Keyboard::key(Qt::Key_Return);  // in the price: adds the line, or moves on
                if (w->lines()->recordCount() == 0 && !w->pp->text().isEmpty()) w->SB1->click();  // F10
                readBoxes();
            }
        } else {
            dialogs->modal.push_back([this, w](QDialog* d) {
                auto edit = [d](const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); };
                edit("ck")->setText(QStringLiteral("总仓"));  // as the warehouse list writes it
                edit("pp")->setFocus();
                ASSERT_TRUE(Keyboard::type(edit("pp"), QStringLiteral("华星 X1")));
                ASSERT_TRUE(Keyboard::enter(edit("pp"), edit("txm")));
                ASSERT_TRUE(Keyboard::type(edit("txm"), QStringLiteral("W9")));
                // Enter walks the fields (the colour typed, else Enter opens its list); in
                // the last it saves.
                for (int i = 0; i < 12 && w->lines()->recordCount() == 0; ++i) {
                    if (QApplication::focusWidget() == edit("yspz") && edit("yspz")->text().isEmpty()) {
                        ASSERT_TRUE(Keyboard::type(edit("yspz"), QStringLiteral("黑色")));
                    }
                    Keyboard::key(Qt::Key_Return);
                }
                readBoxes();
                d->reject();
            });
            w->SB1->click();
            settle();
        }
        ASSERT_EQ(w->lines()->recordCount(), 1);
    }

    // Clicks each button of `window` whose caption or hint begins with `verb` and walks
    // the dialog it opens, or the child window.
    void walkOpenedBy(QWidget* window, const QString& verb, const QString& where)
    {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            if (!b->text().startsWith(verb) && !b->toolTip().startsWith(verb)) continue;
            SCOPED_TRACE(b->objectName().toStdString());
            const size_t before = dialogs->modal.size();
            walkNextDialog(where);
            b->click();
            settle();
            readBoxes();
            if (dialogs->modal.size() > before) dialogs->modal.pop_back();
        }
    }

    int walked_ = 0;
    QStringList seen_;
    QStringList byEnter_;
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
        if (auto* doc = qobject_cast<TFdocument*>(window)) { ASSERT_NO_FATAL_FAILURE(addLine(doc)); }
        for (const char* verb : {"修改", "新增"})
            ASSERT_NO_FATAL_FAILURE(walkOpenedBy(window, QString::fromUtf8(verb), name));
        for (QMdiSubWindow* s : main()->mdiArea()->subWindowList()) s->close();
        settle();
        readBoxes();
    }
    // The windows the walk must at least have found (a new one is walked without a line here).
    for (const char* edit :
         {"N301/yhe",         "N301/sfe",          "N302/xsjg",      "N302/sse",           "N303/ctjg",
          "N303/ste",         "N304/xtjg",         "N304/ste",       "N603>Ftjfkfx1/fk",   "N604>Ftjskfx1/sk",
          "N606>Ftjszfx1/je", "N208>Ftjyg1/Edit6", "N802/Edit1",     "N301>Fcgmx1/jj",     "N301>Fcgmx1/jet",
          "N302>Fxgmx1/jg",   "N303>Fxgmx1/jg",    "N304>Fxgmx1/jg", "N412>Fxgkcfx1/xjpf", "N412>Fxgkcfx1/xjls",
          "N412>Fxgkcfx1/jet"})
        EXPECT_TRUE(seen_.contains(QString::fromUtf8(edit))) << edit << " in " << seen_.join(u' ').toStdString();
    // And some the walk entered by Enter from the field before.
    for (const char* edit :
         {"N208>Ftjyg1/Edit6", "N301>Fcgmx1/jj", "N302>Fxgmx1/jg", "N412>Fxgkcfx1/xjls", "N603>Ftjfkfx1/fk"})
        EXPECT_TRUE(byEnter_.contains(QString::fromUtf8(edit))) << edit << " in " << byEnter_.join(u' ').toStdString();
}

}  // namespace
