#pragma once
#include <QDialog>
#include <QPointer>

class DataSource;
class Dataset;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TDBGrid;
class TFdocument;

// What the shop sold to the sales return's customer, by brand or search; each choice
// adds the handset to the return at the price it was sold at.
class TFxtmx1 : public QDialog {
    Q_OBJECT
public:
    explicit TFxtmx1(QWidget* parent = nullptr);
    // The sales return window: its customer goes into Edit1, choices become its lines.
    void setCaller(TFdocument* caller);

    QTreeWidget* TreeView1;
    TDBGrid* DBGrid1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* cha;
    QPushButton* xuan;
    QPushButton* guan;
    Dataset* AQxsfx1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Treerefresh();
    void TreeView1Click();
    void chaClick();
    void xuanClick();
    void openOn(const QString& sql, const QVariantMap& params);

    DataSource* DSxsfx1;
    QPointer<TFdocument> caller_;
};

extern QPointer<TFxtmx1> Fxtmx1;
