#pragma once
#include "documents/GuiDocumentWindow.h"

#include <QPointer>

class QComboBox;

// The sales outbound document: handsets found by serial in stock or picked from it,
// priced by the business type (retail or wholesale), sold to a customer that can be typed.
class TFtjxsd1 : public TFdocument {
    Q_OBJECT
public:
    explicit TFtjxsd1(QWidget* parent = nullptr);

    QComboBox* type;  // objectName "bz": the business type

protected:
    void addLine() override { addEntryLine(); }
    void changeLine() override;
    void printDocument() override;
    QString newRemark() const override;

private:
    void txmChange();
    void typeChange(const QString& text);
    bool refuseWithoutType();
    void pickFromStock();

    bool settingType_ = false;
};

extern QPointer<TFtjxsd1> Ftjxsd1;
