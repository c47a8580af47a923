#pragma once
#include "documents/GuiLinePicker.h"

#include <QPointer>

class TFdocument;

// What the shop sold to the sales return's customer, by brand or search; each choice
// adds the handset to the return at the price it was sold at.
class TFxtmx1 : public TLinePicker {
    Q_OBJECT
public:
    explicit TFxtmx1(QWidget* parent = nullptr);
    // The sales return window: its customer goes into Edit1, choices become its lines.
    void setCaller(TFdocument* caller);

    Dataset* AQxsfx1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showBrand(const QString& brand) override;
    void search(const QString& text) override;
    void take(const QVariantMap& row) override;
    void openOn(const QString& sql, const QVariantMap& params);

    QPointer<TFdocument> caller_;
};

extern QPointer<TFxtmx1> Fxtmx1;
