#include "support/AppFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// The document window of each kind, empty as it opens: every key and button that starts
// an action it refuses shows its own sentence, puts the focus on the field it names (or
// leaves it where it stood) and writes nothing.
class DocumentRefusals : public AppFixture {
protected:
    struct Kind {
        const char* item;
        const char* party;      // the party edit's name
        const char* refusal;    // without a party
        const char* tables[2];  // header and lines
    };
    struct Action {
        int key;
        const char* button;
    };
    struct Case {
        Action action;
        const char* text;
        Msg::Kind box;
        const char* field;  // empty: none
    };

    QWidget* open(const char* item)
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
        QMdiSubWindow* sub = main()->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    template <class T = QWidget>
    static T* named(QWidget* w, const char* name)
    {
        auto* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }

    // `action` by its key wherever the focus stands, then by a click on its button: each
    // time the refusal of `c`. Without a field the key leaves the focus where it stood.
    void expectRefused(QWidget* w, const Case& c)
    {
        SCOPED_TRACE(c.action.button);
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(byKey ? "key" : "button");
            msgs->clear();
            QWidget* before = QApplication::focusWidget();
            if (byKey)
                Keyboard::key(c.action.key);
            else
                QTest::mouseClick(named<QPushButton>(w, c.action.button), Qt::LeftButton);
            ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join('|').toStdString();
            EXPECT_EQ(msgs->lastText(), QString::fromUtf8(c.text));
            EXPECT_EQ(msgs->last().kind, c.box);
            if (*c.field) {
                EXPECT_TRUE(Keyboard::focused(named(w, c.field)));
            } else if (byKey) {
                EXPECT_EQ(QApplication::focusWidget(), before);
            }
        }
    }
};

TEST_F(DocumentRefusals, EachKeyAndButtonOfAnEmptyDocumentSaysWhyAndWritesNothing)
{
    db().exec("insert into yg (xm) values ('李四')");
    const Kind kinds[] = {
        {"N301", "ghs", "厂商不可为空！", {"cgglz", "cgglc"}},
        {"N302", "kh", "客户不可为空！", {"xsglz", "xsglc"}},
        {"N303", "ghs", "厂商不可为空！", {"ctglz", "ctglc"}},
        {"N304", "kh", "客户不可为空！", {"xtglz", "xtglc"}},
    };
    const Action print{Qt::Key_F7, "BB3"}, post{Qt::Key_F8, "BB4"}, hold{Qt::Key_F9, "BB5"}, remove{Qt::Key_F11, "SB2"},
        change{Qt::Key_F12, "SB3"};
    const auto info = Msg::Kind::Information;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.item);
        QWidget* w = open(k.item);
        ASSERT_TRUE(w);
        // Nothing entered.
        for (const Case& c :
             {Case{remove, "没有明细可删除！", Msg::Kind::Warning, ""},
              Case{change, "没有明细可修改！", Msg::Kind::Warning, ""}, Case{print, "明细不可为空！", info, ""},
              Case{post, "经办人不可为空！", info, "jsr"}, Case{hold, "经办人不可为空！", info, "jsr"}})
            ASSERT_NO_FATAL_FAILURE(expectRefused(w, c));
        // The clerk chosen by Enter in its edit, the party not yet.
        auto* jsr = named<QLineEdit>(w, "jsr");
        ASSERT_TRUE(Keyboard::tabTo(jsr));
        dialogs->modal.push_back(
            [](QDialog* d) { QTest::mouseClick(d->findChild<QPushButton*>("xuan"), Qt::LeftButton); });
        Keyboard::key(Qt::Key_Return);
        ASSERT_EQ(jsr->text(), "李四");
        for (const Case& c : {Case{post, k.refusal, info, k.party}, Case{hold, k.refusal, info, k.party}})
            ASSERT_NO_FATAL_FAILURE(expectRefused(w, c));
        for (const char* table : k.tables)
            EXPECT_EQ(db().scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0) << table;
        main()->mdiArea()->closeActiveSubWindow();
        settle();
    }
}

}  // namespace
