#pragma once
#include <QObject>
#include <QString>

// The signed-in operator and the two display rights, fixed at login for the run, and
// the program-wide events that windows follow without knowing the main window.
class Session : public QObject {
    Q_OBJECT
public:
    static Session& instance();

    QString operatorName() const { return operator_; }
    bool showsProfit() const { return profit_; }          // cost and gross profit of sales
    bool showsStockPrice() const { return stockPrice_; }  // purchase prices and stock value
    void signIn(const QString& operatorName, bool showsProfit, bool showsStockPrice);
    void signOut();

Q_SIGNALS:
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
