#pragma once
#include "FinanceRows.h"
#include "support/AppFixture.h"

#include "tools/GuiListWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

// A logged-in main window with the finance windows at hand.
class FinanceWindowTest : public AppFixture {
protected:
    // Opens a window from its menu item.
    template <class T>
    T* openFrom(const char* menuItem, QPointer<T>& global)
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(QString::fromLatin1(menuItem))));
        settle();
        return global.data();
    }
    // One column of a list as the grid shows it.
    static QStringList shown(const TListWindow* w, const QString& field)
    {
        QStringList out;
        const DataSource* s = w->dataSource();
        for (int r = 0; r < s->rowCount(); ++r) out << s->cellText(r, s->columnOf(field));
        return out;
    }
    static QColor textColour(const TListWindow* w, int row)
    {
        return w->dataSource()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }
    static QColor background(const TListWindow* w, int row, const QString& field)
    {
        const DataSource* s = w->dataSource();
        return s->index(row, s->columnOf(field)).data(Qt::BackgroundRole).value<QColor>();
    }
    static void selectRow(const TListWindow* w, int row)
    {
        w->DBGrid1->setCurrentIndex(w->dataSource()->index(row, 0));
    }
    // Queues what the person does in the next modal dialog, which must be a T.
    template <class T>
    void inDialog(std::function<void(T*)> act)
    {
        dialogs->modal.push_back([act](QDialog* d) {
            auto* w = qobject_cast<T*>(d);
            ASSERT_TRUE(w) << d->metaObject()->className();
            act(w);
        });
    }
    // The control that has the focus in the window (also while a nested dialog ran).
    static QWidget* focused(QWidget* window) { return window->focusWidget(); }
};

// The same window test for the purchase side and the sales side.
class SidedWindowTest : public FinanceWindowTest, public ::testing::WithParamInterface<Finance::Side> {
protected:
    Finance::Side side() const { return GetParam(); }
    const Finance::Twin& t() const { return Finance::twin(side()); }
    bool purchase() const { return side() == Finance::Side::Purchase; }
};
