#pragma once
#include "documents/GuiReturnDocument.h"

#include <QPointer>

// The purchase return document: handsets bought from the document's supplier go back
// to it, by serial in the entry row or from the line picker.
class TFtjctd1 : public TReturnDocument {
    Q_OBJECT
public:
    explicit TFtjctd1(QWidget* parent = nullptr);

protected:
    std::optional<QVariantMap> itemOfSerial(const QString& serial) const override;
    void openPicker() override;
};

extern QPointer<TFtjctd1> Ftjctd1;
