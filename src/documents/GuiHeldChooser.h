#pragma once
#include "documents/DocumentKind.h"

#include <QDialog>
#include <QPointer>

class DataSource;
class Dataset;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGrid;
class TFdocument;

// The held documents of one kind, narrowed by party and date; "选择" hands the chosen
// one to its entry window, which then edits it in mode "修改".
class TFxzdoc : public QDialog {
    Q_OBJECT
public:
    // The entry window that receives the chosen document; its party text is the filter.
    void setTarget(TFdocument* window);
    Dataset* query() const { return AQ; }

    TDBGrid* DBGrid1;
    QCheckBox* CheckBox1;
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;
    QLabel* partyLabel;
    QLineEdit* Edit2;
    QPushButton* cha;
    QPushButton* xuan;
    QPushButton* guan;

protected:
    TFxzdoc(DocKind kind, QWidget* parent);
    void showEvent(QShowEvent* e) override;

private:
    void chaClick();
    void xuanClick();

    const DocumentKind& kind_;
    Dataset* AQ;
    DataSource* DS;
    QPointer<TFdocument> target_;
};

// F6 of an entry window: its kind's chooser, modal, filtered on the window's party.
void runHeldChooser(TFdocument* window);
