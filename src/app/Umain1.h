#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QTimer;
class QToolButton;

// The main window: the frame of the child windows, its menu, tool bar, status bar
// and the hidden operator texts, which show the session's operator and rights.
class TFmain1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TFmain1(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }
    QAction* item(const QString& name) const { return items_.value(name); }
    // Clicks a menu item as the user would: a disabled item does nothing.
    void clickItem(const QString& name) const;
    QToolButton* speedButton(int n) const;
    QLabel* panel(int n) const;

    QString STkcjg() const;
    QString STmaoli() const;

    // "Vekora软件手机行业版V2014 ［使用单位：" + shop name + "］"
    void updateCaption();
    static QString captionFor(const QString& shopName);
    static QString clockText(const QDateTime& when);

    // Ends the program without the exit questions; open documents abandon their lines.
    void endAtOnce();

    // Steps of the exit that other windows join: documents abandon their lines here.
Q_SIGNALS:
    void exiting();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void buildToolBar();
    void buildStatusBar();
    void wireMenu();
    void on(const QString& item, std::function<void()> action);
    void applyOperator();
    void tick();

    QMdiArea* mdi_;
    QHash<QString, QAction*> items_;
    QList<QToolButton*> buttons_;
    QList<QLabel*> panels_;
    QLabel* stYhm1_;
    QLabel* stKcjg_;
    QLabel* stMaoli_;
    QTimer* timer1_;
    bool shownOnce_ = false;
    bool exitConfirmed_ = false;
};

extern QPointer<TFmain1> Fmain1;
