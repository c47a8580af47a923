#pragma once
#include <QObject>
#include <QString>

// The signed-in operator and the two display rights, and the program-wide events that
// windows follow without knowing the main window. The operator's name is kept here
// alone: whatever shows or writes it reads it from here.
class Session : public QObject {
    Q_OBJECT
public:
    static Session& instance();

    QString operatorName() const { return operator_; }
    bool showsProfit() const { return profit_; }          // cost and gross profit of sales
    bool showsStockPrice() const { return stockPrice_; }  // purchase prices and stock value
    // The operator the login accepted; no display rights until they are granted.
    void signIn(const QString& operatorName);
    // The operator's display rights, from the permissions.
    void grant(bool showsProfit, bool showsStockPrice);
    void signOut();

Q_SIGNALS:
    // Another operator signed in (or the operator signed out).
    void operatorChanged();
    // The program is ending: open documents abandon their uncommitted lines.
    void exiting();
    // The shop's name may have changed (particulars saved, a database restored).
    void shopChanged();

private:
    Session() = default;
    QString operator_;
    bool profit_ = false;
    bool stockPrice_ = false;
};
