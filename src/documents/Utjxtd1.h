#pragma once
#include "documents/GuiDocumentWindow.h"

#include <QPointer>

// The sales return document: handsets sold earlier, found by serial or in the
// customer's sales, taken back into stock.
class TFtjxtd1 : public TFdocument {
    Q_OBJECT
public:
    explicit TFtjxtd1(QWidget* parent = nullptr);

protected:
    void addLine() override { addEntryLine(); }
    void changeLine() override;
    void printDocument() override;

private:
    void txmChange();
    void SpeedButton3Click();
};

extern QPointer<TFtjxtd1> Ftjxtd1;
