#include "support/AppFixture.h"

#include "base/Log.h"
#include "base/Refusal.h"
#include "base/Money.h"
#include "data/Database.h"
#include "data/TDM1.h"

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
#include <QTest>
#include <QTimer>

namespace {

// A walk over every window the main menu opens: in each, whatever stops an action that
// starts from a control (a key, a typed text, a timer, a call queued for the window)
// reaches the clerk as the guard tells it, never the last resort (which fails the test).
class GuardWalk : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        Log::setFile(home() + "/VKRSJ.log");
    }
    void TearDown() override
    {
        Log::setFile({});
        AppFixture::TearDown();
    }
    QString log() const
    {
        QFile f(home() + "/VKRSJ.log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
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
        msgs->texts();
        msgs->clear();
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
                ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join('|').toStdString();
                EXPECT_EQ(msgs->last().kind, fault.kind);
                EXPECT_EQ(msgs->lastText(), fault.text);
                if (fault.focuses && field) { EXPECT_EQ(QApplication::focusWidget(), field); }
                msgs->clear();
            }
        }
        EXPECT_GE(told, 9);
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
};

TEST_F(GuardWalk, EveryWindowTheMenuOpensTellsTheClerkWhatStoppedAnActionFromAnyControl)
{
    QStringList walked;
    for (const QString& name : menuItems()) {
        if (name == "N111") continue;  // 退出
        SCOPED_TRACE(name.toStdString());
        QAction* item = main()->item(name);
        ASSERT_TRUE(item);
        const QList<QMdiSubWindow*> before = main()->mdiArea()->subWindowList();
        bool modal = false;
        dialogs->modal.push_back([&](QDialog* d) {
            modal = true;
            walked << d->metaObject()->className();
            expectEveryPathGuarded(d);
        });
        const size_t queued = dialogs->modal.size();
        ASSERT_TRUE(Keyboard::trigger(item));
        settle();
        if (!modal && dialogs->modal.size() == queued) dialogs->modal.pop_back();
        for (QMdiSubWindow* sub : main()->mdiArea()->subWindowList()) {
            if (before.contains(sub) || !sub->widget()) continue;
            QWidget* w = sub->widget();
            walked << w->metaObject()->className();
            ASSERT_NO_FATAL_FAILURE(expectEveryPathGuarded(w));
            sub->close();
            settle();
        }
        msgs->texts();
        msgs->clear();
    }
    // The windows of every base: lists, documents, pick lists, maintenance and forms.
    for (const char* c :
         {"TFghs1", "TFtjcgd1", "TFtjxtd1", "TFcggl1", "TFck1", "TFqingkong1", "TFdanwei1", "TFfkfx1", "TFzhaoling1"})
        EXPECT_TRUE(walked.contains(c)) << c << " not in " << walked.join(' ').toStdString();
}

}  // namespace
