#pragma once
#include "documents/GuiDocumentWindow.h"

#include <QPointer>

// The purchase return document: handsets bought from the document's supplier go back
// to it, by serial in the entry row or from the line picker.
class TFtjctd1 : public TFdocument {
    Q_OBJECT
public:
    explicit TFtjctd1(QWidget* parent = nullptr);

protected:
    void addLine() override { addEntryLine(); }
    void changeLine() override;

private:
    void txmChange();
    void SpeedButton3Click();
};

extern QPointer<TFtjctd1> Ftjctd1;
