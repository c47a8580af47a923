#pragma once
#include "documents/GuiDocumentWindow.h"

#include <QPointer>

// The purchase inbound document: lines come from the purchase line dialog only.
class TFtjcgd1 : public TFdocument {
    Q_OBJECT
public:
    explicit TFtjcgd1(QWidget* parent = nullptr);

protected:
    void addLine() override;
    void changeLine() override;
};

extern QPointer<TFtjcgd1> Ftjcgd1;
