#include "base/GuiAmountEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace AmountEdit {
namespace {

bool isControlText(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) return false;
    return true;
}

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* edit, bool minus) : QObject(edit), edit_(edit), minus_(minus) {}

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->text().isEmpty() || isControlText(ke->text())) return false;
        if (ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        return !accepts(ke->text());
    }

private:
    // The text as it would be after typing `typed` over the selection or at the cursor.
    QString resultOf(const QString& typed) const
    {
        QString t = edit_->text();
        if (edit_->hasSelectedText())
            return t.replace(edit_->selectionStart(), edit_->selectedText().size(), typed);
        return t.insert(edit_->cursorPosition(), typed);
    }

    bool accepts(const QString& typed) const
    {
        for (QChar c : typed) {
            const bool ok = (c >= u'0' && c <= u'9') || c == u'.' || (minus_ && c == u'-');
            if (!ok) return false;
        }
        const QString r = resultOf(typed);
        if (r.count(u'.') > 1) return false;
        return !r.contains(u'-') || (r.count(u'-') == 1 && r.startsWith(u'-'));
    }

    QLineEdit* edit_;
    bool minus_;
};

class LeaveFilter : public QObject {
public:
    LeaveFilter(QLineEdit* edit, std::function<QString(const QString&)> rewrite)
        : QObject(edit), edit_(edit), rewrite_(std::move(rewrite)) {}

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::FocusOut) return false;
        // Switching windows or opening the edit's context menu is not leaving it.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) return false;
        const QString t = rewrite_(edit_->text());
        if (t != edit_->text()) edit_->setText(t);
        return false;
    }

private:
    QLineEdit* edit_;
    std::function<QString(const QString&)> rewrite_;
};

}  // namespace

void filterKeys(QLineEdit* edit, bool minus)
{
    // Input methods would bypass the key filter; amounts need none.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(new KeyFilter(edit, minus));
}

void onLeave(QLineEdit* edit, std::function<QString(const QString&)> rewrite)
{
    edit->installEventFilter(new LeaveFilter(edit, std::move(rewrite)));
}

}  // namespace AmountEdit
