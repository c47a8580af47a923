#pragma once
#include "basic/CodeList.h"
#include "data/Dataset.h"
#include "basic/GuiPickDialog.h"
#include "tools/GuiChild.h"
#include "tools/GuiEditDialog.h"

#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class TFtjcode;

// A code list window: the list of one member and its picker in one (modal).
// The member's window class only names its kind and its add and edit dialog.
class TFcodeList : public TPickDialog {
    Q_OBJECT
public:
    // The mode and, in a choosing mode, the caller's field that "选择" writes into.
    void setMode(CodeMode mode, QLineEdit* target = nullptr);
    const CodeListMember& member() const { return member_; }

    QPushButton* xuan;
    QPushButton* xin;
    QPushButton* chu;
    QPushButton* guan;
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N2;

protected:
    TFcodeList(CodeKind kind, QWidget* parent);
    // Runs the member's add and edit dialog modally after `setup` has filled it.
    virtual void runEditor(const std::function<void(TFtjcode*)>& setup) = 0;

private:
    void FormShow() override;
    void xuanClick();
    void xinClick();
    void N1Click();
    void chuClick();

    const CodeListMember& member_;
    std::optional<CodeMode> mode_;  // none: closes without writing
};

// The add and edit dialog of a code list member, working on its list's query.
class TFtjcode : public TEditDialog {
    Q_OBJECT
public:
    // Set by the list: its query and the mode, Add or Edit (the caption follows).
    void openOn(Dataset* list, Mode mode);

    QLineEdit* Edit1;

protected:
    TFtjcode(CodeKind kind, QWidget* parent);

private:
    const CodeListMember& member_;
};

// Opens a code list modally for its caller; in "cgmx" and "xgkc" the chosen name
// lands in `target` (replacing or appending as the member does) before this returns.
template <class T>
void openCodeList(QPointer<T>& list, QWidget* owner, CodeMode mode, QLineEdit* target = nullptr)
{
    showModal(list, owner, [&](T* w) { w->setMode(mode, target); });
}
