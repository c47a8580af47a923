#include "support/AppFixture.h"

#include "base/Log.h"
#include "base/Refusal.h"
#include "base/Money.h"
#include "data/Database.h"
#include "data/TDM1.h"
#include "basic/Uchoice.h"
#include "documents/GuiDocumentWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A walk over every window the main menu opens: in each, whatever stops an action that
// starts from a control (a key, a typed text, a button connected without the guard, a
// timer, a call queued for the window)
// reaches the clerk as the guard tells it, never the last resort (which fails the test).
class GuardWalk : public LoggedAppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoggedAppFixture::SetUp());
        // A posted purchase of today, so that the lists have a row to open or change.
        db().exec(
            "insert into cgglz (dh, kdrq, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, qk, bz, shbj, zhidan) values "
            "('CGD20240315001', '2024-03-15', '2024-03-15', '甲厂', '李四', 1, 600, 0, 600, 600, 0, '', '已审核', '')");
        db().exec(
            "insert into cgglc (dh, bj, txm, pp, ck, cgsl, cgjg, cgje, jj) values "
            "('CGD20240315001', 'yz', 'H1', '华星', '一号库', 1, 600, 600, 600)");
        db().exec(
            "insert into cgfx (ck, pp, txm, jj, cgsl, cgjg, cgje, ghs, jsr, dh, rq) values "
            "('一号库', '华星', 'H1', 600, 1, 600, 600, '甲厂', '李四', 'CGD20240315001', '2024-03-15')");
        db().exec("insert into kcfx (ck, pp, txm, jj, kcsl, kcje) values ('一号库', '华星', 'H1', 600, 1, 600)");
    }

    struct Fault {
        const char* name;
        std::function<void(const QString& field)> raise;
        Msg::Kind kind;
        QString text;
        bool focuses;  // the refusal names a field
    };
    // A refusal naming a field, a failed statement, an amount out of range.
    static std::vector<Fault> faults()
    {
        return {
            {"refusal", [](const QString& field) { throw Refusal(QStringLiteral("这样不行！"), field); },
             Msg::Kind::Information, QStringLiteral("这样不行！"), true},
            {"database", [](const QString&) { DM1->ADOC1.exec(QStringLiteral("update guard_walk set x = 1")); },
             Msg::Kind::Warning, QStringLiteral("数据库操作失败！"), false},
            {"overflow", [](const QString&) { (void)(Money::fromUnits(INT64_MAX) + Money::fromUnits(1)); },
             Msg::Kind::Error, QStringLiteral("金额超出范围！"), false},
        };
    }

    // Runs `handler` from the control's events of `type` (a key rule, as the windows' own
    // Enter rules are made).
    class OnEvent : public QObject {
    public:
        OnEvent(QObject* target, std::function<bool(QEvent*)> handler) : target_(target), handler_(std::move(handler))
        {
            target->installEventFilter(this);
        }
        ~OnEvent() override
        {
            if (target_) target_->removeEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* e) override { return handler_(e); }

    private:
        QPointer<QObject> target_;
        std::function<bool(QEvent*)> handler_;
    };

    struct Path {
        const char* name;
        // Runs `action` as that path does, false when the window has no control for it.
        std::function<bool(QWidget* w, QWidget* from, QLineEdit* typed, const std::function<void()>& action)> run;
    };
    static std::vector<Path> paths()
    {
        return {
            {"Enter in a control",
             [](QWidget*, QWidget* from, QLineEdit*, const std::function<void()>& action) {
                 OnEvent rule(from, [&](QEvent* e) {
                     if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Return)
                         return false;
                     e->accept();
                     action();
                     return true;
                 });
                 QTest::keyClick(from, Qt::Key_Return);
                 return true;
             }},
            {"a text typed",
             [](QWidget*, QWidget*, QLineEdit* typed, const std::function<void()>& action) {
                 if (!typed) return false;
                 const auto c = QObject::connect(typed, &QLineEdit::textEdited, typed, [&] { action(); });
                 QTest::keyClick(typed, Qt::Key_1);
                 QObject::disconnect(c);
                 QTest::keyClick(typed, Qt::Key_Backspace);  // as it was, for the buttons tried after
                 return true;
             }},
            {"a button of the window connected plainly",
             [](QWidget* w, QWidget*, QLineEdit*, const std::function<void()>& action) {
                 QToolButton button(w);
                 button.setFocusPolicy(Qt::NoFocus);
                 QObject::connect(&button, &QToolButton::clicked, &button, [&] { action(); });
                 button.show();
                 button.raise();
                 QTest::mouseClick(&button, Qt::LeftButton);
                 return true;
             }},
            {"a timer of a control",
             [](QWidget*, QWidget* from, QLineEdit*, const std::function<void()>& action) {
                 QTimer timer(from);
                 timer.setSingleShot(true);
                 bool fired = false;
                 QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
                     fired = true;
                     action();
                 });
                 timer.start(0);
                 return QTest::qWaitFor([&] { return fired; }, 2000);
             }},
            {"a call queued for the window",
             [](QWidget* w, QWidget*, QLineEdit*, const std::function<void()>& action) {
                 bool ran = false;
                 QMetaObject::invokeMethod(
                     w,
                     [&] {
                         ran = true;
                         action();
                     },
                     Qt::QueuedConnection);
                 return QTest::qWaitFor([&] { return ran; }, 2000);
             }},
        };
    }

    static bool usable(const QWidget* c)
    {
        return c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus);
    }

    // Each fault through each path in window `w`.
    void expectEveryPathGuarded(QWidget* w)
    {
        SCOPED_TRACE(w->metaObject()->className());
        Msg::Script& boxes = *Msg::Script::current();
        boxes.texts();
        boxes.clear();
        QApplication::setActiveWindow(w->window());
        // The field a refusal names: an edit the window finds by its name.
        QLineEdit* field = nullptr;
        QLineEdit* typed = nullptr;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!usable(e) || e->objectName().isEmpty() || w->findChild<QWidget*>(e->objectName()) != e) continue;
            // Not the edit inside a date, spin or combo box.
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
                continue;
            if (!field) field = e;
            if (!e->isReadOnly() && !typed) typed = e;
        }
        // Where the key is pressed: another control that is no button.
        QWidget* from = w;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c != field && usable(c) && !qobject_cast<QAbstractButton*>(c)) {
                from = c;
                break;
            }
        int told = 0;
        for (const Fault& fault : faults()) {
            for (const Path& path : paths()) {
                SCOPED_TRACE(std::string(fault.name) + " through " + path.name);
                if (from != w) from->setFocus();
                const QString name = field ? field->objectName() : QString();
                if (!path.run(w, from, typed, [&] { fault.raise(name); })) continue;
                ++told;
                ASSERT_EQ(boxes.records().size(), 1) << boxes.texts().join('|').toStdString();
                EXPECT_EQ(boxes.last().kind, fault.kind);
                EXPECT_EQ(boxes.lastText(), fault.text);
                if (fault.focuses && field) { EXPECT_EQ(QApplication::focusWidget(), field); }
                boxes.clear();
            }
        }
        EXPECT_GE(told, 12);
        EXPECT_TRUE(log().contains("update guard_walk set x = 1")) << log().toStdString();
    }

    // The menu items that open windows, in the order of the menus.
    QStringList menuItems() const
    {
        QStringList out;
        for (QAction* top : main()->menuBar()->actions()) {
            if (!top->menu()) continue;
            for (QAction* a : top->menu()->actions())
                if (!a->isSeparator() && !a->objectName().isEmpty()) out << a->objectName();
        }
        return out;
    }

    // Runs `act`; each window it opens (a modal dialog, a child window) gets the checks,
    // and `deeper` levels down so do the windows its buttons open.
    void walkFrom(const std::function<void()>& act, int deeper)
    {
        Dialogs::Script& script = *Dialogs::Script::current();
        const QList<QMdiSubWindow*> before = main()->mdiArea()->subWindowList();
        script.modal.push_back([this, deeper](QDialog* d) { visit(d, deeper); });
        act();
        settle();
        script.modal.clear();  // nothing modal opened
        for (QMdiSubWindow* sub : main()->mdiArea()->subWindowList()) {
            if (before.contains(sub) || !sub->widget()) continue;
            visit(sub->widget(), deeper);
            sub->close();
            settle();
        }
    }

    void visit(QWidget* w, int deeper)
    {
        walked << w->metaObject()->className();
        ASSERT_NO_FATAL_FAILURE(expectEveryPathGuarded(w));
        if (deeper == 0) return;
        // A person trying each button: every question declined, every file dialog cancelled.
        Msg::Script declined;
        for (int i = 0; i < 20; ++i) declined.answer(false);
        Dialogs::Script cancelled;
        QList<QPointer<QAbstractButton>> buttons;
        // From the last: a list's query comes before the buttons that need its rows.
        const QList<QAbstractButton*> all = w->findChildren<QAbstractButton*>();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (qobject_cast<QPushButton*>(*it) || qobject_cast<QToolButton*>(*it)) buttons << *it;
        const QPointer<QWidget> window = w;
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!window || !window->isVisible()) break;
            if (!b || !b->isVisible() || !b->isEnabled() || b->text().contains(QStringLiteral("关闭")) ||
                b->text().contains(QStringLiteral("取消")))
                continue;
            SCOPED_TRACE(b->objectName().toStdString());
            walkFrom([b] { b->click(); }, deeper - 1);
        }
    }

    QStringList walked;
};

TEST_F(GuardWalk, EveryWindowTheMenuOpensTellsTheClerkWhatStoppedAnActionFromAnyControl)
{
    // The menu's windows, and from a child window's buttons (every question declined) the
    // dialogs and windows they open, and theirs.
    for (const QString& name : menuItems()) {
        if (name == "N111") continue;  // 退出
        SCOPED_TRACE(name.toStdString());
        QAction* item = main()->item(name);
        ASSERT_TRUE(item);
        // The dialogs the menu opens stand alone; the child windows' buttons open more.
        const bool child = !QStringList{"N1", "N8"}.contains(name.left(2)) || name == "N802" || name == "N811";
        walkFrom([item] { ASSERT_TRUE(Keyboard::trigger(item)); }, child ? 2 : 0);
        msgs->texts();
        msgs->clear();
    }
    walked.removeDuplicates();
    // A window of every base: lists (basic data, documents, details, statistics, payments,
    // the stock), documents, condition, edit, entry and pick dialogs, the document and
    // line pickers, the line dialog, the browser, maintenance and the tools.
    for (const char* c : {"TFghs1",      "TFcggl1",   "TFcgfx1",     "TFcghz1",   "TFfkfx1",      "TFkcfx1", "TFtjcgd1",
                          "TFtjxtd1",    "TFcxcg1",   "TFtjghs1",    "TFtjfkfx1", "TFyg2",        "TFck1",   "TFxzcg1",
                          "TFxzyf1",     "TFxsmx1",   "TFcgmx1",     "TFllcgd1",  "TFdyPreview1", "TFdr1",   "TFszxm1",
                          "TFqingkong1", "TFdanwei1", "TFzhaoling1", "TFdaohang1"})
        EXPECT_TRUE(walked.contains(c)) << c << " not in " << walked.join(' ').toStdString();
}

// The program's own handlers that are no button: a statement failing while the clerk
// types in a choice dialog's search is told plainly, the statement in the log.
TEST_F(GuardWalk, AStatementFailingAsTheClerkTypesASearchIsToldPlainly)
{
    db().exec("insert into yg (xm, xb) values ('张三', '男')");
    ASSERT_TRUE(Keyboard::trigger(main()->item("N301")));
    settle();
    auto* w = qobject_cast<TFdocument*>(main()->mdiArea()->activeSubWindow()->widget());
    ASSERT_TRUE(w);
    bool searched = false;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* c = qobject_cast<TFchoice*>(d);
        ASSERT_TRUE(c);
        db().exec("alter table yg rename to yg_gone");
        ASSERT_TRUE(Keyboard::tabTo(c->Edit1));
        ASSERT_TRUE(Keyboard::type(c->Edit1, "张"));
        searched = true;
        ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join('|').toStdString();
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Warning);
        EXPECT_EQ(msgs->lastText(), "数据库操作失败！");
        EXPECT_TRUE(log().contains("yg")) << log().toStdString();
        db().exec("alter table yg_gone rename to yg");
    });
    ASSERT_TRUE(Keyboard::focused(w->jsr));
    Keyboard::key(Qt::Key_Return);
    EXPECT_TRUE(searched);
}

}  // namespace
